/*
 * Checks the checklist menu against the demo's four checklists: what it lists, how it filters,
 * what each cell allows and what closing or suspending sends. The fixture opens the menu, and its
 * helpers mostly change the device's database directly, then reload the scene so that the menu
 * reads it again. What reached the server is read from the back end's rows, after the pending work
 * has been drained. Checklists are told apart by the ids on their cells, 4101 to 4104.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/db_access.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/tables.h"
#include "net/server_config.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/journey/capture.h"
#include "sync/binaries/cache_binary.h"
#include "ui/scenes/navigation.h"

namespace {

using App_Config::CLD_Campos;
using App_Config::CLD_Menu;
using testing::ElementsAre;
using testing::IsEmpty;

struct Checklist_Menu : Checklist_Journey {
    Checklist_Menu() { open_menu(); }

    // Needed after each direct change to the database. The helper answer calls it by itself, while
    // change_header leaves it to the test, so that several changes can share one reload.
    void reload() {
        Navigation::Reload_Scene();
        draw();
    }

    /// Stores that many green answers, as if they had been given earlier.
    void answer(const Fleet_Checklist& checklist, int count, bool sent = true) {
        // Takes the first rows of the checklist, and only those are stored back. The count must
        // not exceed the rows it has, since resize would add blank ones. With two of the oil
        // sampling's three rows the menu shows 66,7 %.
        Answer_Rows rows = DAO_CLD_Answer_Row::Select_Rows_By_Header_Uid(checklist.uid);
        rows.resize(count);
        for (DO_CLD_Answer_Row& row : rows) {
            row.Answer_value_1 = "OK";
            row.Answer_category_1 = Colour::green;
            // An answer not yet sent stays pending, which is what makes the menu refuse to close
            // the checklist.
            row.Pending = !sent;
        }
        DAO_CLD_Answer_Row::store(rows);
        reload();
    }

    void change_header(const Fleet_Checklist& checklist, const QString& assignment) {
        // The assignment is SQL text as it stands, so a string value brings its own quotes, as in
        // "Status = 'Close'".
        checklist_db().Table<DO_CLD_Answer_Header>().Where_Key(checklist.uid).Set(assignment);
    }

    void filter_by(const QString& field, const QString& text) {
        // A filter left from before would narrow the new one, so it is deleted first. The button
        // shows only while a filter is set.
        if (shows("btn_Delete_Filter"))
            tap("btn_Delete_Filter");
        tap("btn_Filter_Advanced");
        tap("btn_Simple_Filter");
        type(field, text);
        tap("btn_Accept_Filters");
    }

    // In the order of the cells, so the comparisons with ElementsAre check the order as well.
    QStringList listed() { return page().read_all("txt_Id"); }

    void expect_close_refused(const Fleet_Checklist& checklist, const char* reason) {
        // The first accept confirms the wish to close, and the second dismisses the message with
        // the reason. The header must not be left pending, or a refused close would still be sent.
        cell(checklist).tap("btn_Close_CheckList");
        tap("accept_Button");
        EXPECT_EQ(read("message"), word(reason));
        tap("accept_Button");
        EXPECT_FALSE(stored_header(checklist).is_pending());
    }

    QString status_on_server(const Fleet_Checklist& checklist) {
        // Shows only what has arrived, so drain comes before it.
        const auto header = backend.row("checklists", "answer_header_uid", checklist.uid.toStdString());
        return QString::fromStdString(header["answer_header_status_uid"]);
    }
};

TEST_F(Checklist_Menu, a_checklist_without_rows_is_downloaded_then_its_pictures_and_it_opens_folded) {
    // One extra picture is tied to a question of blade A, so that once the rows have come there is
    // still something to download and the checklist cannot open yet.
    backend.set_file("edge", Samples::png(Samples::photo()));
    backend.put("checklist_images", {{"answer_row_image_uid", "edge of A"},
                                     {"answer_row_uid", Demo::blades.row("1.1").toStdString()},
                                     {"image_uid", "edge"},
                                     {"enabled", "1"}});
    tap_cell(Demo::blades);
    // Without rows on the device a tap on the cell does nothing: no scene, no message, and no
    // button to suspend it.
    EXPECT_EQ(scene(), CLD_Menu);
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_FALSE(cell(Demo::blades).shows("btn_Delete_CheckList"));

    // The rows are held at the server so that the downloading state lasts long enough to be seen.
    backend.set_fault(Server_Config::CLD_Answer_Row, Fault::hold());
    cell(Demo::blades).tap("btn_Synchronization");
    tap("accept_Button");
    cell(Demo::blades).wait_for("pnl_Downloading");
    picture("downloading");
    // Released only once the request has arrived, as there would be nothing to release before. The
    // fault is cleared first so that later requests are not held in turn.
    wait_until([this] { return backend.held() > 0; });
    backend.clear_faults();
    backend.release();
    cell(Demo::blades).wait_for("btn_Delete_CheckList");

    tap_cell(Demo::blades);
    EXPECT_EQ(read("message"), "Faltan imágenes por descargar. Descárgalas en Descargas y envíos › Checklists cuando "
                               "tengas cobertura, y podrás continuar.");
    picture("pictures-missing");
    tap("accept_Button");
    // The message's own route is followed, first without a signal: the attempt must end by itself
    // and report 0 of 1, the one picture added above, and the same button must work once online.
    device.set_online(false);
    with_text("Inspección de palas").tap("tgl_Seleccion");
    tap("btn_Descargar_Seleccion");
    wait_until([] { return !Cache_Binary::Is_Any_Repository_In_Progress(); }, "the download tried offline");
    draw();
    EXPECT_EQ(with_text("Inspección de palas").read("txt_Estado_Fichero"),
              "0/1 descargados. Sin cobertura: descarga los demás cuando vuelvas a tenerla.");
    picture("download-offline");
    device.set_online(true);
    tap("btn_Descargar_Seleccion");
    wait_until([] { return DAO_CLD::has_all_pictures(Demo::blades.uid); }, "the pictures");
    tap("btn_Close");

    tap_cell(Demo::blades);
    wait_for_scene(CLD_Campos);
    // Folded means that the three sections show their titles and counters but no question's
    // description. All of the answered colours stand at 0, and white counts three unanswered
    // questions in each section.
    EXPECT_THAT(read_all("txt_Title"), ElementsAre("Pala A", "Pala B", "Pala C"));
    EXPECT_FALSE(shows("txt_Description"));
    for (const char* counter : {"txt_Green", "txt_Red", "txt_Blue", "txt_Yellow", "txt_Grey"})
        EXPECT_THAT(read_all(counter), ElementsAre("0", "0", "0"));
    EXPECT_THAT(read_all("txt_White"), ElementsAre("3", "3", "3"));
    picture("downloaded");
}

TEST_F(Checklist_Menu, a_long_turbine_or_farm_name_leaves_each_cell_and_its_action_inside_the_window) {
    const QString markup = "<b>negrita</b> <img src=\"x\"> <font color=\"red\">rojo</font> &amp; ";
    // The long text is put before the name, which stays at its end. It carries markup as well, so
    // the cells are measured with a name that looks like rich text.
    database(App_Config::DB_KEL).Execute("UPDATE DO_KEL_machine SET Machine_txt = ? || Machine_txt", markup);
    database(App_Config::DB_KEL).Execute("UPDATE DO_KEL_deployment SET Deployment_txt = ? || Deployment_txt", markup);
    reload();
    for (const QSize size : {phone, tablet}) {
        resize(size);
        draw();
        // Across: the list scrolls the cells up and down.
        const auto is_across_the_window = [&](const QString& name) {
            // The item's corners are mapped to the window, so the margins of the cell and of the
            // list count too.
            QQuickItem& item = cell(Demo::blades).item(name);
            const QRectF on_screen = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
            return on_screen.left() >= 0 && on_screen.right() <= size.width();
        };
        EXPECT_TRUE(is_across_the_window("btn_Synchronization")) << size.width();
        EXPECT_TRUE(is_across_the_window("txt_CheckList_Machine")) << size.width();
    }
}

TEST_F(Checklist_Menu, is_filtered_by_turbine_name_number_and_date_in_both_languages) {
    // Half an hour before midnight, the stored day and the local one can differ. The expected text
    // goes through to_local, so it follows the time zone of the machine.
    change_header(Demo::blades, "Target_date = '2026-04-03 23:30:00.000'");
    // Text that is no date at all must not upset the list or match a date filter.
    change_header(Demo::safety, "Target_date = 'some day'");
    const QString listed_day = Date_Time(2026, 4, 3, 23, 30).to_local().to_string("dd/MM/yyyy");
    // The same day, 3 April, typed as each language writes it: day first in Spanish, month first
    // in English.
    for (const auto [language, date] : {std::pair{"es_ES", "03/04/2026"}, {"en_US", "04/03/2026"}}) {
        LocalizationManager::SetLang(language);
        reload();
        EXPECT_EQ(cell(Demo::blades).read("txt_CheckList_Date"), listed_day) << "day first in every language";
        picture(QString("list-") + language);
        tap("btn_Filter_Advanced");
        tap("Btn_Parque");
        tap_text("Alto del Viento");
        tap("Btn_Maquina");
        tap_text("A-07");
        picture(QString("filter-") + language);
        tap("btn_Accept_Filters");
        EXPECT_THAT(listed(), ElementsAre("4101", "4103"));
        EXPECT_EQ(read("txt_Total"), "Total: 2");
        EXPECT_THAT(read_all("condition"), ElementsAre("Alto del Viento", "A-07"));
        EXPECT_THAT(cut_off("condition"), IsEmpty());
        picture(QString("filtered-") + language);

        // Capitals and small letters are mixed on purpose, and part of an id is enough: "102"
        // finds 4102. That one was not among the turbine's two, so finding it also shows that the
        // earlier filter has gone.
        filter_by("IF_Name", "ACEITEmulti");
        EXPECT_THAT(listed(), ElementsAre("4103"));
        filter_by("IF_Id", "102");
        EXPECT_THAT(listed(), ElementsAre("4102"));
        filter_by("IF_Date", date);
        EXPECT_THAT(listed(), ElementsAre("4104"));
        filter_by("IF_Name", "eclipse");
        EXPECT_THAT(listed(), IsEmpty());
        wait_for_text(word("txt_CLD_Menu_No_Match"));

        // Also leaves the second language to start from the full list.
        tap("btn_Delete_Filter");
        EXPECT_EQ(read("txt_Total"), "Total: 4");
    }
}

// Two mistakes with two messages: 31 February has the right form but no such day, while "3/4/26"
// has the wrong form. Each check also makes sure that the other message is absent.
TEST_F(Checklist_Menu, a_date_that_does_not_exist_is_refused_as_such_in_both_languages) {
    for (const auto [language, no_such_day] : {std::pair{"es_ES", "31/02/2026"}, {"en_US", "02/31/2026"}}) {
        LocalizationManager::SetLang(language);
        reload();
        tap("btn_Filter_Advanced");
        tap("btn_Simple_Filter");
        type("IF_Date", no_such_day);
        tap("btn_Accept_Filters");
        wait_for_text(word("txt_Filter_No_Such_Date"));
        EXPECT_FALSE(shows_text(word("txt_Filter_Bad_Date")));
        picture(QString("no-such-date-") + language);

        type("IF_Date", "3/4/26");
        tap("btn_Accept_Filters");
        wait_for_text(word("txt_Filter_Bad_Date"));
        EXPECT_FALSE(shows_text(word("txt_Filter_No_Such_Date")));
        // Leaves the filter without accepting it, so all four checklists must still be listed.
        close_pop_ups();
        EXPECT_EQ(read("txt_Total"), "Total: 4") << "nothing is filtered";
    }
}

// Three checklists are excluded, each for a different reason, which leaves only 4104. The filter
// "410" fits all four ids, so it is the exclusion and not the filter that keeps the three out.
TEST_F(Checklist_Menu, never_lists_what_is_closed_suspended_or_another_users_not_even_when_filtered) {
    change_header(Demo::annual, "Pending_close = 1");
    change_header(Demo::safety, "Pending_delete = 1");
    change_header(Demo::oil, "User_uid = 'miglesias'");
    reload();
    EXPECT_THAT(listed(), ElementsAre("4104"));
    filter_by("IF_Id", "410");
    EXPECT_THAT(listed(), ElementsAre("4104"));
}

// The oil sampling passes to another user on the server, so the download must bring the total from
// four to three without leaving the menu. The way back holds only the home scene: refreshing the
// list must not add the menu to it.
TEST_F(Checklist_Menu, follows_a_download_without_piling_up_on_the_way_back) {
    backend.change("checklists", Demo::oil.uid.toStdString(), {{"user_uid", "miglesias"}});
    download_checklists();
    wait_for_text("Total: 3");
    EXPECT_THAT(Navigation::Scene_Tracker, ElementsAre(App_Config::BV_Home));
}

TEST_F(Checklist_Menu, closes_only_what_is_complete_signed_and_sent_and_suspends_anything) {
    // Offline, so that answers stored as unsent stay unsent until their refusal has been checked.
    device.set_online(false);
    answer(Demo::oil, 2);
    EXPECT_EQ(cell(Demo::oil).read("txt_Checklist_Percentage"), "66,7 %");
    EXPECT_FALSE(cell(Demo::oil).shows("btn_Close_CheckList"));

    Sample::store_photo("extinguisher", Demo::extinguisher, false);
    answer(Demo::safety, 4);
    picture("list");
    // All its answers are given and sent, so the missing signature is the only reason left to
    // refuse.
    expect_close_refused(Demo::safety, "txt_Message_SignatureUncompleted_PopUp");
    answer(Demo::oil, 3, false);
    expect_close_refused(Demo::oil, "txt_Message_AnswersPending_Popup");

    device.set_online(true);
    drain();
    // Stored again as sent, so that nothing pending stands in the way of the close.
    answer(Demo::oil, 3);
    cell(Demo::oil).tap("btn_Close_CheckList");
    tap("accept_Button");
    // Suspended without a single answer given in this test: unlike closing, it asks for no
    // complete checklist.
    cell(Demo::annual).tap("btn_Delete_CheckList");
    tap("accept_Button");
    EXPECT_THAT(listed(), ElementsAre("4102", "4104"));
    EXPECT_EQ(read("txt_Total"), "Total: 2");
    drain();
    EXPECT_EQ(status_on_server(Demo::oil), Shared::Answer_Header_Status_Uid_Cerrado);
    EXPECT_EQ(status_on_server(Demo::annual), Shared::Answer_Header_Status_Uid_Suspendido);
}

/// The menu's figures are worked out from the stored answers at each showing: a full disk that refuses to keep them
/// must not empty the list, whichever way it is shown.
TEST_F(Checklist_Menu, lists_each_checklist_with_its_figure_when_the_disk_has_no_room_to_keep_it) {
    // Runs two ways of showing the list, each with a different number of answers, so that a figure
    // kept from the first cannot pass for the second.
    device.set_online(false);
    struct Showing {
        const char* name;
        size_t answers; ///< of the oil sampling's, green
        QString shown;
        std::function<void()> show;
    };
    const Showing showings[] = {
        {"on coming back to the menu", 1, "33,3 %", [&] { reload(); }},
        {"once a filter is deleted", 3, "100 %",
         [&] {
             filter_by("IF_Id", "4101");
             tap("btn_Delete_Filter");
         }},
    };
    for (const auto& [showing, answers, shown, show] : showings) {
        // Stored without the helper answer, which would reload at once and keep the figure while
        // there is still room.
        Answer_Rows rows = DAO_CLD_Answer_Row::Select_Rows_By_Header_Uid(Demo::oil.uid);
        rows.resize(answers);
        for (DO_CLD_Answer_Row& row : rows) {
            row.Answer_value_1 = "OK";
            row.Answer_category_1 = Colour::green;
        }
        DAO_CLD_Answer_Row::store(rows);
        {
            const Captured_Errors errors;
            // Lasts until the end of this block, so the figure is worked out and shown with no
            // room to store it: one answer of three gives 33,3 % and three give 100 %.
            const Full_Disk disk;
            show();
            EXPECT_THAT(listed(), ElementsAre("4101", "4102", "4103", "4104")) << showing;
            EXPECT_EQ(cell(Demo::oil).read("txt_Checklist_Percentage"), shown) << showing;
        }
        // With room again, another showing stores the figure. The header keeps it without the
        // sign, which is added here for the comparison.
        reload();
        EXPECT_EQ(stored_header(Demo::oil).Percentage + " %", shown) << "kept once there is room, " << showing;
    }
}

// 2500 answers of 2501 are 99,96 %, which would round to 100,0 at one decimal. The menu must cut
// it to 99,9 and offer no close button, since one question is still open.
TEST_F(Checklist_Menu, one_question_short_of_thousands_is_not_rounded_up_to_complete) {
    Answer_Rows rows;
    for (int number = 0; number < 2500; ++number)
        rows.push_back(Sample::answered("row " + QString::number(number), Colour::green, Demo::blades.uid));
    rows.push_back(Sample::question("the last", Demo::blades.uid));
    DAO_CLD_Answer_Row::store(rows);
    reload();
    EXPECT_EQ(cell(Demo::blades).read("txt_Checklist_Percentage"), "99,9 %");
    EXPECT_FALSE(cell(Demo::blades).shows("btn_Close_CheckList"));
}

// Two kinds of closed: a checklist closed in itself shows its message and stays in the menu, while
// one whose work order and machine are unknown to the device warns and then opens.
TEST_F(Checklist_Menu, a_closed_checklist_stays_shut_and_a_closed_work_order_only_warns) {
    change_header(Demo::safety, "Status = 'Close'");
    change_header(Demo::oil, "Workorder_code = 'unknown', Machine_id = 999");
    reload();
    tap_cell(Demo::safety);
    EXPECT_EQ(read("message"), word("txt_Checklist_Cerrado"));
    tap("accept_Button");
    EXPECT_EQ(scene(), CLD_Menu);

    tap_cell(Demo::oil);
    EXPECT_EQ(read("message"), word("txt_OT_Status_Not_Valid_CLD"));
    tap("accept_Button");
    wait_for_scene(CLD_Campos);
}

} // namespace
