#pragma once

#include "core/routine.h"
#include "modules/pending_jobs/queries/material_search.h"
#include "modules/pending_jobs/views/vdo_material.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/controls/tab_toggle.h"
#include "ui/controls/toggle.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh_qod.h"

/// Picks any number of materials for a job, from the technician's inventory, its favourites or the whole master. The
/// search runs in the database on a worker at the end of each edit; only the last one started is shown, and none once
/// the picker has closed. Ticks hold across tabs and searches.
class IH_Add_Pending_Material : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its host")

public:
    static constexpr const char* path = "00_Prefabs/QOD/pnl_Add_Pending_Material";

    /// The materials ticked that the job did not have yet, in the order ticked.
    using On_Save = std::function<void(const std::vector<DO_Material>& added)>;

    /// Opens it over the host, on the inventory. `chosen` are the item numbers that the job already has: they are
    /// shown ticked and marked, and are never handed back. Saving hands the others to `on_save`, which should be
    /// `owned` by the host, and closes the picker unless there are none. Closing it answers nothing.
    static IH_Add_Pending_Material* Show_Select_Materials(const QStringList& chosen, On_Save on_save);

    /// Closes it; a search under way is dropped.
    void Hide_Select_Materials();

    CONTROL(Tab_Toggle, btn_Inventory)
    CONTROL(Tab_Toggle, btn_Favorites)
    CONTROL(Tab_Toggle, btn_Master)
    CONTROL(Input, IF_Filter_Material_Itemnum)
    CONTROL(Input, IF_Filter_Material_Description)
    CONTROL(SLH_QOD, SL_Materials)
    CONTROL(Button, btn_Save)
    Q_PROPERTY(bool searching READ searching NOTIFY searching_changed FINAL)

    Q_INVOKABLE void Btn_Inventory_Onclick() { open_tab(Material_Search::Tab::inventory); }
    Q_INVOKABLE void Btn_Favorites_Onclick() { open_tab(Material_Search::Tab::favorites); }
    Q_INVOKABLE void Btn_Master_Onclick() { open_tab(Material_Search::Tab::master); }
    Q_INVOKABLE void btn_Save_OnClick();
    Q_INVOKABLE void Btn_Close_OnClick() { Hide_Select_Materials(); }

    bool searching() const { return reading_.is_running(); }

signals:
    void searching_changed();

private:
    void Start() override;

    /// Empties both searches and the list, and runs the tab's query.
    void open_tab(Material_Search::Tab tab);
    /// Empties the list, and runs the current tab's query with what both fields hold.
    void run();
    Routine read(Material_Search::Statement statement, int number);
    void show(const std::vector<DO_Material>& found);
    void stop_reading();
    void toggled(const VDO_Material& row, bool ticked);

    QStringList chosen_;
    std::vector<DO_Material> selected_; ///< ticked since it opened, in the order ticked
    std::vector<DO_Material> found_;    ///< the rows of the last result, by their `id`
    std::vector<std::shared_ptr<VDO_Material>> rows_;
    On_Save on_save_;
    Material_Search::Tab tab_ = Material_Search::Tab::inventory;
    int current_request_ = 0;
    Routine reading_;
};

/// A material: ticked or not, and marked when the job already has it.
class SLCH_Material : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "PendingJobs/MaterialCell.qml";

    CONTROL(Label, txt_Itemnum)
    CONTROL(Label, txt_Desitem)
    CONTROL(Toggle, tgl_Check)
    CONTROL(Label, chosen, Control::hidden)

    void Set_Data(const std::shared_ptr<VDO_Material>& row);
};
