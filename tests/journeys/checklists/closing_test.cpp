/*
 * Drives the checklist screens from the first answer to the close, and checks each step in three
 * places: what the page or dialog shows, what the local tables hold and what reached the test
 * backend. The fixture bundles the taps that answer questions, and its lookups read the database
 * or the backend anew at each call, so the same helper serves before and after a step. Tests that
 * prepare their own rows open the menu first, write to the tables and then open the checklist, so
 * that the screen loads the prepared state. Connectivity and the flags in Shared are set or read
 * directly where a rule depends on them.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/dao.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/closing/checklist_bar.h"
#include "screens/checklists/closing/gh_popup_answer_header_statistics.h"
#include "screens/checklists/closing/gh_signature.h"
#include "screens/shell/header/gh_ruta.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/checklists/sample_checklist.h"
#include "support/journey/capture.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/markup.h"

namespace {

using App_Config::CLD_Campos;
using App_Config::CLD_Menu;
using testing::ElementsAre;

struct Checklist_Closing : Checklist_Journey {
    // Button names such as btn_Quick_Answer recur in the cells, so a tap has to be narrowed to the
    // cell named after the row's uid.
    Screen_Area question(const QString& uid) { return inside("cell " + uid); }

    void measure(const QString& uid, const QString& value) {
        question(uid).tap("btn_Quick_Answer");
        type("if_Value", value);
        tap("btn_Accept");
    }

    // Leaves all four questions of the safety checklist answered. Both groups are unfolded first
    // so that their cells can be tapped. The extinguisher takes a longer way than the others: its
    // quick answer leads to the editor, where a photo is attached before accepting.
    void answer_safety_round() {
        tap_text("Góndola");
        tap_text("Base de la torre");
        question(Demo::emergency_stop).tap("btn_Quick_Answer");
        measure(Demo::extinguisher_pressure, "14");
        question(Demo::descender).tap("btn_Quick_Answer");

        question(Demo::extinguisher).tap("btn_Quick_Answer");
        tap("img_Camera");
        tap("btn_Camera");
        take_photo(*this);
        wait_for("img_Muestra");
        tap("btn_Save");
        tap("btn_Aceptar");
        // The percentage is waited for, not read once, so callers can press the close button
        // straight away and know that the fourth answer has counted.
        wait_until([this] { return page().read("btn_Statistics") == "100 %"; }, "100 %");
    }

    // Flattens each slice to its name and value, so one answered question out of three reads as
    // "OK 1", "SinResponder 2" and a single matcher checks names, values and order.
    QStringList pie() {
        QStringList slices;
        for (const auto& category : find_in_scene<Checklist_Bar>()->statisticsPieOfScript.categories())
            slices << category.name + " " + QString::number(category.value);
        return slices;
    }

    // Runs the query at each call and yields an empty result while no signature is stored. Hence a
    // value from before a change must be copied out to be compared later.
    auto signature() {
        return DAO_CLD_Answer_Header_Signature_Relation::Select_Signature_Relation_By_Answer_Header_Uid(
            Demo::safety.uid);
    }

    auto on_server(const QString& table, const char* member, const QString& value) {
        return backend.row(table, member, value.toStdString());
    }
};

TEST_F(Checklist_Closing, a_finished_checklist_waits_for_its_signature_and_then_the_server_has_everything) {
    open_checklist(Demo::safety);
    answer_safety_round();
    tap("btn_Cerrar_Checklist");
    EXPECT_EQ(read("message"), word("txt_Finished_Signature_CLD"));
    picture("unsigned");
    tap("accept_Button");
    wait_for_scene(CLD_Menu);
    // Finishing without a signature already takes the header out of the pending state, yet the
    // checklist can still be opened from the menu to be signed.
    EXPECT_FALSE(stored_header(Demo::safety).is_pending());

    open_checklist(Demo::safety);
    tap("pnl_Go_To_Signature");
    type("IF_Author", "Lucía Ferrer");
    sign(*this, "pizarra");
    picture("signature");
    tap("btn_Aceptar");
    EXPECT_EQ(read("pnl_Go_To_Signature"), "Firmado");
    tap("btn_Return");
    EXPECT_EQ(read("message"), word("txt_Finished_CLD"));
    picture("finished");
    tap("accept_Button");
    wait_for_scene(CLD_Menu);
    EXPECT_EQ(read("txt_Total"), "Total: 3");

    // The local header goes away once the close has been dealt with, so its absence is the signal
    // that the backend rows below can be read.
    wait_until([] { return !DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(Demo::safety.uid); }, "the close");
    const auto header = on_server("checklists", "answer_header_uid", Demo::safety.uid);
    EXPECT_EQ(header["answer_header_status_uid"], Shared::Answer_Header_Status_Uid_Cerrado.toStdString());
    // The measured 14 bar the quick answers as well must arrive with the colour green, since the
    // loop covers the typed value and the three tapped ones alike.
    for (const QString& uid : {Demo::emergency_stop, Demo::extinguisher, Demo::extinguisher_pressure, Demo::descender})
        EXPECT_EQ(on_server("checklist_rows", "answer_row_uid", uid)["answer_category_1"], "green");
    // QImage::fromData gives a null image for bytes it can't decode as JPEG, so this proves that
    // the file itself arrived and is readable, not just the row that names it.
    const auto is_picture = [this](const std::string& uid) {
        return !QImage::fromData(backend.file(QString::fromStdString(uid)), "JPEG").isNull();
    };
    EXPECT_TRUE(
        is_picture(on_server("checklist_photos", "answer_row_uid", Demo::extinguisher)["answer_row_photo_uid"]));
    const auto signed_by = on_server("checklist_signatures", "answer_header_uid", Demo::safety.uid);
    EXPECT_EQ(signed_by["user_name"], "Lucía Ferrer");
    EXPECT_TRUE(is_picture(signed_by["binary_uid"]));
    EXPECT_EQ(on_server("checklist_counters", "answer_header_uid", Demo::safety.uid)["percentage"], 100);
    EXPECT_THAT(backend.refusals(), testing::IsEmpty());
}

// The checklist counts three questions: purge, oil temperature and oil level. With two of them
// answered and a green answer stored in a hidden dependant, counting the hidden one would make
// three answers and finish the checklist too early. The second half answers the third question and
// expects the finished message, so the hidden row doesn't add to the total either.
TEST_F(Checklist_Closing, an_answer_left_in_a_hidden_question_neither_finishes_a_checklist_nor_holds_it_back) {
    open_menu();
    auto hidden = Sample::dependant("hidden", Demo::purge, Demo::oil.uid);
    hidden.Answer_group_uid = Demo::oil.group("1");
    hidden.Answer_value_1 = "OK";
    hidden.Answer_category_1 = Colour::green;
    // Stored before the checklist opens, so the screen meets the answer as one already there and
    // not as one given during the visit.
    DAO_CLD_Answer_Row::store(hidden);

    open_checklist(Demo::oil);
    tap_text("Toma de la muestra");
    question(Demo::purge).tap("btn_Quick_Answer");
    measure(Demo::oil_temperature, "40");
    tap("btn_Cerrar_Checklist");
    wait_for_scene(CLD_Menu);
    EXPECT_FALSE(cell(Demo::oil).shows("btn_Close_CheckList"));

    open_checklist(Demo::oil);
    tap_text("Toma de la muestra");
    question(Demo::oil_level).tap("btn_Quick_Answer");
    tap("btn_Cerrar_Checklist");
    EXPECT_EQ(read("message"), word("txt_Finished_CLD"));
}

TEST_F(Checklist_Closing, an_unfinished_one_is_left_without_a_question_and_its_progress_is_reported) {
    open_checklist(Demo::oil);
    EXPECT_FALSE(shows("pnl_Go_To_Signature"));
    tap_text("Toma de la muestra");
    question(Demo::purge).tap("btn_Quick_Answer");
    // One of three questions is 33,3 %. The pie below holds the same split as counts, 1 and 2.
    wait_until([this] { return read("btn_Statistics") == "33,3 %"; }, "33,3 %, as the menu shows it");
    EXPECT_THAT(pie(), ElementsAre("OK 1", "SinResponder 2"));

    tap("btn_Cerrar_Checklist");
    wait_for_scene(CLD_Menu);
    EXPECT_EQ(cell(Demo::oil).read("txt_Checklist_Percentage"), "33,3 %");
    // The counter travels to the backend separately from the screen change, so the queue is
    // emptied before its row is read.
    drain();
    EXPECT_EQ(on_server("checklist_counters", "answer_header_uid", Demo::oil.uid)["completed_question"], 1);
}

TEST_F(Checklist_Closing, the_pad_needs_a_name_and_strokes_and_a_new_signature_replaces_the_stored_one) {
    open_checklist(Demo::safety);
    device.set_online(false);
    // Gives the pair (name invalid, pad invalid). The dialog is looked up at each call because it
    // is closed and opened again during the test.
    const auto marked = [] {
        return std::pair(find_in_scene<GH_Signature>()->IF_Author.invalid(),
                         find_in_scene<GH_Signature>()->pizarra.invalid());
    };
    tap("pnl_Go_To_Signature");
    type("IF_Author", "Lucía");
    tap("btn_Aceptar");
    EXPECT_EQ(marked(), std::pair(false, true));
    EXPECT_EQ(read("txt_Missing"), "Falta la firma: firma en el recuadro.");
    picture("signature-refused");
    type("IF_Author", "");
    sign(*this, "pizarra");
    tap("btn_Aceptar");
    EXPECT_EQ(marked(), std::pair(true, false));
    EXPECT_EQ(read("txt_Missing"), "Falta el nombre de quien firma.");
    // Two refusals have passed by now, one for the pad and one for the name, and neither may leave
    // a row behind.
    EXPECT_FALSE(signature());

    // Only the name is typed here: the strokes drawn before the last refusal must still be on the
    // pad, or this accept would be refused too.
    type("IF_Author", "Lucía");
    tap("btn_Aceptar");
    const QString first_picture = signature().value().binary_uid;

    tap("btn_Statistics");
    wait_for_text(word("txt_CLD_Signed"));
    tap("btn_Signature");
    EXPECT_EQ(read("IF_Author"), "Lucía");
    // The name changes and nothing is drawn, so the stored signature must count as strokes.
    // Accepting still writes a picture under a new uid, and it closes the statistics along with
    // the pad, which is why no pop-up is left.
    type("IF_Author", "Marcos");
    tap("btn_Aceptar");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(signature()->user_name, "Marcos");
    EXPECT_NE(signature()->binary_uid, first_picture);

    tap("pnl_Go_To_Signature");
    type("IF_Author", "");
    tap("btn_Borrar");
    tap("btn_Aceptar");
    EXPECT_EQ(marked(), std::pair(true, true));
    EXPECT_EQ(read("txt_Missing"), "Hacen falta el nombre y la firma.");
    // Name and pad are both empty at this point. Cancelling must drop that state and leave the
    // stored signature as it was.
    tap("btn_Cancelar");
    EXPECT_EQ(signature()->user_name, "Marcos");
}

// Eight of 21 questions get an answer: four green, one yellow after red, one blue, one white and
// one red. That gives 8 / 21 = 38,1 %, 4 / 21 = 19,0 %, 1 / 21 = 4,8 % and 13 / 21 = 61,9 %.
TEST_F(Checklist_Closing, the_statistics_go_by_the_last_colour_of_each_question) {
    open_menu();
    const auto give = [](const QString& uid, const QString& first, const QString& second = {}) {
        DO_CLD_Answer_Row row = stored_row(uid);
        row.Answer_value_1 = "1";
        row.Answer_category_1 = first;
        // The second value is filled only along with a second colour, so a row never holds half of
        // a second answer.
        row.Answer_value_2 = second.isEmpty() ? "" : "3";
        row.Answer_category_2 = second;
        DAO_CLD_Answer_Row::store(row);
    };
    for (const QString& uid : {Demo::pedestal, Demo::door, Demo::earthing, Demo::brake_disc})
        give(uid, Colour::green);
    // Counts once, as corrected. Were its first colour counted too, txt_Answers_NO_OK would show
    // 2, because the bearing noise is red already.
    give(Demo::oil_pressure, Colour::red, Colour::yellow);
    give(Demo::air_filter, Colour::blue);
    give(Demo::oil_change, Colour::white);
    give(Demo::bearing_noise, Colour::red); // without the comment that red demands

    open_checklist(Demo::annual);
    tap("btn_Statistics");
    EXPECT_EQ(read("txt_Answered_Rows"), "Respondidas: 8 / 21 (38,1%)");
    EXPECT_EQ(read("txt_Answers_OK"), "4 (19,0 %)");
    // Five figures of 1 and four green answers add up to nine, one more than the eight answered:
    // txt_Answer_Not_Validated overlaps with the colours and is no share of its own.
    for (const char* figure : {"txt_Answers_NO_OK", "txt_Answers_Corrected", "txt_Answers_Pending", "txt_Answers_NA",
                               "txt_Answer_Not_Validated"})
        EXPECT_EQ(read(figure), "1 (4,8 %)") << figure;
    EXPECT_EQ(read("txt_Answers_Not_Answered"), "13 (61,9 %)");
    EXPECT_EQ(read("txt_Count_Maximo_Machine"), "2");
    picture("statistics");
    tap("btn_Aceptar");
    picture("progress");

    // Nothing that counts, as in a checklist of information alone.
    GH_PopUp_Answer_Header_Statistics::Open_PopUp_Answer_Header_Statistics({}, {});
    // With no questions the divisor is zero, and the figures must still read as 0,0 and not as an
    // invalid number.
    EXPECT_EQ(read("txt_Answered_Rows"), "Respondidas: 0 / 0 (0,0%)");
    EXPECT_EQ(read("txt_Answers_Not_Answered"), "0 (0,0 %)");
}

TEST(Context_Line, leaves_out_what_is_not_known_with_its_arrow) {
    const QStringList subjects{"12 meses", "3"};
    // A blank place counts as unknown, whether empty or a single space, and so does an empty
    // subject. The last case holds text that looks like markup: it must come back whole from the
    // plain text, so context_markup has to escape what it is given.
    const std::tuple<QString, QStringList, QString> cases[] = {
        {"Alto del Viento A-07", subjects, "Alto del Viento A-07 --> 12 meses --> 3"},
        {"", subjects, "12 meses --> 3"},
        {" ", subjects, "12 meses --> 3"},
        {"A-07", {"", "3"}, "A-07 --> 3"},
        {"A-07", {}, "A-07"},
        {"", {"", ""}, ""},
        {"<b>A-07</b>", {"3"}, "<b>A-07</b> --> 3"},
    };
    for (const auto& [place, subjects, line] : cases)
        EXPECT_EQ(Markup::to_plain(context_markup(place, subjects)), line) << place.toStdString();
}

TEST_F(Checklist_Closing, a_checklist_whose_turbine_and_wind_farm_are_not_stored_heads_with_its_subjects) {
    open_menu();
    // The rows go after the menu is up and before the checklist opens, so the heading is built
    // without them. The page and the statistics dialog must agree on the shortened line.
    database(App_Config::DB_KEL).Execute("DELETE FROM DO_KEL_machine");
    database(App_Config::DB_KEL).Execute("DELETE FROM DO_KEL_deployment");
    open_checklist(Demo::annual);
    EXPECT_EQ(page().read("txt_Checklist_Deployment_Machine"), "12 meses --> 3");
    picture("place-unknown");
    tap("btn_Statistics");
    EXPECT_EQ(read("txt_Title_Checklist"), "12 meses --> 3");
    picture("statistics-place-unknown");
}

TEST_F(Checklist_Closing, a_job_raised_from_the_checklist_hangs_on_no_row_left_from_an_earlier_visit) {
    add_scene(App_Config::Pending_Job_OT);
    open_checklist(Demo::oil);
    // Stands for a row left over from an earlier visit. Raising a job from the checklist's own
    // menu must reset it, or the new job would be tied to that row.
    Shared::PJ_Row = std::make_shared<DO_CLD_Answer_Row>();
    tap("btn_More");
    tap("btn_New_Pending_Job");
    wait_for_scene(App_Config::Pending_Job_OT);
    EXPECT_EQ(Shared::PJ_Row, nullptr);
    EXPECT_EQ(Shared::Current_Pending_Enum, Shared::Current_Pending::NEW_PJ_CLD);
}

// Leaving for the pending jobs stops the reports, and coming back by To_Previous_Scene keeps them
// stopped. Only after the checklist is closed and opened again from the menu is the flag down.
TEST_F(Checklist_Closing, a_visit_to_the_pending_jobs_keeps_it_open_and_stops_the_progress_reports) {
    add_scene(App_Config::Pending_Jobs_List);
    open_checklist(Demo::oil);
    EXPECT_FALSE(Shared::colour_timer_stopped);
    tap("btn_More");
    picture("more");
    tap("btn_Pending_Jobs");
    wait_for_scene(App_Config::Pending_Jobs_List);
    EXPECT_EQ(Shared::location_Description, "Alto del Viento A-07");
    EXPECT_FALSE(Shared::From_APP_To_Pending_Jobs);

    Navigation::To_Previous_Scene();
    wait_for_scene(CLD_Campos);
    EXPECT_TRUE(Shared::colour_timer_stopped);
    tap("btn_Cerrar_Checklist");
    wait_for_scene(CLD_Menu);
    open_checklist(Demo::oil);
    EXPECT_FALSE(Shared::colour_timer_stopped);
}

} // namespace

TEST_F(Checklist_Closing, the_cloud_follows_the_answers_that_wait_to_be_sent) {
    // Lets a second pass before each look, so that the symbol has had time to follow the stored
    // answers.
    const auto says_unsent = [this] {
        advance(1s);
        return item("img_Cloud_Warning").property("symbol") == "cloud_upload";
    };
    open_checklist(Demo::safety);
    // Sets the starting point: without a clear cloud here, the check after the offline answer
    // could pass because of something older.
    wait_until([&] { return !says_unsent(); }, "a cloud with nothing to send");

    device.set_online(false);
    tap_text("Góndola");
    question(Demo::descender).tap("btn_Quick_Answer");
    EXPECT_TRUE(says_unsent());

    device.set_online(true);
    wait_until([&] { return !says_unsent(); }, "the answer to be sent");
}
