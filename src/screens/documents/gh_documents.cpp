/*
 * Runs the documents screen, where three tabs share one list. Start() follows the downloads,
 * presets the site from the scene the user came from, and opens the documents tab. Opening a tab
 * and changing the filter both lead to Reset_Filters_Data(), which starts the tab's query;
 * show_result() waits for it, applies the remaining fields and refills the list. Queries can
 * overlap, so latest_query_ tells which result still counts.
 */
#include "screens/documents/gh_documents.h"

#include "core/log.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/assets/queries/filtered_spareparts.h"
#include "modules/checklists/open_checklist.h"
#include "modules/documents/queries/filtered_documents.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "screens/documents/cells/slch_alarm.h"
#include "screens/documents/cells/slch_repository_document.h"
#include "screens/documents/cells/slch_sparepart.h"
#include "screens/documents/filter/field_conditions.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/scenes/navigation.h"

namespace {

/// A site that is not on the device is no choice, rather than a filter that lets nothing through.
DO_Listable stored_item(Structure_Level level, int id) {
    // An unknown id gives an item with not_filtered, which leaves that level open.
    const auto items = DAO_Listable::Get_Listable_Data_By_Filter_And_Id(level, id);
    return items.empty() ? DO_Listable{not_filtered, ""} : items.front();
}

// Gives an absent choice the same value as a level that is not filtered.
int id_of(const std::optional<DO_Listable>& item) {
    return item ? item->Id : not_filtered;
}

} // namespace

GH_Documents::GH_Documents() {
    // The one list shows three kinds of row, so each needs its own cell before the first rows are
    // added.
    pnl_Scroll.add_cell<SLCH_Repository_Document>("Documents/DocumentCell.qml");
    pnl_Scroll.add_cell<SLCH_Alarm>("Documents/AlarmCell.qml");
    pnl_Scroll.add_cell<SLCH_Sparepart>("Documents/SparePartCell.qml");
    pnl_Scroll.set_text(word("txt_Cargando"));

    // The panel is set up at each opening, because the tab may have changed since the last one.
    connect(&filter, &Filter_Bar::opening, this,
            [this](Filter_Panel* panel) { qobject_cast<GH_Advanced_Filters_Documents*>(panel)->Init(tab_); });
    connect(&filter, &Filter_Bar::accepted, this, &GH_Documents::Reset_Filters_Data);
    connect(&filter, &Filter_Bar::deleted, this, &GH_Documents::Reset_Filters_Data);
}

void GH_Documents::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::KEL_Documentos, Shared::modules::ALM);
    Navigation::Set_Tracker_If_Starts_In_App();
    Data_Sync_Manager::Instance().Remove_Observer();

    follow_downloads();
    // The site is set before open_tab(), so that the first query already uses it. open_tab() also
    // resets the filter's values, which is why keep_structure() comes in between.
    preset_structure();
    filter.keep_structure();
    btn_Document.Click();
    open_tab(Tab::Documents);
}

/// The download manager opens over this screen. The rows change where they stand, so the list keeps its place.
void GH_Documents::follow_downloads() {
    const auto mark = [this](DO_repository::Module module, const QStringList& uids,
                             DO_repository::Repository_Status status) {
        // Files of other modules are reported by the same signal.
        if (module != DO_repository::Module::DOC)
            return;
        for (const QString& uid : uids) {
            // Finds nothing when the document is filtered out or another tab is open; such a uid
            // is skipped.
            if (const auto document = pnl_Scroll.Get_Data_By_Uid<DO_KEL_repository>(uid)) {
                document->Repository_Status = status;
                pnl_Scroll.Modify(document);
            }
        }
    };
    connect(&Data_Sync_Binary::Instance(), &Data_Sync_Binary::files_changed, this, mark);
}

void GH_Documents::preset_structure() {
    // The checklist counts when one is open and its scene was the last visited; otherwise the site
    // of the steps scene is used if the user came from there. From elsewhere the selection stays
    // as it was.
    const auto& checklist = Shared::CLD_Answer_Header;
    if (checklist && Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::CLD_Campos))
        choose_site(checklist->Deployment_id, checklist->Machine_id);
    else if (Navigation::Check_If_Scene_Is_Last_In_Tracker(App_Config::OC_Pasos))
        choose_site(id_of(Shared::Actual_Deployment_Filter_From_Steps),
                    id_of(Shared::Actual_Machine_Filter_From_Steps));
}

// The two levels are looked up separately. If site 12 is stored and turbine 340 is not, the screen
// filters by site 12 alone.
void GH_Documents::choose_site(int wind_farm, int turbine) {
    structure.Filter_Update(Structure_Level::deployment, stored_item(Structure_Level::deployment, wind_farm));
    structure.Filter_Update(Structure_Level::machine, stored_item(Structure_Level::machine, turbine));
}

void GH_Documents::open_tab(Tab tab) {
    // Set first, because Reset_Filters_Data() chooses its query by it.
    tab_ = tab;
    filter.Reset_Filters_Values();
    header.path.Change_Documentation_Path(tab);
    Reset_Filters_Data();
}

// Does not wait for the result: show_result() suspends until the rows arrive, and this method
// returns before that.
void GH_Documents::Reset_Filters_Data() {
    const Structure_Selection& selection = Item_Filter_Manager::Filters;
    switch (tab_) {
    case Tab::Documents: show_result(DAO_KEL::Get_Filtered_Documents(selection), word("txt_No_Documents")); break;
    case Tab::Alarms: show_result(DAO_KEL::Get_Filtered_Alarms(selection), word("txt_No_Alarms")); break;
    case Tab::Spareparts: show_result(DAO_KEL::Get_Filtered_Spareparts(selection), word("txt_No_Spareparts")); break;
    }
}

// Both parameters are taken by value, since the coroutine goes on after its caller has returned
// and references could dangle.
template <class Rows>
Routine GH_Documents::show_result(DBRequest<Rows> query, QString empty_text) {
    // If the documents query gets number 1 and the user then opens the alarms, that query gets
    // number 2. When the documents arrive, 1 no longer equals 2 and they are dropped, so late rows
    // cannot replace those of the open tab.
    const int number = ++latest_query_;
    Rows rows = co_await query.GetResult();
    if (number != latest_query_) // the tab or the filter has changed meanwhile
        co_return;

    std::erase_if(rows, [this](const auto& row) { return !passes(*row, filter.fields()); });
    pnl_Scroll.Clear();
    pnl_Scroll.Add(rows);
    // Distinguishes a filter that matches nothing from a tab that has nothing to show.
    pnl_Scroll.set_text(filter.in_force() ? word("txt_Filter_No_Match") : empty_text);
    // Counts the rows left after the fields were applied.
    txt_Total.set_text(word("txt_Total") + QString::number(rows.size()));
}
