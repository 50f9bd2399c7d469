/*
 * Fills a single scroll list with the rows of whichever tab is open and keeps the total and the
 * badges beside it. A change of tab goes through UpdateCriticalOperationsType to
 * Reset_Filters_Data, which reads the rows and hands them to one of the fills, and the fills end
 * in show_rows. Reports are read at once, but templates wait for a coroutine, so latest_reload_
 * numbers the reloads and a late answer is dropped. Signals from the upload and sync classes
 * change single rows between reloads.
 */
#include "screens/operations/menu/gh_oc_menu.h"

#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/documents/queries/filtered_documents.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "net/unsent/unsent_work.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/menu/slch_oc_inprogress.h"
#include "screens/operations/menu/slch_oc_master.h"
#include "screens/operations/menu/slch_oc_sent.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

#include <numeric>

namespace {

/// The farm and turbine of the structure selection; an empty one narrows nothing.
struct Place {
    QString machine_uid = "";
    QString deployment_uid = "";
};

Place selected_place() {
    const Structure_Selection& selection = Item_Filter_Manager::Filters;
    Place place;
    if (const auto machine =
            DAO_KEL_Machine::Select_Machine_Uid_By_Id(selected_id(selection, Structure_Level::machine)))
        place.machine_uid = machine->Machine_uid;
    if (const auto farm =
            DAO_KEL_Deployment::Select_Deployment_Uid_By_Id(selected_id(selection, Structure_Level::deployment)))
        place.deployment_uid = farm->Deployment_uid;
    return place;
}

/// Newest first, by the stored UTC text; those started at once keep their order.
template <class Report>
std::vector<std::shared_ptr<IListable2>> newest_first(const std::vector<Report>& reports) {
    std::vector<size_t> order(reports.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sorting indexes moves no reports, and the index settles ties, since std::ranges::sort is not
    // stable: starts of 09, 11 and 11 at 0, 1 and 2 give the order 1, 2, 0. Comparing texts gives
    // the order in time as long as they share one format, largest unit first.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const QString& first = reports[a].report_header_start_date;
        const QString& second = reports[b].report_header_start_date;
        return first != second ? first > second : a < b;
    });
    std::vector<std::shared_ptr<IListable2>> sorted;
    sorted.reserve(reports.size());
    for (const size_t index : order)
        sorted.push_back(std::make_shared<Report>(reports[index]));
    return sorted;
}

template <class Row>
std::vector<std::shared_ptr<IListable2>> shared_rows(const std::vector<Row>& rows) {
    std::vector<std::shared_ptr<IListable2>> shared;
    shared.reserve(rows.size());
    for (const Row& row : rows)
        shared.push_back(std::make_shared<Row>(row));
    return shared;
}

} // namespace

GH_OC_Menu::GH_OC_Menu() {
    pnl_Scroll.add_cell<SLCH_OC_Master>("Operations/MasterCell.qml", this);
    pnl_Scroll.add_cell<SLCH_OC_InProgress>("Operations/InProgressCell.qml", this);
    pnl_Scroll.add_cell<SLCH_OC_Sent>("Operations/SentCell.qml", this);
    btn_PendingJob.set_enabled(Navigation::is_installed(App_Config::Pending_Jobs_List));
    btn_Conflictos.set_enabled(Navigation::is_installed(App_Config::Pending_Conflict_List));
}

void GH_OC_Menu::Start() {
    follow_uploads();
}

void GH_OC_Menu::follow_uploads() {
    // An acknowledgement changes what a sent cell says: it is filled again where it stands.
    connect(&IH_OC_Sender::Instance(), &IH_OC_Sender::header_acknowledged, this,
            [this](const QString& report_header_uid) { acknowledged(report_header_uid); });
    // The signal carries its module, and uploads of other modules are passed over. refresh_soon
    // joins a run of signals into one refresh.
    connect(&Send_Reports::Instance(), &Send_Reports::sent, this, [this](Shared::modules module) {
        if (module == Shared::modules::OC)
            refresh_soon();
    });
    // A report gone from the device leaves the list at once.
    connect(&IH_OC_Sender::Instance(), &IH_OC_Sender::report_closed, this, &GH_OC_Menu::Remove_OC_From_Scroll);
    connect(&Data_Sync_OC::Instance(), &Data_Sync_OC::reports_pruned, this, [this](const QStringList& uids) {
        pnl_Scroll.Delete(uids);
        Update_Total_Rows_Text();
        refresh_badges();
    });
}

// The first flag found set wins and is cleared as it is read; those after it are not looked at.
// With from_Pnl_Ruta and from_OC_To_Sent both set, the in-progress tab opens and the second flag
// still stands at the next opening. The filter is asked for when none was set.
void GH_OC_Menu::open_first_tab() {
    if (std::exchange(Shared::from_Pnl_Ruta, false))
        return UpdateCriticalOperationsType(Tab::InProgress);
    if (std::exchange(Navigation::from_OC_To_Sent, false))
        return UpdateCriticalOperationsType(Tab::Sent);
    if (std::exchange(Navigation::from_OC_To_Inprogress, false))
        return UpdateCriticalOperationsType(Tab::InProgress);
    UpdateCriticalOperationsType(Tab::Master);
    emit filter_wanted();
}

// The tab is stored first because the reload and show_rows choose by it. Listeners of tab_selected
// run before the reload, so rows they put in the list at that point are replaced once it fills the
// list.
void GH_OC_Menu::UpdateCriticalOperationsType(Tab tab) {
    tab_ = tab;
    Tab_Toggle& title = tab == Tab::Master ? txt_Masters : tab == Tab::InProgress ? txt_InProgress : txt_Sent;
    title.Click();
    pnl_menu_Container.hide();
    emit tab_selected(tab);
    if (GH_Ruta* header = GH_Ruta::Instance())
        header->path.Change_OC_Path(tab);
    Reset_Filters_Data();
    refresh_badges();
}

void GH_OC_Menu::Reset_Filters_Data() {
    // Counted on the report tabs too, so that a template read still under way loses its right to
    // fill the list.
    const int number = ++latest_reload_;
    switch (tab_) {
    case Tab::Master: reload_ = show_templates(number); break;
    case Tab::InProgress: {
        const Place place = selected_place();
        Update_OC_Report_Header_List_In_Progress(
            DAO_OC_Report_Header::Select_Report_Headers_Listed_In_Progress(place.machine_uid, place.deployment_uid));
        break;
    }
    case Tab::Sent: {
        const Place place = selected_place();
        Update_OC_Report_Header_List_Sent(DAO_OC_Report_Header::Select_Report_Header_Finished_By_Deployment_Machine(
            place.machine_uid, place.deployment_uid));
        break;
    }
    }
}

/// The documents that apply to the selection are read on a worker. Only the last reload started may fill the list,
/// and only while the templates are still the tab shown.
Routine GH_OC_Menu::show_templates(int number) {
    try {
        const auto documents = co_await DAO_KEL::Get_Filtered_Documents(Item_Filter_Manager::Filters).GetResult();
        // Both may have changed during the wait. If reload 5 is reading and a filter fills the
        // list, show_rows moves the count to 6, and 5 is dropped on its return.
        if (number != latest_reload_ || tab_ != Tab::Master)
            co_return;
        std::vector<int> ids;
        ids.reserve(documents.size());
        for (const auto& document : documents)
            ids.push_back(document->Repository_id);
        Update_OC_Template_Header_List(DAO_OC_Template_Header::Get_Headers_Master(ids));
    } catch (const std::exception& error) {
        qWarning() << "The templates stay as they were:" << error.what();
    }
}

void GH_OC_Menu::Update_OC_Template_Header_List(const std::vector<DO_OC_Template_Header>& templates) {
    show_rows(shared_rows(templates));
}

void GH_OC_Menu::Update_OC_Report_Header_List_In_Progress(const std::vector<VDO_OC_Report_Header>& reports) {
    show_rows(newest_first(reports));
}

void GH_OC_Menu::Update_OC_Report_Header_List_Sent(const Report_Headers& reports) {
    Report_Headers shown;
    // The method acknowledged makes the same test for a single report. The two must agree, or a
    // refused report would be listed or not depending on how it reached the list.
    for (const DO_OC_Report_Header& report : reports)
        if (report.wo_validated != DO_OC_Report_Header::invalid)
            shown.push_back(report);
    show_rows(newest_first(shown));
}

void GH_OC_Menu::show_rows(const std::vector<std::shared_ptr<IListable2>>& rows) {
    // A reload still under way began before these rows were chosen, and must not replace them.
    ++latest_reload_;
    pnl_Scroll.Clear();
    pnl_Scroll.Add(rows);
    // Indexed by the tab's number, so the texts must stand in the order of the enum, from 0:
    // templates, in progress, sent.
    constexpr const char* empty[] = {"txt_OC_No_Templates", "txt_OC_No_Reports_In_Progress", "txt_OC_No_Reports_Sent"};
    // No filter may have been given through follow_filter, and calling an empty std::function
    // throws, so it is tested first.
    pnl_Scroll.set_text(word(filter_in_force_ && filter_in_force_() ? "txt_Filter_No_Match" : empty[int(tab_)]));
    Update_Total_Rows_Text();
}

void GH_OC_Menu::Update_Total_Rows_Text() {
    txt_Total_Rows.set_text(word("txt_Total") + QString::number(pnl_Scroll.Get_Data_Count()));
}

void GH_OC_Menu::Remove_OC_From_Scroll(const QString& report_header_uid) {
    pnl_Scroll.Delete(report_header_uid);
    Update_Total_Rows_Text();
    refresh_badges();
}

// Queries the count at each call instead of keeping it, so a label is right as of its last
// refresh. At 0 the text is emptied and the label hidden.
int GH_OC_Menu::Verify_Img_Alert_In_Progress(Label& badge) {
    const int count = DAO_OC::Count_In_Progress();
    badge.set_text(count > 0 ? QString::number(count) : QString());
    badge.set_visible(count > 0);
    return count;
}

void GH_OC_Menu::refresh_badges() {
    Verify_Img_Alert_In_Progress(txt_Ball_Pnl_Menu);
    Verify_Img_Alert_In_Progress(txt_Ball_Pnl_Container);
    if (GH_Ruta* header = GH_Ruta::Instance())
        header->Verify_Img_Alert_In_Progress();
}

void GH_OC_Menu::btn_Menu_OnClick() {
    pnl_menu_Container.set_visible(!pnl_menu_Container.visible());
    btn_Menu.set_selected(pnl_menu_Container.visible());
    const int count = Verify_Img_Alert_In_Progress(txt_Ball_Pnl_Container);
    Verify_Img_Alert_In_Progress(txt_Ball_Pnl_Menu);
    emit side_menu_toggled(pnl_menu_Container.visible(), count);
}

void GH_OC_Menu::Btn_Side_InProgress_OnClick() {
    UpdateCriticalOperationsType(Tab::InProgress);
}

void GH_OC_Menu::Btn_PendingJob_OnClick() {
    Navigation::To_Next_Scene(App_Config::Pending_Jobs_List);
}

void GH_OC_Menu::Btn_Go_To_Conflictos() {
    Shared::conflict_Page = Shared::Conflict_Page::Pending;
    Navigation::To_Next_Scene(App_Config::Pending_Conflict_List);
}

/// Only the finished reports that the server wholly has, and whose work order was not refused, may go: the others
/// hold work that would never reach it. Without one there is nothing to ask.
void GH_OC_Menu::Btn_Delete_All_OnClick() {
    if (!DAO_OC::Any_Deletable())
        return;
    // Nothing is deleted until the question is accepted. The switch to the sent tab does not
    // depend on the answer, and shows the reports it is about.
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Delete_All_Report_Header"),
                                  owned(this, &GH_OC_Menu::Accept_Delete_All_Report_Headers));
    UpdateCriticalOperationsType(Tab::Sent);
}

// Finished reports are deleted under two statuses, one call for each. The change of tab then reads
// the list and the badges again.
void GH_OC_Menu::Accept_Delete_All_Report_Headers() {
    DAO_OC::Delete_OC_By_Report_Header_Status(Shared::Report_Status_Finished_OK);
    DAO_OC::Delete_OC_By_Report_Header_Status(Shared::Report_Status_Finished_No_OK);
    UpdateCriticalOperationsType(Tab::Sent);
}

void GH_OC_Menu::On_OC_Download() {
    Pop_Up_Handler::Create_Aceptar(word("txt_Titulo_Aviso"), word("txt_Update_OC_Master"),
                                   owned(this, [this] { UpdateCriticalOperationsType(Tab::Master); }));
}

void GH_OC_Menu::acknowledged(const QString& report_header_uid) {
    // The other tabs need no change here, because opening the sent tab reads the stored reports
    // again.
    if (tab_ != Tab::Sent)
        return;
    const auto stored = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    // A report that is gone, not finished, refused or outside the filter leaves the list; without
    // sent_passes_ the filter lets all through. Remove_OC_From_Scroll also refreshes the badges,
    // which count refused reports.
    if (!stored || !stored->finished() || stored->wo_validated == DO_OC_Report_Header::invalid ||
        (sent_passes_ && !sent_passes_(*stored))) {
        Remove_OC_From_Scroll(report_header_uid);
        return;
    }
    auto row = std::make_shared<DO_OC_Report_Header>(*stored);
    // A report already listed is exchanged for its new state; one that is not yet listed joins,
    // since it has passed the tests above.
    if (pnl_Scroll.Get_Data_By_Uid<DO_OC_Report_Header>(report_header_uid))
        pnl_Scroll.Modify(row);
    else
        pnl_Scroll.Add(std::static_pointer_cast<IListable2>(row));
    Update_Total_Rows_Text();
}

void GH_OC_Menu::refresh_soon() {
    // The first call sets the flag and posts the refresh; calls made before it runs find the flag
    // set and do nothing. Ten uploads reported in a row thus refresh the list once.
    if (!std::exchange(refresh_due_, true))
        post(this, [this] {
            // Cleared before the refresh, so that a signal raised during it posts another.
            refresh_due_ = false;
            pnl_Scroll.Refresh();
        });
}
