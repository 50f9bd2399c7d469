/*
 * Drives the open checklist as a user would and checks the list, the pop-ups, the local database
 * and the backend after each step. A tap on a row's quick button either stores an answer at once
 * or opens an entry for a number, text, date, code or listed value. An answer that changes an
 * earlier one may have to be confirmed first, and may then empty second answers, dependants or
 * photos. The last tests cover what happens when the checklist changes on the server while it is
 * open or after it was left.
 */
#include "answering.h"
#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/dao.h"
#include "modules/checklists/download/data_sync_cld.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"
#include "support/checklists/sample_checklist.h"
#include "support/device/captured_errors.h"
#include "support/journey/capture.h"
#include "ui/scenes/navigation.h"

using namespace Demo;

TEST_F(Answering, opens_folded_and_lists_rows_before_subgroups) {
    EXPECT_EQ(listed(), "1 2 3 4");
    // In these six counts the first is green, the second red, the fourth yellow and the last the
    // questions still unanswered.
    EXPECT_EQ(counters("1"), "0 0 0 0 0 7"); // neither the information nor the two dependants
    picture("folded");

    toggle_title("1");
    EXPECT_EQ(listed(), "1 1.1 1.1.1 1.1.2 1.1.3 1.1.4 1.2 1.2.1 1.2.1.1 1.2.2 1.2.2.1 1.3 1.3.1 1.3.2 2 3 4");
    picture("unfolded");
    tap("Btn_Plegar_Todo");
    EXPECT_EQ(listed(), "1 2 3 4");
}

TEST_F(Answering, every_kind_of_question_is_answered_from_the_list) {
    toggle_title("2");
    tap_quick(oil_leaks);
    // 2.85 lies halfway between two tenths and goes to the even one: it is stored as 2.8 and shown
    // as 2,8 in Spanish.
    type_value(oil_pressure, "2.85");
    tap_quick(pump_serial);
    scan_qr(*this, pump_code);
    tap_quick(oil_change);
    tap("date 23");
    tap("btn_Accept_Date");
    tap_quick(brake_pads);
    EXPECT_EQ(question(oil_pressure).read("btn_Quick_Answer"), "2,8");
    EXPECT_EQ(counters("2"), "5 0 0 0 0 3");
    EXPECT_EQ(read("btn_Statistics"), "23,8 %"); // 5 of 21
    picture("answered");

    toggle_title("1");
    tap_quick(bolt_size);
    picture("value-list");
    tap_text("M36");
    type_value(bolt_thread, "8");
    toggle_title("3");
    tap_quick(grease_batch);
    // The line break at the end acts as Enter and accepts the text without a tap on the button.
    type("if_Value", "L-77\n");

    // These are all first answers, so no colour is replaced and nothing is left to confirm.
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(stored(oil_leaks), "OK green");
    EXPECT_EQ(stored(oil_pressure), "2.8 green");
    EXPECT_EQ(stored(pump_serial), "OK green");
    EXPECT_TRUE(stored(oil_change).startsWith("23/")) << stored(oil_change).toStdString();
    EXPECT_EQ(stored(brake_pads), "Buen estado green");
    EXPECT_EQ(stored(bolt_size), "M36 green");
    EXPECT_EQ(stored(bolt_thread), "8 green");
    EXPECT_EQ(stored(grease_batch), "L-77 green");
    EXPECT_EQ(stored_row(grease_batch).Answer_user_uid, Users::lucia.alias);
}

TEST_F(Answering, what_is_no_number_is_refused_and_closing_stores_nothing) {
    toggle_title("1");
    tap_quick(earthing);
    EXPECT_TRUE(item("if_Value").hasActiveFocus());
    // The dialog stays open after each refusal, which is why the loop never taps the row again.
    // "3,1.5" fails because it mixes both separators.
    for (const char* text : {"", "-", "abc", "3,1,5", "3,1.5"}) {
        type("if_Value", text);
        tap("btn_Accept");
        EXPECT_TRUE(shows_text(word("txt_Number_Needed"))) << text;
    }
    picture("no-number");
    // The value is valid this time, so only closing instead of accepting can explain that nothing
    // is stored.
    type("if_Value", "3,15");
    tap("btn_Close");
    EXPECT_EQ(stored(earthing), "");
}

TEST_F(Answering, a_number_takes_the_decimal_separator_of_the_language_and_is_stored_with_a_point) {
    toggle_title("1");
    tap_quick(earthing);
    type("if_Value", "3,145");
    picture("decimal-comma-es_ES");
    tap("btn_Accept");
    EXPECT_EQ(stored(earthing), "3.14 green");

    LocalizationManager::SetLang("en_US");
    Navigation::Reload_Scene();
    draw();
    // The reloaded scene starts folded, so the title has to be opened again before its row can be
    // tapped.
    toggle_title("1");
    tap_quick(earthing);
    // English refuses the comma rather than reading it as 315 or 3.15.
    type("if_Value", "3,15");
    tap("btn_Accept");
    EXPECT_TRUE(shows_text(word("txt_Number_Needed")));
    picture("no-number-en_US");
    type("if_Value", "3.15");
    tap("btn_Accept");
    EXPECT_EQ(stored(earthing), "3.15 green");
    // The language is set through a static call and would outlast this test, so it is put back for
    // the next ones.
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Answering, a_stored_number_is_shown_back_with_the_separator_of_the_language) {
    toggle_title("1");
    type_value(earthing, "0,6");
    EXPECT_EQ(stored(earthing), "0.6 green");

    // Each language goes through a full round: the stored 0.6 is shown, accepted untouched in the
    // quick dialog and then in the editor. It must still be 0.6, so what is shown has to be
    // readable again as the same number.
    for (const auto [language, shown] : {std::pair{"es_ES", "0,6"}, {"en_US", "0.6"}}) {
        SCOPED_TRACE(language);
        LocalizationManager::SetLang(language);
        Navigation::Reload_Scene();
        draw();
        toggle_title("1");
        EXPECT_EQ(question(earthing).read("btn_Quick_Answer"), shown);
        tap_quick(earthing);
        EXPECT_EQ(read("if_Value"), shown);
        picture(QString("number-shown-") + language);
        tap("btn_Accept");
        question(earthing).tap("btn_Respuesta");
        EXPECT_EQ(inside("first").read("if_Form"), shown);
        tap("btn_Aceptar");
        EXPECT_EQ(stored(earthing), "0.6 green");
    }
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Answering, enter_accepts_a_number_once_and_a_new_colour_is_confirmed_first) {
    toggle_title("1");
    // N/A is white, so the green number typed next changes the colour and has to be confirmed.
    answer_in_editor(earthing, "btn_NA");
    tap_quick(earthing);
    type("if_Value", "3.145\n");
    // The number entry and the question above it make two; a second reaction to the same Enter
    // would raise the count.
    EXPECT_EQ(pop_up_count(), 2);
    say_no();
    EXPECT_EQ(stored(earthing), "N/A white");

    // After a no the entry is still open, so the number is typed again without tapping the row.
    type("if_Value", "3.145\n");
    say_yes();
    EXPECT_EQ(stored(earthing), "3.14 green");
    // 4 is green like the 3.14 before it, so it is stored without a question.
    type("if_Value", "4\n");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(stored(earthing), "4 green");
}

TEST_F(Answering, a_text_that_changes_the_colour_stores_nothing_until_it_is_confirmed) {
    toggle_title("3");
    answer_in_editor(grease_batch, "btn_NA");
    // Sends the N/A answer first, so that its Pending flag is down. From here a raised flag would
    // show that something new was written.
    drain();
    const auto answer_text = [this] {
        tap_quick(grease_batch);
        type("if_Value", "L-77\n");
        EXPECT_TRUE(dialog().shows_text(word("txt_Message_ChangeColor_Answer")));
        EXPECT_FALSE(stored_row(grease_batch).Pending) << "stored while it is asked";
    };

    answer_text();
    say_no();
    EXPECT_EQ(stored(grease_batch), "N/A white");
    EXPECT_FALSE(stored_row(grease_batch).Pending);
    answer_text();
    say_yes();
    EXPECT_EQ(stored(grease_batch), "L-77 green");
}

TEST_F(Answering, a_good_first_answer_from_the_list_takes_away_the_second) {
    // Both answers start red, the state in which a number or value could belong to either.
    // Choosing M36 must land in the first, turn it green and leave no second behind.
    DO_CLD_Answer_Row row = stored_row(bolt_size);
    row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Doble_Uid;
    row.Answer_value_1 = row.Answer_value_2 = "Ilegible";
    row.Answer_category_1 = row.Answer_category_2 = "red";
    DAO_CLD_Answer_Row::store(row);
    // The scene is opened after the row is stored, so that the list is built from the double row.
    open(App_Config::CLD_Campos);

    toggle_title("1");
    tap_quick(bolt_size);
    tap_text("M36");
    say_yes();
    EXPECT_EQ(stored(bolt_size), "M36 green");
    EXPECT_EQ(stored_row(bolt_size).Answer_category_2, "");
}

TEST_F(Answering, an_answer_is_cleared_or_changed_only_once_confirmed) {
    toggle_title("2");
    tap_quick(air_filter);
    Sample::store_photo("photo", air_filter);
    // A second tap on an answered row means clearing it, which asks first; a no keeps the answer.
    tap_quick(air_filter);
    say_no();
    EXPECT_EQ(stored(air_filter), "OK green");
    tap_quick(air_filter);
    say_yes();
    EXPECT_EQ(stored(air_filter), "");
    // The photos get a question of their own once the answer is cleared, and the yes to it is what
    // disables them.
    EXPECT_TRUE(dialog().shows_text(word("txt_Message_Change_Photos")));
    say_yes();
    EXPECT_TRUE(DAO_CLD_Answer_Row_Photo::enabled_photos_of(air_filter).empty());

    const auto scan = [this](const QString& code) {
        tap_quick(pump_serial);
        scan_qr(*this, code);
    };
    scan(pump_code);
    // A code other than the expected one would turn OK green into NO OK red, so it asks. After the
    // no, the comment must not hold the refused code.
    scan("another pump");
    say_no();
    scan(pump_code);
    EXPECT_EQ(stored_row(pump_serial).Answer_comment, "");
    scan("another pump");
    say_yes();
    EXPECT_EQ(stored(pump_serial), "NO OK red");
    // The code that did not match is kept as the comment of the red answer.
    EXPECT_EQ(stored_row(pump_serial).Answer_comment, "another pump");
}

TEST_F(Answering, an_answer_that_needs_more_is_left_to_the_editor) {
    toggle_title("2");
    // This value is not stored from the quick dialog but carried over to the editor, where 9.0
    // reads 9,0. Cancelling there drops it.
    type_value(oil_pressure, "9.0");
    EXPECT_EQ(inside("first").read("if_Form"), "9,0");
    tap("btn_Cancelar");
    EXPECT_EQ(stored(oil_pressure), "");

    // Changes the row held in memory by the open list, not the stored one, so no reload is needed.
    // The row must be in that list, as the result of the search is dereferenced directly.
    DO_CLD_Answer_Row& row =
        **std::ranges::find(Shared::lst_Answer_Row, air_filter, &DO_CLD_Answer_Row::Answer_row_uid);
    row.Mandatory_comment_data = Sample::mandatory_for(Colour::green);
    tap_quick(air_filter);
    EXPECT_EQ(stored(air_filter), "");
    // While the editor waits for the comment, the cell behind it must not look answered already.
    EXPECT_EQ(page().inside("cell " + air_filter).item("img_Dot_1").property("symbol"), "");
    type("if_Comentarios", "Limpio");
    tap("btn_Aceptar");
    EXPECT_EQ(stored(air_filter), "OK green");
}

TEST_F(Answering, an_answer_that_cannot_be_stored_says_so_and_leaves_the_list_as_it_was) {
    toggle_title("2");
    // The trigger aborts each insert into the answer table, so the store fails inside the database
    // while the rest of the app runs as usual.
    database(App_Config::DB_CheckList)
        .Execute("CREATE TRIGGER full BEFORE INSERT ON DO_CLD_Answer_Row BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const Captured_Errors errors;
    tap_quick(oil_leaks);

    EXPECT_TRUE(dialog().shows_text(word("txt_Answer_Not_Correct")));
    say_yes();
    // The cell and the counts must not run ahead of the database: all 8 questions of the title
    // remain unanswered.
    EXPECT_EQ(question(oil_leaks).item("img_Dot_1").property("symbol"), "");
    EXPECT_EQ(counters("2"), "0 0 0 0 0 8");
}

TEST_F(Answering, a_red_parent_shows_its_dependants_and_a_green_one_empties_them) {
    toggle_title("2");
    answer_in_editor(brake_disc, "btn_NoOk");
    type_value(disc_thickness, "28");
    Sample::store_photo("first", disc_thickness);
    Sample::store_photo("second", disc_thickness);
    // Together with the two photos, this gives the dependant everything that must go when its
    // parent turns green.
    DAO_CLD_Answer_Row::Update_Is_Pending_Job_Created(disc_thickness, true);
    picture("dependant");
    // The opened dependant joins the count: 1 green, 1 red and 7 unanswered make 9, where the
    // title had 8.
    EXPECT_EQ(counters("2"), "1 1 0 0 0 7");
    EXPECT_EQ(read("btn_Statistics"), "9,1 %"); // 2 of 22

    // The quick tap turns the red parent green. Once confirmed, the dependant leaves the list and
    // the totals, and its answer, job flag and photos go with it.
    tap_quick(brake_disc);
    say_yes();
    EXPECT_FALSE(listed().contains("2.2.2"));
    EXPECT_EQ(counters("2"), "1 0 0 0 0 7");
    EXPECT_EQ(read("btn_Statistics"), "4,8 %"); // 1 of 21
    EXPECT_EQ(stored(disc_thickness), "");
    EXPECT_TRUE(stored_row(disc_thickness).Is_Blocked);
    EXPECT_FALSE(stored_row(disc_thickness).Is_Pending_Job_Created);
    EXPECT_TRUE(DAO_CLD_Answer_Row_Photo::enabled_photos_of(disc_thickness).empty());
}

TEST_F(Answering, every_answer_to_a_parent_empties_the_dependants_in_the_list) {
    toggle_title("1");
    tap_quick(bolt_size);
    tap_text("M36");
    type_value(bolt_torque, "2800");
    // M42 replaces M36 without a question, yet the torque typed for M36 is dropped all the same.
    // The button falls back to its prompt for a number.
    tap_quick(bolt_size);
    tap_text("M42");
    EXPECT_EQ(question(bolt_torque).read("btn_Quick_Answer"), word("txt_btn_Numeric_Value"));
    EXPECT_EQ(stored(bolt_torque), "");
}

TEST_F(Answering, a_changed_answer_offers_to_open_its_pending_jobs) {
    // The function installed below refers to this list, so it is declared first and must outlive
    // the taps.
    QStringList opened;
    install([&](Modules& modules) {
        // Takes the place of the real pop-up and only notes the row it would have opened for.
        const auto open = [&](bool, Shared::from_Where, const std::function<void()>&) {
            opened << open_row_uid(Shared::PJ_Types::CLD);
        };
        modules.add(Pending_Jobs_Pop_Up{open, [] { return 1; }});
    });
    reach_home();
    // The flag is stored before the checklist is opened, so that the list loads the row with it.
    DAO_CLD_Answer_Row::Update_Is_Pending_Job_Created(oil_leaks, true);
    open_checklist(annual);
    toggle_title("2");
    tap_quick(oil_leaks);
    // The first tap answers the row and the second asks to clear it; the question about the jobs
    // follows that yes.
    tap_quick(oil_leaks);
    say_yes();
    EXPECT_TRUE(dialog().shows_text(word("txt_Delete_Pending_Jobs")));
    say_yes();
    EXPECT_EQ(opened, QStringList{oil_leaks});
}

TEST_F(Answering, a_checklist_reassigned_while_open_says_so_after_the_next_answer) {
    toggle_title("2");
    tap_quick(oil_leaks);
    // Waits until the first answer has reached the backend, which proves that sending works before
    // the checklist changes hands.
    drain();
    EXPECT_EQ(backend.row("checklist_rows", "answer_row_uid", oil_leaks.toStdString())["answer_value_1"], "OK");
    EXPECT_EQ(pop_up_count(), 0);

    backend.change("checklists", annual.uid.toStdString(), {{"user_uid", Users::marcos.alias.toStdString()}});
    tap_quick(air_filter);
    // The answer is sent in the background, so the notice has to be waited for.
    wait_for_text(word("txt_Reasignado_Usuario"));
    picture("reassigned");
    say_yes();
    wait_for_scene(App_Config::CLD_Menu);
    EXPECT_FALSE(shows("cell " + annual.uid));
}

TEST_F(Answering, a_download_that_changes_the_open_checklist_sends_the_user_back) {
    backend.change("checklist_rows", door.toStdString(), {{"question_description", "Comprobar la puerta"}});
    download_checklists();
    wait_for_text(word("txt_Exit_From_Checklist_Downloaded"));
    say_yes();
    wait_for_scene(App_Config::CLD_Menu);
}

TEST_F(Answering, a_download_after_the_checklist_was_left_leaves_the_menu_alone) {
    tap("btn_Cerrar_Checklist");
    wait_for_scene(App_Config::CLD_Menu);
    // Raises the signal by hand once the answers scene is gone. A handler left connected would
    // open its notice over the menu.
    emit Data_Sync_CLD::Instance().open_checklist_downloaded();
    draw();
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(Navigation::Get_Actual_Scene(), App_Config::CLD_Menu);
}
