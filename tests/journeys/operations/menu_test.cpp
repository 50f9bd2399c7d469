/*
 * Follows a technician through the operations menu: its tabs and badges, opening templates,
 * resuming, cancelling and deleting reports, and filtering. The tests prepare a situation by
 * writing to the device's database or cutting the connection, act by tapping, and then check the
 * scene, the stored rows or the shared state that the next scene would read. Rows changed behind
 * the menu's back are not shown until it reloads, so tests switch tabs or reopen it after such a
 * change. What is sent to the server is given time by advancing the clock.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/work_order_check.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/operations/menu/gh_oc_menu.h"
#include "screens/operations/menu/ph_oc_exit_button.h"
#include "support/journey/field_journey.h"
#include "ui/scenes/navigation.h"

namespace {

/// The demo user's critical operations: two templates, a report in progress and a finished one, as the server has
/// them. The scenes that follow the menu are blank stand-ins.
struct Operations_Menu : Field_Journey {
    Operations_Menu() {
        for (const QString& next : {App_Config::OC_Information, App_Config::OC_Epis, App_Config::OC_Pasos})
            add_scene(next);
        reach_home();
    }

    /// From home, where it opens on the templates with the filter over them.
    void open_menu() {
        tap("btn_OC");
        wait_for_scene(App_Config::OC_Menu);
        dismiss_filter();
    }

    // Waits for the panel before closing it; closing too early would leave it to open over the
    // list and hide what the test taps next.
    void dismiss_filter() {
        wait_for("btn_Accept_Filters");
        close_pop_ups();
        draw();
    }

    // The total is the sign that a tab has finished loading, so tests call this before they read
    // or tap a cell.
    void expect_total(int count) {
        const QString total = word("txt_Total") + QString::number(count);
        wait_until([&] { return read("txt_Total_Rows") == total; }, total);
        draw();
    }

    /// The demo's report of that state.
    static DO_OC_Report_Header report_in(const QStringList& states) {
        const auto found = operations_db().Query<DO_OC_Report_Header>(
            "SELECT * FROM DO_OC_Report_Header WHERE report_status_uid IN (?)", states);
        // The tests speak of the report of a state, so there has to be exactly one. A test that
        // moves a report into another state should look up both uids first, or this count fails.
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? DO_OC_Report_Header{} : found.front();
    }
    static DO_OC_Report_Header in_progress() {
        return report_in({Shared::Report_Status_Discharge, Shared::Report_Status_Commissioning});
    }
    static DO_OC_Report_Header finished() {
        return report_in({Shared::Report_Status_Finished_OK, Shared::Report_Status_Finished_No_OK});
    }
    // `assignment` is the text of an SQL SET, so strings in it carry their own quotes. It writes
    // to the table alone; a menu already open shows the change only after a reload.
    static void change(const QString& uid, const QString& assignment) {
        operations_db().Table<DO_OC_Report_Header>().Where_Key(uid).Set(assignment);
    }
    static bool stored(const QString& uid) {
        return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(uid).has_value();
    }

    /// As if the download manager had brought every picture of the operations.
    static void download_pictures() {
        // Only the pictures' status is marked, in the four tables that hold them. The documents of
        // the templates are in another database and stay as they were, which the test of opening a
        // template relies on.
        auto& db = operations_db();
        for (const char* table :
             {"DO_OC_Loto_Tool", "DO_OC_Template_Row", "DO_OC_Report_Row", "DO_OC_Report_Row_Photo"})
            db.Execute(QString("UPDATE %1 SET repository_status = 3").arg(table));
    }

    /// Every template of the demo is published under a document of all the turbines.
    static int templates() { return operations_db().Scalar<int>("SELECT COUNT(*) FROM DO_OC_Template_Header"); }
};

TEST_F(Operations_Menu, home_opens_the_templates_and_each_tab_lists_its_reports) {
    tap("btn_OC");
    wait_for_scene(App_Config::OC_Menu);
    // The filter opens by itself on entry, so it is awaited here, where its picture is wanted, and
    // closed before the total is read.
    wait_for("btn_Accept_Filters");
    picture("filter-at-entry");
    close_pop_ups();
    expect_total(templates());
    EXPECT_TRUE(shows_text("Consignación de media tensión"));
    picture("templates");

    tap("txt_InProgress");
    expect_total(1);
    // Three of the seven steps are answered, so the report is resumed in the middle.
    EXPECT_EQ(with_text("Consignación").read("txt_Steps_Completed"), "3/7");
    picture("in-progress");

    tap("txt_Sent");
    expect_total(1);
    picture("sent");
}

// With its work order refused, the finished report has to be taken up again. It moves from the
// sent tab to the one in progress, and the badges go from 1 to 2.
TEST_F(Operations_Menu, a_refused_work_order_lists_a_finished_report_with_those_in_progress_and_counts_in_every_badge) {
    EXPECT_TRUE(shows("img_Alert_In_Progress")) << "a report is in progress";
    EXPECT_EQ(inside("btn_OC").read("badge"), "1");
    const QString sent_back = finished().report_header_uid;
    // Changed before the menu opens, so its first load already sees the refusal.
    change(sent_back, "wo_validated = 0");

    open_menu();
    EXPECT_EQ(read("txt_Ball_Pnl_Menu"), "2");
    tap("btn_Menu");
    EXPECT_EQ(read("txt_Ball_Pnl_Container"), "2");
    // Both badges, of the menu button and of the panel it opens, count the refused report along
    // with the one in progress.
    EXPECT_TRUE(is_enabled("btn_PendingJob"));
    picture("side-menu");
    tap("btn_Side_InProgress");
    expect_total(2);
    EXPECT_FALSE(shows("pnl_menu_Container"));
    EXPECT_EQ(with_text(word("txt_OT_Not_Validated")).read("txt_Maneuver"), "Consignación de media tensión");

    tap("txt_Sent");
    // The refused report was the demo's only finished one, so nothing remains here.
    expect_total(0);
    picture("sent-empty");

    // The header's marker leads back to the reports in progress, whatever the tab.
    tap("img_Alert_In_Progress");
    wait_until([&] { return GH_OC_Menu::Instance() && GH_OC_Menu::Instance()->tab() == GH_OC_Menu::Tab::InProgress; },
               "the tab in progress");
    expect_total(2);
}

TEST_F(Operations_Menu, a_report_is_resumed_only_with_its_pictures_and_goes_on_at_its_next_step) {
    const DO_OC_Report_Header report = in_progress();
    open_menu();
    tap("txt_InProgress");
    expect_total(1);
    tap_text("Consignación de media tensión");
    EXPECT_EQ(read("title"), "ERROR");
    EXPECT_EQ(read("message"), word("txt_Inst_No_Descargada"));
    picture("resume-not-downloaded");
    // Accepting the error leads to the download, where the missing pictures can be fetched.
    tap("accept_Button");
    wait_for("btn_Descargar_Seleccion");
    close_pop_ups();

    download_pictures();
    // The state is emptied and the device put offline, so that the OFFLINE found afterwards can
    // only have been written by resuming.
    change(report.report_header_uid, "validation_state = ''");
    device.set_online(false);
    tap_text("Consignación de media tensión");
    wait_for_scene(App_Config::OC_Epis);
    ASSERT_TRUE(Shared::Actual_Report_Header);
    EXPECT_EQ(Shared::Actual_Report_Header->report_header_uid, report.report_header_uid);
    EXPECT_EQ(Shared::Actual_Report_Header->validation_state, "OFFLINE");
    // The shared copy and the stored row must agree, or the state would be lost when the report is
    // read again.
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report.report_header_uid)->validation_state,
              "OFFLINE");
    ASSERT_TRUE(Shared::Actual_Report_Group);
    EXPECT_EQ(Shared::Actual_Report_Group->report_group_order, 1) << "its third step is in the lock-out";
    EXPECT_EQ(Shared::Template_Header_Selected.template_header_uid, report.template_header_uid);
    EXPECT_TRUE(Work_Order_Check::is_queued(report.report_header_uid)) << "its work order is checked again";
    ASSERT_TRUE(Shared::Actual_Machine_Filter_From_Steps);
    EXPECT_EQ(Shared::Actual_Machine_Filter_From_Steps->Text, "A-01");

    // The exit of an operation's scene leads back to the reports in progress, without the filter over them.
    PH_OC_Exit_Button exit;
    exit.Btn_Exit_OnClick();
    wait_for_scene(App_Config::OC_Menu);
    draw();
    EXPECT_EQ(GH_OC_Menu::Instance()->tab(), GH_OC_Menu::Tab::InProgress);
    // The flag that chose the tab is used up on arrival; left set, it would decide the next entry
    // as well.
    EXPECT_FALSE(Navigation::from_OC_To_Inprogress);
    expect_total(1);
    EXPECT_EQ(pop_up_count(), 0) << "no filter over the reports";
    EXPECT_FALSE(Shared::Actual_Machine_Filter_From_Steps) << "no report is open in the menu";

    // A report sent back for its work order has answered every step: it goes on in its last step's group.
    const QString sent_back = finished().report_header_uid;
    change(sent_back, "wo_validated = 0");
    // Leaving the tab and returning reloads it, since the refusal was written behind the open
    // menu.
    tap("txt_Sent");
    tap("txt_InProgress");
    expect_total(2);
    tap_text(word("txt_OT_Not_Validated"));
    wait_for_scene(App_Config::OC_Epis);
    EXPECT_EQ(Shared::Actual_Report_Header->report_header_uid, sent_back);
    ASSERT_TRUE(Shared::Actual_Report_Group);
    EXPECT_EQ(Shared::Actual_Report_Group->report_group_order, 2);
}

// The menu is entered as if from a notice about sent reports: the flag opens it on the sent tab,
// without the filter, and is cleared. From there the notice of new templates has a tab to lead
// away from.
TEST_F(Operations_Menu, the_notice_of_new_templates_leads_to_them) {
    Navigation::from_OC_To_Sent = true;
    tap("btn_OC");
    wait_for_scene(App_Config::OC_Menu);
    draw();
    EXPECT_EQ(pop_up_count(), 0) << "no filter over the finished reports";
    EXPECT_EQ(GH_OC_Menu::Instance()->tab(), GH_OC_Menu::Tab::Sent);
    EXPECT_FALSE(Navigation::from_OC_To_Sent);
    // Called directly in place of a finished download. Only accepting the message changes to the
    // templates.
    GH_OC_Menu::Instance()->On_OC_Download();
    EXPECT_EQ(read("message"), word("txt_Update_OC_Master"));
    picture("templates-updated");
    tap("accept_Button");
    expect_total(templates());
    EXPECT_EQ(GH_OC_Menu::Instance()->tab(), GH_OC_Menu::Tab::Master);
}

// Opening passes two checks in turn. Without pictures the template is refused; with them, the
// message names its document, MAN-002; with both, the information scene opens with the template
// selected.
TEST_F(Operations_Menu, a_template_opens_once_its_pictures_and_its_document_are_on_the_device) {
    open_menu();
    expect_total(templates());
    EXPECT_TRUE(with_text("Bloqueo del rotor").shows("img_Cloud"));
    with_text("Bloqueo del rotor").tap("btn_Steps");
    EXPECT_TRUE(read("txt_Desc_Info").startsWith("Descargo: \n\n1. "));
    picture("steps-info");
    close_pop_ups();

    tap_text("Bloqueo del rotor");
    EXPECT_EQ(read("message"), word("txt_Inst_No_Descargada"));
    close_pop_ups();
    download_pictures();
    // The menu is opened again so that its cells are built from the new status; the cloud should
    // then be gone.
    open(App_Config::OC_Menu);
    dismiss_filter();
    expect_total(templates());
    EXPECT_FALSE(with_text("Bloqueo del rotor").shows("img_Cloud"));
    tap_text("Bloqueo del rotor");
    EXPECT_TRUE(read("message").startsWith(word("txt_No_Cargar_Documento") + " MAN-002"))
        << read("message").toStdString();
    picture("document-not-downloaded");
    close_pop_ups();

    // No reopening this time: the state of the document is looked up at the tap, so the same cell
    // now opens.
    database(App_Config::DB_KEL).Execute("UPDATE DO_KEL_repository SET Repository_Status = 3");
    tap_text("Bloqueo del rotor");
    wait_for_scene(App_Config::OC_Information);
    EXPECT_EQ(Shared::Template_Header_Selected.template_header_name, "Bloqueo del rotor para trabajos en buje");
}

// Offline, the cancelled report stays stored with its new status, marked pending, since the server
// still has to hear of it. It is deleted only once the server has acknowledged the cancellation.
TEST_F(Operations_Menu, a_report_cancelled_offline_leaves_the_tabs_at_once_and_the_device_once_the_server_has_it) {
    const QString cancelled = in_progress().report_header_uid;
    open_menu();
    tap("txt_InProgress");
    expect_total(1);
    device.set_online(false);
    with_text("Consignación de media tensión").tap("btn_Bin");
    EXPECT_EQ(read("message"), word("txt_Delete_Report_Header_InProgress"));
    picture("cancel-asked");
    tap("accept_Button");
    expect_total(0);
    EXPECT_FALSE(shows("img_Alert_In_Progress"));
    EXPECT_FALSE(shows("txt_Ball_Pnl_Menu"));
    const auto stored_one = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(cancelled);
    ASSERT_TRUE(stored_one);
    EXPECT_EQ(stored_one->report_status_uid, Shared::Report_Status_Cancelled);
    EXPECT_TRUE(stored_one->pending);
    // The end date is stored with its milliseconds.
    EXPECT_TRUE(stored_one->report_header_end_date.endsWith(".000"))
        << stored_one->report_header_end_date.toStdString();
    picture("cancelled");

    tap("txt_Sent");
    // The one listed is the demo's finished report; the cancelled one does not join it here.
    expect_total(1);
    tap("txt_InProgress");
    expect_total(0);

    device.set_online(true);
    // Gives the sender time for another attempt after the connection returns. The wait that
    // follows then looks for the row to be gone.
    advance(std::chrono::minutes(2));
    wait_until([&] { return !stored(cancelled); }, "the cancellation acknowledged");
    const auto on_server = backend.row("oc_reports", "report_header_uid", cancelled.toStdString());
    EXPECT_EQ(QString::fromStdString(on_server["report_status_uid"]), Shared::Report_Status_Cancelled);
}

TEST_F(Operations_Menu, delete_all_spares_a_finished_report_that_is_not_yet_sent_and_a_sent_one_goes_from_its_cell) {
    device.set_online(false);
    // Both uids are taken before the change, after which two reports would be finished and the
    // lookup would fail.
    const QString unsent = in_progress().report_header_uid;
    const QString sent = finished().report_header_uid;
    // The report in progress becomes a finished one that still waits to be sent, beside the demo's
    // that the server already has.
    change(unsent, QString("report_status_uid = '%1', pending = 1").arg(Shared::Report_Status_Finished_No_OK));

    open_menu();
    tap("txt_Sent");
    expect_total(2);
    EXPECT_EQ(with_text(word("txt_Finished_No_OK")).read("txt_Sent"), word("txt_No"));
    // Deleting it now would lose the only copy, so its cell offers no bin.
    EXPECT_FALSE(with_text(word("txt_Finished_No_OK")).shows("btn_Bin"));
    EXPECT_EQ(with_text(word("txt_Finished_OK")).read("txt_Sent"), word("txt_Si"));
    picture("sent-and-unsent");

    tap("btn_Menu");
    tap("btn_Delete_All");
    EXPECT_EQ(read("message"), word("txt_Delete_All_Report_Header"));
    picture("delete-all-asked");
    // One question covers all the reports, but only the one already sent is removed.
    tap("accept_Button");
    expect_total(1);
    EXPECT_TRUE(stored(unsent));
    EXPECT_FALSE(stored(sent));

    tap("btn_Menu");
    tap("btn_Delete_All");
    EXPECT_EQ(pop_up_count(), 0) << "nothing left that may go";

    // Once the server has all of it, its cell says so where it stands, and offers to take it off the device.
    tap("txt_Sent");
    expect_total(1);
    device.set_online(true);
    advance(std::chrono::minutes(2));
    // The tab is not changed here, so the cell itself has to turn from No to Yes when the
    // acknowledgement arrives.
    wait_until([&] { return with_text(word("txt_Finished_No_OK")).read("txt_Sent") == word("txt_Si"); }, "sent");
    expect_total(1);
    picture("sent-acknowledged");
    with_text(word("txt_Finished_No_OK")).tap("btn_Bin");
    EXPECT_EQ(read("message"), word("txt_Delete_Report_Header"));
    tap("accept_Button");
    expect_total(0);
    EXPECT_FALSE(stored(unsent));
}

// Sent is not enough for the bin to be offered. A pending mail of the report holds it back, and so
// does a work order still being checked; once both are settled the bin appears.
TEST_F(Operations_Menu, a_sent_cell_offers_no_bin_while_its_equipment_mail_or_its_work_order_check_waits) {
    device.set_online(false);
    const QString sent = finished().report_header_uid;
    DO_DS_Send_Email mail;
    mail.Id = "HELD";
    mail.Report_Header_Uid = sent;
    // The subject is still the placeholder for the id of the report, so the mail depends on the
    // report's row.
    mail.Email_Subject = DO_DS_Send_Email::header_id_placeholder;
    mail.IsPending = true;
    operations_db().InsertOrReplace(mail);

    open_menu();
    tap("txt_Sent");
    expect_total(1);
    EXPECT_FALSE(shows("btn_Bin")) << "the mail would never be sent";
    picture("sent-mail-held");

    operations_db().Execute("DELETE FROM DO_DS_Send_Email");
    // Of the work order's states, 2 is waiting and keeps the bin away, while 1 below is validated
    // and brings it. A refusal, 0, would move the report back to those in progress.
    change(sent, "wo_validated = 2");
    // Switching tabs reloads the list, as the rows were changed in the database only.
    tap("txt_InProgress");
    tap("txt_Sent");
    expect_total(1);
    EXPECT_TRUE(shows_text(word("txt_OT_Waiting_Validate")));
    EXPECT_FALSE(shows("btn_Bin")) << "a refusal would reopen it";

    change(sent, "wo_validated = 1");
    tap("txt_InProgress");
    tap("txt_Sent");
    expect_total(1);
    EXPECT_TRUE(shows("btn_Bin"));
}

// Reports outlive the catalogue rows they refer to. Without the template, its uid and name are
// taken from the report; without the turbine, the finished report still shows its name and start
// date.
TEST_F(Operations_Menu, a_report_whose_template_or_turbine_is_gone_is_still_shown_and_resumed) {
    const DO_OC_Report_Header report = in_progress();
    const DO_OC_Report_Header done = finished();
    download_pictures();
    operations_db().Execute("DELETE FROM DO_OC_Template_Header WHERE template_header_uid = ?",
                            report.template_header_uid);
    open_menu();
    tap("txt_InProgress");
    expect_total(1);
    tap_text("Consignación de media tensión");
    wait_for_scene(App_Config::OC_Epis); // its catalogues' links are still stored
    EXPECT_EQ(Shared::Template_Header_Selected.template_header_uid, report.template_header_uid);
    EXPECT_EQ(Shared::Template_Header_Selected.template_header_name, report.report_header_name);

    database(App_Config::DB_KEL).Execute("DELETE FROM DO_KEL_machine WHERE Machine_uid = ?", done.machine_uid);
    open(App_Config::OC_Menu);
    dismiss_filter();
    tap("txt_Sent");
    expect_total(1);
    EXPECT_EQ(read("txt_Description"), done.report_header_name);
    EXPECT_FALSE(read("txt_Start_Date").isEmpty());
    picture("sent-turbine-gone");
}

// A reload and a filter overlap here: the reload starts first but ends last, and its older,
// complete list must not overwrite the row the filter gave.
TEST_F(Operations_Menu, rows_handed_over_by_a_filter_are_not_replaced_by_a_reload_begun_before_them) {
    open_menu();
    expect_total(templates());
    GH_OC_Menu& menu = *GH_OC_Menu::Instance();
    const auto chosen = menu.pnl_Scroll.Get_Data<DO_OC_Template_Header>().front();
    menu.Reset_Filters_Data(); // its documents are read on a worker
    menu.Update_OC_Template_Header_List({*chosen});
    // Proves the overlap. Had the reload already ended, the rows would have come after it and the
    // test would show nothing.
    ASSERT_TRUE(menu.is_reloading());
    wait_until([&] { return !menu.is_reloading(); }, "the reload's end");
    draw();
    // One row, not all the templates: the result of the late reload was dropped.
    expect_total(1);
    EXPECT_EQ(menu.pnl_Scroll.Get_Data().front()->Get_UID(), chosen->template_header_uid);
}

// Two reports are listed at first, one in progress and one refused. The filter gives back only
// those truly in progress, and the refused one returns when removing the filter reloads the tab.
TEST_F(Operations_Menu, the_filter_narrows_the_tab_shown_and_a_refused_work_order_waits_for_the_next_reload) {
    change(finished().report_header_uid, "wo_validated = 0");
    open_menu();
    tap("txt_InProgress");
    expect_total(2);
    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    type("IF_InProgress_Description", "consignación");
    picture("filter-in-progress");
    tap("btn_Accept_Filters");
    expect_total(1);
    EXPECT_FALSE(shows_text(word("txt_OT_Not_Validated"))) << "the filter lists those in progress alone";

    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    type("IF_InProgress_Description", "no existe");
    tap("btn_Accept_Filters");
    expect_total(0);
    EXPECT_TRUE(shows_text(word("txt_Filter_No_Match")));

    tap("btn_Delete_Filter");
    expect_total(2);
}

TEST_F(Operations_Menu, a_report_acknowledged_while_the_sent_tab_is_filtered_joins_it_only_if_it_passes) {
    DO_OC_Report_Header done = finished();
    // Sets the result, so that the filter on finished OK passes this report whichever result the
    // demo gave it.
    change(done.report_header_uid, "report_status_uid = '" + Shared::Report_Status_Finished_OK + "'");
    open_menu();
    tap("txt_Sent");
    expect_total(1);
    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    tap("btn_Sent_Status");
    tap_text(word("txt_Finished_OK").toUpper());
    tap("btn_Accept_Filters");
    expect_total(1);

    // Two more reports reach the server meanwhile, one of each result.
    for (const auto& [uid, status] : {std::pair{QString("NO_OK"), Shared::Report_Status_Finished_No_OK},
                                      std::pair{QString("OK"), Shared::Report_Status_Finished_OK}}) {
        // Copies of the finished report under new uids, so the two differ only in their result.
        // They are stored before the signal, because the menu needs the row to decide whether it
        // passes.
        DO_OC_Report_Header other = done;
        other.report_header_uid = uid;
        other.report_status_uid = status;
        other.pending = false;
        operations_db().InsertOrReplace(other);
        // Stands in for the server's answer. The report not OK comes first and must leave the list
        // as it is; the second raises the total to 2.
        emit IH_OC_Sender::Instance().header_acknowledged(uid, 7100);
        draw();
    }
    expect_total(2);
    EXPECT_FALSE(shows_text(word("txt_Finished_No_OK")));
    EXPECT_TRUE(is_on("btn_Filter_Advanced"));
    picture("sent-filtered-acknowledged");
}

// The pictures are the result here. The totals make sure that each tab is filled before it is
// photographed, and they use the English caption too.
TEST_F(Operations_Menu, the_menu_reads_in_english) {
    LocalizationManager::SetLang(App_Config::Language_en_US);
    open_menu();
    expect_total(templates());
    picture("templates-english");
    tap("txt_InProgress");
    expect_total(1);
    picture("in-progress-english");
    tap("txt_Sent");
    expect_total(1);
    picture("sent-english");
    LocalizationManager::SetLang(App_Config::Language_es_ES);
}

} // namespace
