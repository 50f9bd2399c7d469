#pragma once

#include "core/routine.h"
#include "modules/assets/rows/do_mates.h"
#include "modules/checklists/rows/do_ot.h"
#include "net/connection_manager.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/information/gh_oc_information.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/input.h"
#include "ui/dialogs/pop_up_handler.h"

#include <optional>
#include <vector>

/// The scene that makes a report of the template chosen in the menu: where, under which work order and with whom.
/// Start stores the whole report, queues its upload and the check of its work order, and goes on to the check of the
/// equipment, or to the steps when the template has nothing to check.
class SH_OC_Information : public Handler, public In_Scene<SH_OC_Information>, public IConnection_Observer {
    Q_OBJECT
    QML_ELEMENT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(Item_Filter_Manager, structure)
    CONTROL(GH_OC_Information, gh_oc_information)
    CONTROL(Input, if_OC_Explanation)
    CONTROL(Button, btn_OC_Work_Order_Search, Control::hidden)
    CONTROL(Button, btn_Init)
    CONTROL(Button, btn_Cancel)
    CONTROL(Label, txt_Template)
    CONTROL(Form_Focus, first_wrong)

    Q_INVOKABLE void btn_Search_OT_OnClick();
    Q_INVOKABLE void btn_Technician_OnClick();
    Q_INVOKABLE void btn_Supervisor_OnClick();
    Q_INVOKABLE void Btn_Start_OnClick();
    Q_INVOKABLE void Btn_Cancel_OnClick();

    void OT_Selected(const DO_OT_Search& order);
    void On_Connection_Changed(bool connected, const QString& type) override;

    /// What the pickers offer, in their order.
    const std::vector<DO_Mates>& mates() const { return _lst_Mates; }

private:
    void Start() override;
    void Default_Values();
    void Update_Filters_Data(const Structure_Selection& filters);
    void LoadMates();
    QString GetMachineOrgid() const;
    void show_search_button();
    void choose(bool supervisor, const DO_Mates& mate);
    void search_answered();
    Routine Init_OC();
    /// Stores the report and goes on; a failure is told, and leaves nothing behind.
    void create(const QString& start_date);

    QString deployment_Uid;
    QString machine_Uid;
    std::optional<DO_Mates> technician;
    std::optional<DO_Mates> supervisor;
    std::vector<DO_Mates> _lst_Mates;
    /// The last work orders found, and the place they were found for.
    std::vector<DO_OT_Search> lst_OT_Search;
    std::optional<std::pair<QString, QString>> searched_for_;
    /// The work order on the form is the one chosen from the list: no edit has been made since.
    bool ot_from_list_ = false;
    Dialog pnl_Downloading_OT;
    int Connect_Obs_Reg = -1;
    Routine creating_;
};
