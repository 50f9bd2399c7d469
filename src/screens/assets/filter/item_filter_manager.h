#pragma once

#include "core/routine.h"
#include "core/rows/generic_rows.h"
#include "core/run_state.h"
#include "modules/assets/rules/structure_selection.h"
#include "ui/filters/filter_row.h"
#include "ui/filters/structure_filter.h"

namespace Shared {
RUN_STATE(Structure_Selection, structure_selection, Data_Tools::Load_Empty_Filter_List());

// Where the open critical operation takes place, for the documents screen to start from.
RUN_STATE(std::optional<DO_Listable>, Actual_Deployment_Filter_From_Steps, );
RUN_STATE(std::optional<DO_Listable>, Actual_Machine_Filter_From_Steps, );
} // namespace Shared

/// Drives the buttons by which a list is narrowed to a wind farm, a turbine and so on. Each level offers what agrees
/// with the others. It filters no rows: its screen does, when it is told of a change.
///
/// A `Filter_Panel` gets one from `add_structure`. A screen that shows the levels itself, or only follows them:
///
///     CONTROL(Item_Filter_Manager, structure)
///     structure.offer({Structure_Level::deployment, Structure_Level::machine});
///     structure.Init([this](const Structure_Selection& filters) { ... });
///
///     StructureLevels { manager: page.handler.structure }
class Item_Filter_Manager : public Handler, public In_Scene<Item_Filter_Manager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rows_changed FINAL)

public:
    using Filter = Structure_Level;
    using Update_Filters_Data = std::function<void(const Structure_Selection& Filters)>;

    /// The one selection that all screens share, and that outlives them.
    static inline Structure_Selection& Filters = Shared::structure_selection;

    static Structure_Filter for_filter_panels();

    /// Shows a button for each of these levels.
    void offer(const std::vector<Filter>& levels);
    /// Offers only the wind farms and the turbines to which that document applies.
    void restrict_to_document(int repository_id) { document_ = repository_id; }

    /// `action` runs at once, after each change made through this manager, and when new assets have arrived.
    Item_Filter_Manager& Init(Update_Filters_Data action);

    /// Shows `Filters` on the buttons.
    void Load_Filter_List();
    void Load_Filters(const Structure_Selection& filters);
    /// An `Id` of -1 withdraws the choice. Without a wind farm there is no turbine.
    void Filter_Update(Filter filter, const DO_Listable& item);
    void Clear_Without_Notify();
    void Clear_Filters();
    void Disable_Buttons();

    Routine Filter_Button_On_Click(Filter filter);

    /// Leaves the screen, and its selection behind.
    Q_INVOKABLE void Volver();

    CONTROL(Panel, pnl_Structure_Levels)

signals:
    void rows_changed();

private:
    void drive(Filter filter, Filter_Row& row);
    void notify();
    void keep_applicable(Filter filter, std::vector<DO_Listable>& items) const;
    QVariantList rows() const;

    std::map<Filter, Filter_Row*> Filter_Buttons_;
    Update_Filters_Data action_;
    std::optional<int> document_;
    bool read_only_ = false;
};
