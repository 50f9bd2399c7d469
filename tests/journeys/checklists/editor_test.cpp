/*
 * Exercises the pop-up that edits one checklist answer: which values it accepts, what it asks
 * before losing something, and when rows and photos are really stored. Each test starts with the
 * annual checklist open and puts the editor over it, mostly by handing it the stored row. Until
 * the accept button goes through, changes live in the editor alone, so the tests compare its
 * fields with the stored row and photos before and after. Dependent questions show their parent's
 * answer, hence the parent is accepted first. A second fixture replaces the pending-job pop-up
 * with a counter that the test controls.
 */
#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"
#include "screens/checklists/editor/classification/gh_cld_question_row_classification.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/full_disk.h"
#include "support/journey/capture.h"
#include "support/journey/dialog_mark.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/theme.h"

namespace {

using testing::ElementsAre;

struct Editor : Checklist_Journey {
    void SetUp() override { open_checklist(Demo::annual); }

    // Reads the row from the database at each call, so a second edit of a question starts from
    // what the previous accept stored.
    void edit(const QString& uid) { IH_PopUp_Row_Handler::Create_Row(stored_row(uid)); }
    Screen_Area first() { return inside("first"); }
    Screen_Area second() { return inside("second"); }

    // Succeeds only if no pop-up is left. A warning or a question over the editor would keep the
    // count above zero and fail the wait.
    void accept() {
        tap("btn_Aceptar");
        wait_until([this] { return pop_up_count() == 0; }, "the editor to close");
    }
    // Presses accept, checks the message and its warning mark, then dismisses it. The editor stays
    // open underneath, so the caller can go on correcting the same answer.
    void expect_refusal(const QString& message) {
        tap("btn_Aceptar");
        wait_for_text(message);
        EXPECT_EQ(top_dialog_mark(), "warning") << message.toStdString();
        tap("accept_Button");
    }
    void answer_question(const QString& question, bool yes) {
        wait_for_text(word(question));
        tap(yes ? "accept_Button" : "cancel_Button");
    }

    void choose_value(const QString& value) {
        first().tap("btn_Dd");
        tap_text(value);
    }
    /// In the attachment dialog.
    void attach_photo(const QString& name) {
        // Expects the attachment dialog to be open already: callers tap img_Camera first, and
        // btn_Attach as well when the question has photos. The name is given without extension and
        // is stored with one, "pica" as "pica.jpg".
        tap("btn_Camera");
        take_photo(*this);
        wait_for("img_Muestra");
        enter("IF_Doc_Name", name);
        tap("btn_Save");
    }

    /// Both answers and the comment, as stored.
    static QString stored(const QString& uid) {
        // Empty fields leave only spaces, which simplified() folds away. A single measurement
        // reads as "3.14 green", a double one as "1.9 red 2.8 yellow" and an unanswered row as an
        // empty string.
        const DO_CLD_Answer_Row row = stored_row(uid);
        return QStringList{row.Answer_value_1, row.Answer_category_1, row.Answer_value_2, row.Answer_category_2,
                           row.Answer_comment}
            .join(' ')
            .simplified();
    }
    static QStringList stored_photos(const QString& uid) {
        QStringList names;
        // Lists the enabled photos alone, so a removed photo drops out here even while its row
        // still waits to be sent.
        for (const auto& photo : DAO_CLD_Answer_Row_Photo::enabled_photos_of(uid))
            names << photo.Answer_row_photo_name;
        return names;
    }
};

TEST_F(Editor, each_kind_of_question_is_answered) {
    tap_text("Torre y cimentación");
    inside("cell " + Demo::pedestal).tap("btn_Respuesta");
    // A check has no colour until one of its buttons is pressed, so accepting straight away is
    // refused.
    expect_refusal(word("txt_Color_Obligatorio"));
    tap("btn_Corregido");
    type("if_Comentarios", "Grieta sellada");
    picture("check");
    accept();
    EXPECT_EQ(stored(Demo::pedestal), "Corregido yellow Grieta sellada");
    EXPECT_EQ(inside("cell " + Demo::pedestal).item("img_Dot_1").property("color"), Theme::answer_yellow);
    EXPECT_EQ(inside("cell " + Demo::annual.group("1")).read("txt_Yellow"), "1");
    wait_for_text("4,8 %");

    edit(Demo::earthing);
    // Two commas make no number. The message comes up at once, and the accept that follows is
    // refused for lack of a colour, since there is no value to judge.
    first().enter("if_Form", "3,1,5");
    wait_for_text(word("txt_Message_NumberMandatory_Popup"));
    tap("accept_Button");
    expect_refusal(word("txt_Color_Obligatorio"));
    // Typed with a decimal comma and more digits than the question keeps: 3,14159 is stored as
    // 3.14, with a point and two decimals.
    first().type("if_Form", "3,14159");
    accept();
    EXPECT_EQ(stored(Demo::earthing), "3.14 green");

    // The bolt size has to be accepted before the torque is edited, because the torque's editor
    // shows the stored M36 as its parent value.
    edit(Demo::bolt_size);
    choose_value("M36");
    picture("list");
    accept();
    EXPECT_EQ(stored(Demo::bolt_size), "M36 green");

    edit(Demo::bolt_torque);
    first().enter("if_Form", "1700");
    // The first torque, 1700, is red and so calls for a second. The good second value is stored as
    // yellow, not green: it marks a correction.
    second().enter("if_Form", "2800");
    EXPECT_EQ(read("txt_Parent_Value"), "M36");
    picture("table");
    accept();
    EXPECT_EQ(stored(Demo::bolt_torque), "1700 red 2800 yellow");

    edit(Demo::brake_disc);
    tap("btn_NoOk");
    type("if_Comentarios", "Surcos en la cara interior");
    accept();
    edit(Demo::disc_thickness);
    // This question keeps one decimal, and the half goes down: 28.25 is stored as 28.2.
    first().enter("if_Form", "28.25");
    EXPECT_EQ(read("txt_Parent_Comment"), "Surcos en la cara interior");
    picture("dependant");
    accept();
    EXPECT_EQ(stored(Demo::disc_thickness), "28.2 green");

    edit(Demo::grease_batch);
    first().enter("if_Alphanumeric_Value", "Lote 2291-B de grasa de litio, bidón abierto en marzo");
    picture("text");
    // Emptying the field doesn't erase the answer: the earlier text comes back and is what gets
    // stored. The date field further down behaves the same way.
    first().enter("if_Alphanumeric_Value", "");
    accept();
    EXPECT_EQ(stored(Demo::grease_batch), "Lote 2291-B de grasa de litio, bidón abierto en marzo green");

    edit(Demo::oil_change);
    first().tap("btn_Date");
    tap("date 12");
    tap("btn_Accept_Date");
    first().enter("if_Date", "");
    // The day is read back from the field because its month and year come from the calendar. The
    // check below only fixes that it is still the 12th after the field was emptied.
    const QString day = first().read("if_Date");
    picture("date");
    accept();
    EXPECT_TRUE(day.startsWith("12/"));
    EXPECT_EQ(stored(Demo::oil_change), day + " green");

    edit(Demo::pump_serial);
    tap("btn_Scan");
    scan_qr(*this, Demo::pump_code);
    // The second scan disagrees with the first. The serial field keeps the first code, while the
    // row turns red and BL-0000 is stored after the colour.
    tap("btn_Scan");
    scan_qr(*this, "BL-0000"); // nothing stored, and no comment: no question
    EXPECT_EQ(read("IF_Serial_Number"), Demo::pump_code);
    picture("scan");
    accept();
    EXPECT_THAT(stored(Demo::pump_serial).toStdString(), testing::EndsWith("red BL-0000"));

    edit(Demo::alignment);
    first().tap("btn_NA");
    accept();
    EXPECT_EQ(stored(Demo::alignment), "N/A white");
}

// Two editors overlap here: an unsaved answer, and a refused job opened from its notice on top of
// it. Closing the job without accepting must drop its correction, keep the conflict listed and
// return to the answer with its comment intact.
TEST_F(Editor, a_refusal_opened_from_its_notice_and_left_uncorrected_leaves_the_row_being_edited_as_she_left_it) {
    tap_text("Torre y cimentación");
    inside("cell " + Demo::pedestal).tap("btn_Respuesta");
    tap("btn_Corregido");
    type("if_Comentarios", "Grieta sellada");

    // Set before the request goes out, and for one request only, so just this write is refused.
    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                      Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
    DO_Pending brushes = DAO_Pending::Get_Pending_By_Ticketid("1006").value();
    brushes.Description = "Escobillas cambiadas";
    brushes.Reqmat = "2";
    Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key().toLower(), brushes, {}, "n");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
    tap("btn_Resolve_Now");
    wait_until([this] { return read("IF_Description") == "Escobillas cambiadas"; }, "the refused job");
    enter("IF_Description", "Escobillas de fase cambiadas");
    tap("btn_Cerrar");
    draw();

    EXPECT_EQ(scene(), App_Config::CLD_Campos);
    EXPECT_EQ(read("if_Comentarios"), "Grieta sellada");
    const auto refused = DAO_Write_Saved_Data::Get_Pending_Conflicts();
    ASSERT_EQ(refused.size(), 1u);
    // The conflict still holds the description that was sent, not the "Escobillas de fase
    // cambiadas" typed afterwards.
    EXPECT_EQ(refused[0].Description, "Escobillas cambiadas");
    accept();
    EXPECT_EQ(stored(Demo::pedestal), "Corregido yellow Grieta sellada");
}

TEST_F(Editor, a_number_out_of_range_is_refused_until_it_has_its_comment_and_photo) {
    DO_CLD_Answer_Row demanding = stored_row(Demo::earthing);
    demanding.Mandatory_comment_data = demanding.Mandatory_photo_data = Sample::mandatory_for("red");
    DAO_CLD_Answer_Row::store(demanding);
    // SetUp has opened the checklist already, so the scene is opened again to load the row with
    // its new demands.
    open(App_Config::CLD_Campos);

    tap_text("Torre y cimentación");
    inside("cell " + Demo::earthing).tap("btn_Quick_Answer");
    type("if_Value", "14.5");
    tap("btn_Accept");
    // The quick answer can't store 14.5, since red demands a comment and a photo here. It opens
    // the full editor instead, with the value carried over and shown with a comma.
    EXPECT_EQ(first().read("if_Form"), "14,5");

    expect_refusal(word("txt_Message_Comentario_Foto_Popup"));
    EXPECT_EQ(read("txt_Comment_Needed"), "Esta respuesta necesita un comentario.");
    EXPECT_EQ(read("txt_Photo_Needed"), "Esta respuesta necesita al menos una foto.");
    picture("lacking");
    type("if_Comentarios", "Pica corroída");
    EXPECT_FALSE(shows("txt_Comment_Needed"));
    expect_refusal(word("txt_Message_PhotoMandatory_Popup"));
    EXPECT_TRUE(shows("txt_Photo_Needed"));
    // Two refusals so far, and nothing has been written. The comment's notice went as soon as
    // there was text, while the photo's stays until one is attached.
    EXPECT_EQ(stored(Demo::earthing), "");

    tap("img_Camera");
    attach_photo("pica");
    EXPECT_EQ(read("txt_Photos_Count"), "1");
    EXPECT_FALSE(shows("txt_Photo_Needed"));
    picture("complete");
    accept();
    EXPECT_EQ(stored(Demo::earthing), "14.5 red Pica corroída");
    EXPECT_TRUE(stored_row(Demo::earthing).IsCompleted);

    drain();
    EXPECT_EQ(backend.row("checklist_rows", "answer_row_uid", Demo::earthing.toStdString())["answer_value_1"], "14.5");
    EXPECT_EQ(backend.rows("checklist_photos").back()["answer_row_photo_name"], "pica.jpg");
}

// 1.9 is red, so a second measurement appears and is required. With both stored, changing the
// first to 3.0, which is green, would lose the second, and so the editor asks. "No" puts back 1,9
// and 2,8; "yes" hides the second field and stores 3.0 alone.
TEST_F(Editor, a_wrong_first_measurement_needs_a_second_and_a_refused_change_leaves_both) {
    edit(Demo::oil_pressure);
    EXPECT_FALSE(shows("second"));
    first().enter("if_Form", "1.9");
    expect_refusal(word("txt_Color_Obligatorio"));
    second().enter("if_Form", "2.8");
    picture("double");
    accept();
    EXPECT_EQ(stored(Demo::oil_pressure), "1.9 red 2.8 yellow");

    edit(Demo::oil_pressure);
    first().enter("if_Form", "3.0");
    // The accept handler runs while the question is still open. It must store nothing and leave
    // the question up, otherwise the tap that ends the edit would also settle it.
    IH_PopUp_Row_Handler::Instance()->btn_Aceptar_OnClick(); // as when that very tap has ended the edit
    answer_question("txt_Message_ChangeColor_Answer", false);
    EXPECT_EQ(first().read("if_Form"), "1,9");
    EXPECT_EQ(second().read("if_Form"), "2,8");
    accept();
    EXPECT_EQ(stored(Demo::oil_pressure), "1.9 red 2.8 yellow");

    edit(Demo::oil_pressure);
    first().enter("if_Form", "3.0");
    answer_question("txt_Message_ChangeColor_Answer", true);
    EXPECT_FALSE(shows("second"));
    accept();
    EXPECT_EQ(stored(Demo::oil_pressure), "3.0 green");
}

TEST_F(Editor, a_change_of_colour_asks_only_when_it_loses_a_stored_answer_or_her_comment) {
    // Nothing stored and nothing written: the colour of this edit changes, and one "Aceptar" stores it.
    edit(Demo::oil_pressure);
    first().enter("if_Form", "1.9");
    first().enter("if_Form", "3.0");
    // The one pop-up is the editor itself. Going from red to green with no stored answer and no
    // comment loses nothing, so no question may be added.
    EXPECT_EQ(pop_up_count(), 1) << "no question over the editor";
    accept();
    EXPECT_EQ(stored(Demo::oil_pressure), "3.0 green");

    // Her comment would go with it.
    edit(Demo::earthing);
    first().enter("if_Form", "30");
    type("if_Comentarios", "Pica corroída");
    first().enter("if_Form", "5");
    // 30 is red and 5 is green. Declining restores the 30 along with its colour, so the comment
    // still belongs to the answer that is stored next.
    answer_question("txt_Message_ChangeColor_Popup", false);
    EXPECT_EQ(read("if_Comentarios"), "Pica corroída");
    accept();
    EXPECT_EQ(stored(Demo::earthing), "30 red Pica corroída");

    // And so would the stored answer, now that there is one: with no comment to lose, the question names none.
    edit(Demo::earthing);
    type("if_Comentarios", "");
    first().enter("if_Form", "5");
    answer_question("txt_Message_ChangeColor_Answer", true);
    accept();
    EXPECT_EQ(stored(Demo::earthing), "5 green");
}

TEST_F(Editor, photos_are_listed_and_removed_and_nothing_counts_until_it_is_accepted) {
    edit(Demo::slip_rings);
    tap("btn_NoOk");
    tap("img_Camera");
    attach_photo("anillo");
    tap("img_Camera");
    // The question already has a photo, so the camera button leads to the list, and adding one
    // more takes this extra tap.
    tap("btn_Attach");
    attach_photo("escobilla");
    accept();

    edit(Demo::slip_rings);
    tap("img_Camera");
    picture("photos");
    type("IF_Photo_Name", "esc");
    // Text that isn't a date must not filter anything out: the name filter alone decides. The
    // photo left is still numbered 2, its place in the full list.
    enter("IF_Photo_Date", "no date");
    EXPECT_THAT(read_all("txt_PhotoID"), ElementsAre("2"));
    tap("btn_Delete");
    type("IF_Photo_Name", "");
    EXPECT_THAT(read_all("txt_Photo_Name"), ElementsAre("anillo.jpg"));
    tap("btn_Close");
    EXPECT_EQ(read("txt_Photos_Count"), "1");
    tap("btn_Cancelar");
    // Deleting lowered the count in the editor to 1, but the edit was cancelled, so both photos
    // are still stored.
    EXPECT_THAT(stored_photos(Demo::slip_rings), ElementsAre("anillo.jpg", "escobilla.jpg"));

    // Sends the uploads first and then goes offline. The two rows pending at the end are thus the
    // removals, which must wait for the server although the photos no longer show.
    drain();
    device.set_online(false);
    edit(Demo::slip_rings);
    tap("btn_NA");
    // N/A loses two things, the stored red answer and its photos, and each has its own question,
    // asked in this order.
    answer_question("txt_Message_ChangeColor_Answer", true);
    answer_question("txt_Message_Change_Photos", true);
    accept();
    EXPECT_THAT(stored_photos(Demo::slip_rings), testing::IsEmpty());
    EXPECT_EQ(DAO_CLD_Answer_Row_Photo::Select_Photos_Pending().size(), 2);
}

TEST_F(Editor, photos_are_found_by_the_day_they_were_taken_in_either_language) {
    edit(Demo::slip_rings);
    tap("btn_NoOk");
    tap("img_Camera");
    attach_photo("anillo"); // on the 10th of March
    accept();

    // The same three days written in the order of each language: day first in Spanish, month first
    // in English. The next day must find nothing, and 30 February must bring up the notice for an
    // impossible date.
    for (const auto [language, that_day, next_day, no_such_day] :
         {std::tuple{"es_ES", "10/03/2026", "11/03/2026", "30/02/2026"},
          {"en_US", "03/10/2026", "03/11/2026", "02/30/2026"}}) {
        SCOPED_TRACE(language);
        LocalizationManager::SetLang(language);
        // The texts on screen were made in the previous language, so the scene is loaded again
        // before the editor opens.
        Navigation::Reload_Scene(); // in the language's words
        draw();
        edit(Demo::slip_rings);
        tap("img_Camera");
        enter("IF_Photo_Date", next_day);
        EXPECT_THAT(read_all("txt_Photo_Name"), testing::IsEmpty());
        enter("IF_Photo_Date", no_such_day);
        EXPECT_TRUE(shows_text(word("txt_Filter_No_Such_Date")));
        picture(QString("photos-no-such-date-") + language);
        enter("IF_Photo_Date", that_day);
        EXPECT_THAT(read_all("txt_Photo_Name"), ElementsAre("anillo.jpg"));
        EXPECT_THAT(read_all("txt_Photo_Date"), ElementsAre(QString(that_day) + " 10:00:01")); // taken at 09:00 UTC
        picture(QString("photos-") + language);
        tap("btn_Close");
        tap("btn_Cancelar");
    }
    // The language is shared state, so it is put back for the tests that follow.
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Editor, what_a_full_disk_refuses_stays_in_the_editor_and_nothing_of_it_is_stored) {
    // Earlier work is sent and the device taken offline, so that sending doesn't mix its own
    // writes with those of the accept.
    drain();
    device.set_online(false);
    edit(Demo::slip_rings);
    tap("btn_NoOk");
    tap("img_Camera");
    attach_photo("anillo");

    // The disk fills up at ever later writes, until there is room for all of them.
    int room = 0;
    // Each round allows three more writes than the last, so the failure falls at a later point of
    // the save: 0, 3, 6 and so on until accepting closes the editor. After each failure neither
    // the answer nor the photo may be stored, while the editor keeps its photo for the next try.
    // That holds only if the whole save succeeds or fails as one.
    for (;; room += 3) {
        const Captured_Errors errors;
        const Full_Disk disk(room);
        tap("btn_Aceptar");
        if (pop_up_count() == 0)
            break;
        wait_for_text(word("txt_Answer_Not_Correct"));
        EXPECT_EQ(top_dialog_mark(), "error_outline");
        tap("accept_Button");
        ASSERT_EQ(stored(Demo::slip_rings), "");
        ASSERT_THAT(stored_photos(Demo::slip_rings), testing::IsEmpty());
        ASSERT_EQ(read("txt_Photos_Count"), "1");
    }
    // Proves that the first round did fail. Had the save gone through with no room, the loop would
    // have ended without checking a single refusal.
    EXPECT_GT(room, 0);
    EXPECT_EQ(stored(Demo::slip_rings), "NO OK red");
    EXPECT_TRUE(DAO_CLD_Answer_Row_Photo::Is_Answer_Row_Photo_By_Answer_Row_Uid(Demo::slip_rings));
}

TEST_F(Editor, the_pictures_documents_and_classifications_of_a_question_open) {
    edit(Demo::blade_seals);
    tap("go_btn_ImageMiniature");
    wait_for("img_Answer");
    EXPECT_EQ(read_all("img_Answer").size(), 2);
    picture("pictures");
    tap("img_Answer");
    wait_for("img_Form");
    close_pop_ups();

    edit(Demo::lifeline);
    picture("document");
    tap("btn_Repository");
    // Opening the document ends in the notice that it can't be loaded, and that notice is what is
    // checked here.
    wait_for_text(word("txt_No_Cargar_Documento"));
    close_pop_ups();

    GH_CLD_Question_Row_Classification::Open_CLD_Question_Row_Classification(stored_row(Demo::oil_leaks));
    wait_for("txt_Classification");
    EXPECT_EQ(read_all("txt_Classification").size(), 2);
    picture("classifications");
}

/// With a pending-job pop-up that only counts.
struct Editor_With_Jobs : Editor {
    // Installed in the constructor because googletest runs SetUp after it, and Editor's SetUp
    // already opens the checklist. The counter reads jobs through this at each call, so a test can
    // change the number while the editor is open.
    Editor_With_Jobs() {
        install([this](Modules& modules) {
            modules.add(Pending_Jobs_Pop_Up{[](bool, Shared::from_Where, const std::function<void()>&) {},
                                            [this] { return jobs; }});
        });
    }

    int jobs = 0;
};

TEST_F(Editor_With_Jobs, a_mandatory_job_is_waited_for_and_the_edit_outlives_a_visit_to_it) {
    edit(Demo::oil_leaks);
    tap("btn_NoOk");
    EXPECT_FALSE(is_enabled("btn_Show_Pending_Jobs"));
    // The red answer demands a job and none exists yet, so accepting is refused and the button
    // that shows the jobs is disabled.
    expect_refusal(word("txt_Trabajo_Pendiente_Obligatorio"));

    tap("btn_New_Pending_Job");
    // The replaced pop-up creates nothing, so the test raises the count and tells the editor to
    // read it again.
    jobs = 1;
    IH_PopUp_Row_Handler::Instance()->Update_Pending_Job_Counter();
    type("if_Comentarios", "Gotea el racor");
    tap("img_Camera");
    attach_photo("racor");
    tap("btn_Show_Pending_Jobs");

    // Plays the return from the jobs screen: with this flag up, opening the checklist brings the
    // editor back with its colour, comment and photo. The flag must be down afterwards, or a later
    // opening would count as a return too.
    Shared::From_Pending_Jobs = true;
    open(App_Config::CLD_Campos);
    wait_for("btn_Aceptar");
    picture("job");
    accept();
    EXPECT_EQ(stored(Demo::oil_leaks), "NO OK red Gotea el racor");
    EXPECT_THAT(stored_photos(Demo::oil_leaks), ElementsAre("racor.jpg"));
    EXPECT_FALSE(Shared::From_Pending_Jobs);
    EXPECT_TRUE(stored_row(Demo::oil_leaks).Is_Pending_Job_Created);
}

TEST_F(Editor_With_Jobs, cancelling_drops_what_was_done_to_the_jobs) {
    DO_Row_Pending_Job link;
    link.row_pending_jobs_uid = link.ticket_Uid = "77";
    link.row_Uid = Demo::oil_leaks;
    link.pending_Cancel = true;
    edit(Demo::oil_leaks);
    // Inserted once the editor is open, like a change made during the edit. The link is already
    // marked as cancelled, and its ticket 77 is also on the list of jobs to cancel.
    links_db().Insert(link);
    Shared::lst_Jobs_To_Cancel.emplace_back().ticketuid = link.ticket_Uid;
    Shared::lst_Request_Pending_Jobs_Create.push_back({.PK = "new", .job = {}});

    tap("btn_Cancelar");
    EXPECT_TRUE(Shared::lst_Request_Pending_Jobs_Create.empty());
    // The link must still exist, since value() needs a row. Cancelling the edit only takes the
    // mark off, and it empties the list of jobs to create.
    EXPECT_FALSE(
        links_db()
            .First<DO_Row_Pending_Job>("SELECT * FROM DO_Row_Pending_Job WHERE ticket_Uid = ?", link.ticket_Uid)
            .value()
            .pending_Cancel);
}

} // namespace
