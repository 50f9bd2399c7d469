/*
 * Drives the scene Pending_Job_OT through whole journeys: opened from the job list or from a
 * checklist row, filled in, saved, and then checked against the writes found in the database.
 * Job_Editor holds the path into the scene and the query of those writes, and the fixtures derived
 * from it repeat a journey per language or per kind of save. Tests and program share state through
 * Shared, so a role is set after the checklist is opened and before the editor is. Two of the
 * journeys go offline first, so that the write stays on the device to be inspected.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/rows/material_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "screens/pending_jobs/editor/status_words.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"
#include "support/journey/capture.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/theme.h"

#include <QQuickItem>

namespace {

using App_Config::Pending_Job_OT;
using App_Config::Pending_Jobs_List;

// Has to equal the stored description letter for letter: the first test looks the job up by it
// with an exact comparison, and the rows of the list are tapped through it.
const QString leak = "Fuga de aceite en el latiguillo de retorno";

struct Job_Editor : Checklist_Journey {
    /// The editor of A-07's oil leak, opened from the job list of its checklist.
    void open_leak(const QString& role, const QString& language = App_Config::Language_es_ES) {
        open_checklist(Demo::annual);
        // The sign-in has set the user's own.
        Shared::User_CodigoRol = role;
        // Switched before the list and the editor are opened, so both come up in this language and
        // need no reload.
        LocalizationManager::SetLang(language);
        tap("btn_More");
        tap("btn_Pending_Jobs");
        wait_for_scene(Pending_Jobs_List);
        draw();
        // with_text narrows the page to the row that holds this text; txt_description alone exists
        // once per listed job.
        page().with_text(leak).tap("txt_description");
        wait_for_scene(Pending_Job_OT);
        draw();
    }

    // Reads the table anew at each call, so a test can ask before and after a step and see whether
    // that step stored anything.
    std::vector<Pending_Write_Data> writes() { return write_db().Table<Pending_Write_Data>().ToList(); }
};

// The job's status and its first material are put in the read database before the list is opened,
// so the editor loads them as things already stored. Whether a line can still be changed is told
// by its btn_Plus.
TEST_F(Job_Editor, a_supervisor_adds_materials_to_a_checked_job_whose_own_lines_stay_as_they_are) {
    open_checklist(Demo::annual);
    auto stored = read_db().Table<DO_Pending>().ToList();
    const auto job = std::ranges::find(stored, leak, &DO_Pending::Description);
    // Asserted, not expected: the iterator is dereferenced next, which the end of the list would
    // not allow.
    ASSERT_NE(job, stored.end());
    job->Status = Job_Status::checked;
    read_db().Update(*job);
    DO_Pending_Materials line;
    line.SRMaterialid = "880001";
    // The ticket is what ties the line to the job; the item number below is the text by which its
    // row is found in the editor.
    line.Ticketid = job->Ticketid;
    line.Itemnum = "100011";
    line.Itemqty = "3";
    read_db().InsertOrReplace(line);

    // Comes after open_checklist, whose sign-in would otherwise put the user's own role back.
    Shared::User_CodigoRol = "1";
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    page().with_text(leak).tap("txt_description");
    wait_for_scene(Pending_Job_OT);
    draw();
    ASSERT_TRUE(shows("btn_Add_Material"));
    EXPECT_FALSE(page().with_text("100011").shows("btn_Plus")) << "a line that the job already has";
    tap("btn_Add_Material");
    tap("btn_Master");
    with_text("Bridas de nailon").tap("tgl_Check");
    tap("btn_Save");
    draw();
    EXPECT_TRUE(page().shows_text("Bridas de nailon"));
    EXPECT_TRUE(page().with_text("Bridas de nailon").shows("btn_Plus"));
    // Asked again after the new material is in: the button belongs to the added line and has not
    // spread to the stored one.
    EXPECT_FALSE(page().with_text("100011").shows("btn_Plus"));
    picture("checked-job-new-material");
}

// The parameter is the language code, handed to the program as it is.
class Job_Editor_In : public Job_Editor, public testing::WithParamInterface<QString> {};

// Three refusals or warnings stand between the tap on save and the write: the missing description,
// the notice of a changed status, and the removal that wants a memo. The table is checked to be
// empty along the way, and to hold exactly one write at the end.
TEST_P(Job_Editor_In, a_supervisor_cancels_a_job_after_confirming_the_change_with_a_memo) {
    // The short form names the pictures, as in editor-stored-es, and picks the texts expected
    // below.
    const QString language = GetParam() == App_Config::Language_es_ES ? "es" : "en";
    open_leak("1", GetParam());
    device.set_online(false); // the change stays queued, to be read
    EXPECT_TRUE(read("txt_Add_Pending_Title").endsWith(leak));
    EXPECT_EQ(read("IF_Description"), leak);
    picture("editor-stored-" + language);

    // The option shown starts with its code: "1-Alta" and "1-High" both end up as Reportedpriority
    // "1" in the write.
    page().choose("dd_Reportedpriority", language == "es" ? "1-Alta" : "1-High");
    tap("btn_Add_Material");
    tap("btn_Master");
    with_text(language == "es" ? "Bridas de nailon" : "Nylon cable ties").tap("tgl_Check");
    tap("btn_Save");
    draw();
    EXPECT_TRUE(page().shows_text(language == "es" ? "Bridas de nailon" : "Nylon cable ties"));
    // On a phone the quantity goes under the name: neither is squeezed.
    EXPECT_GE(page().item("IF_Qty").width(), 2 * Theme::touch);
    EXPECT_EQ(page().item("txt_Material_Desc").property("lineCount").toInt(), 1);

    // The status is picked in a step of its own and shows in IF_Status once accepted there; it is
    // not stored until the job itself is saved. The form shows the translated text, while the
    // write holds the code CANCEL.
    tap("btn_Avanzar_Status");
    page().choose("dd_Status_Now", status_text("CANCEL"));
    tap("btn_Aceptar_Status");
    EXPECT_EQ(read("IF_Status"), status_text("CANCEL"));

    // Whatever else has changed, a job without a description is not saved.
    enter("IF_Description", "");
    tap("btn_Add_Pending");
    EXPECT_EQ(read("txt_Feedback_User"), word("txt_Missing_Description"));
    picture("editor-missing-description-" + language);
    EXPECT_TRUE(writes().empty());

    enter("IF_Description", "Fuga de aceite: duplicada");
    tap("btn_Add_Pending");
    // Both warnings use the same text field and the same button, so reading the text is what tells
    // the first from the second.
    EXPECT_EQ(read("txt_Informacion_Warning"), word("txt_Warning_Status_Changed"));
    tap("btn_Aceptar");
    draw();
    EXPECT_EQ(read("txt_Informacion_Warning"), word("txt_Warning_Remove_Pending"));
    // Accepted with the memo still empty: the warning stays open with its error, and the memo is
    // then typed into that same warning.
    tap("btn_Aceptar");
    draw();
    EXPECT_TRUE(page().shows("txt_Memo_Error"));
    EXPECT_TRUE(writes().empty());
    picture("editor-memo-needed-" + language);
    type("IF_Memo", "Duplicada de la 4711");
    tap("btn_Aceptar");
    wait_for_scene(Pending_Jobs_List);

    const auto stored = writes();
    // A failed count has to end the test here, since stored[0] is read in the checks that follow.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mode, Server_Config::Write_Mode::Modify);
    EXPECT_EQ(stored[0].Status, "CANCEL");
    EXPECT_TRUE(stored[0].changes_status());
    EXPECT_EQ(stored[0].Memo, "Duplicada de la 4711");
    EXPECT_EQ(stored[0].Reportedpriority, "1");
    EXPECT_EQ(stored[0].Description, "Fuga de aceite: duplicada");
    // Kept in a variable because the search returns an iterator into it, which is compared with
    // its end afterwards. No quantity was typed for the added material, so it is looked for by
    // "1".
    const auto lines = stored[0].materials();
    const auto added = std::ranges::find_if(lines, [](const Material_Write& line) { return line.itemqty == "1"; });
    EXPECT_NE(added, lines.end());
}

// The new job passes through two places: first Shared::lst_Request_Pending_Jobs_Create, while the
// row is being edited, and then the write table, once the row is accepted. The photo and the link
// between row and job follow it.
TEST_F(Job_Editor, a_red_answer_gets_its_job_from_a_proposed_classification_held_until_the_row_is_accepted) {
    open_checklist(Demo::annual);
    // Offline from the start, so that the writes are still in their tables when they are counted
    // at the end.
    device.set_online(false);
    IH_PopUp_Row_Handler::Create_Row(DAO_CLD_Answer_Row::Select_Row_By_Uid(Demo::oil_leaks).value());
    tap("btn_NoOk");
    tap("btn_New_Pending_Job");
    // The dialog has a button with the same name as the one just tapped in the scene; going
    // through dialog() reaches the second one.
    dialog().wait_for("btn_New_Pending_Job");
    dialog().tap("btn_New_Pending_Job");
    dialog().wait_for_text("111 Fuga de aceite");
    picture("proposed-classifications");
    dialog().tap_text("111 Fuga de aceite");
    wait_for_scene(Pending_Job_OT);
    draw();

    // The form is filled from the classification: its route, priority, duration, a proposed date and its materials.
    EXPECT_FALSE(read("IF_Description").isEmpty());
    EXPECT_NE(read("dd_Reportedpriority"), "");
    // Hours and minutes are joined as text: 0 and 0 give "00", the one result refused here, while
    // 1 and 30 give "130".
    EXPECT_NE(read("IF_Duration_H") + read("IF_Duration_Min"), "00");
    EXPECT_FALSE(read("IF_Target_Date").isEmpty());
    const QStringList quantities = page().read_all("IF_Qty");
    ASSERT_FALSE(quantities.isEmpty());
    // At least one proposed quantity has to be 0, or the save below would have no reason to be
    // refused.
    EXPECT_TRUE(quantities.contains("0"));
    picture("new-job-from-classification");

    // Until each material has a quantity, nothing is saved.
    tap("btn_Add_Pending");
    EXPECT_EQ(read("txt_Feedback_User"), word("txt_Missing_Qty_Material"));
    // Each row is reached through its item number, read by position, because IF_Qty exists once
    // per material. Lines that came with a quantity are overwritten too, which is why each held
    // line is later expected to have "2".
    for (int row = 0; row < quantities.size(); ++row)
        page()
            .inside("slh_Materials")
            .with_text(page().read_all("txt_Material_Itemnum").value(row))
            .enter("IF_Qty", "2");
    // A photo of the leak, held until the job has a key.
    tap("btn_Doc_Adjuntos");
    tap("Btn_New_Row");
    tap("btn_Find");
    pick_file(*this, "racor.jpg", "a photo of the leak");
    tap("btn_Save");
    draw();
    EXPECT_TRUE(page().shows_text("racor"));
    picture("new-job-photo");
    tap("btn_General");
    // The loop below accepts however many warnings the save raises. It checks the scene as well,
    // because the checklist row behind has a btn_Aceptar of its own, and tapping that would accept
    // the row before the held job has been looked at.
    tap("btn_Add_Pending");
    while (page().shows("btn_Aceptar") && scene() == Pending_Job_OT)
        tap("btn_Aceptar");
    wait_for_scene(App_Config::CLD_Campos);
    wait_for("btn_Show_Pending_Jobs");

    // Held with the row: counted there, and nothing stored yet.
    EXPECT_TRUE(read("btn_Show_Pending_Jobs").endsWith("(1)"));
    ASSERT_EQ(Shared::lst_Request_Pending_Jobs_Create.size(), 1u);
    EXPECT_TRUE(writes().empty());
    for (const Material_Write& line : Shared::lst_Request_Pending_Jobs_Create[0].material_List)
        EXPECT_EQ(line.itemqty, "2");
    picture("row-with-its-new-job");

    // Accepting the row is what turns the held job into a stored write, together with its link to
    // the row and the photo's write.
    tap("btn_Aceptar");
    draw();
    const auto stored = writes();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mode, Server_Config::Write_Mode::Create);
    EXPECT_EQ(links_db().Table<DO_Row_Pending_Job_Temporal>().Count(), 1);
    const auto photos = write_db().Table<Attach_Write_Data>().ToList();
    ASSERT_EQ(photos.size(), 1u);
    // The photo was taken before the job had a key; its owner is now the key that the write
    // received.
    EXPECT_EQ(photos[0].Ownerid, stored[0].PK);
}

// With no name generator the cases are numbered: /0 runs in Spanish and /1 in English.
INSTANTIATE_TEST_SUITE_P(, Job_Editor_In, testing::Values(App_Config::Language_es_ES, App_Config::Language_en_US));

} // namespace

namespace {

/// The jobs of Á-01, a turbine of the distributed-generation plant, which Maximo holds under its own organisation.
TEST_F(Job_Editor,
       a_job_of_a_plant_of_its_own_that_the_master_no_longer_describes_shows_its_codes_and_asks_for_unavailability) {
    // Moved before the checklist is opened, because the job list takes its turbine from the open
    // checklist.
    move_to_turbine(Demo::annual, "Á-01");
    open_checklist(Demo::annual);
    Shared::User_CodigoRol = "1";
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    page().with_text("Cambio del retén del eje rápido").tap("txt_description");
    wait_for_scene(Pending_Job_OT);
    draw();
    EXPECT_TRUE(read("IF_Clasification").contains("299"));
    // The job plan has no description left to show, so the field holds the bare code; the
    // classification above is only required to contain its own.
    EXPECT_EQ(read("IF_Jobplan"), "GM-RETIRADA-299");
    for (const char* item : {"990001", "990002", "100011"})
        EXPECT_TRUE(page().shows_text(item)) << item;
    EXPECT_TRUE(shows("dd_Unavailability")) << "outside the wind farms and met masts";
    picture("editor-plant-of-its-own");

    // Closed without saving, which leads back to the list, where the second job is opened from the
    // same turbine.
    tap("btn_Cerrar");
    wait_for_scene(Pending_Jobs_List);
    draw();
    page().with_text("Fuga en el grupo hidráulico").tap("txt_description");
    wait_for_scene(Pending_Job_OT);
    draw();
    EXPECT_EQ(read("IF_Locations2"), "Grupo hidráulico");
    tap("btn_Doc_Adjuntos");
    draw();
    // The order of the documents does not matter, and further ones are allowed.
    EXPECT_THAT(page().read_all("txt_doc_name"), testing::IsSupersetOf({"Esquema.pdf", "Informe.docx"}));
}

/// What a field of one line draws while she is not typing in it: the visible texts inside it, with whether each is cut.
std::vector<std::pair<QString, bool>> drawn_in(const QQuickItem& field) {
    std::vector<std::pair<QString, bool>> drawn;
    // A std::function, because the lambda calls itself by name to go down through the children.
    const std::function<void(const QQuickItem&)> look = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            // QQuickText is the class of a plain label; the input element has another class, so
            // the text under edit is not counted. isVisible is also false beneath a hidden parent,
            // so labels in hidden branches are left out even though the walk enters them.
            if (child->isVisible() && child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
                drawn.emplace_back(child->property("text").toString(), child->property("truncated").toBool());
            look(*child);
        }
    };
    look(field);
    return drawn;
}

TEST_F(Job_Editor, a_long_description_shows_from_its_first_letter_and_ends_in_an_ellipsis_where_it_does_not_fit) {
    const QString brushes = "Escobillas de fase cerca del límite de desgaste";
    open_checklist(Demo::annual);
    Shared::User_CodigoRol = "1";
    tap("btn_More");
    tap("btn_Pending_Jobs");
    wait_for_scene(Pending_Jobs_List);
    draw();
    page().with_text(brushes).tap("txt_description");
    wait_for_scene(Pending_Job_OT);
    draw();
    // As it opens on the stored text, and once she has typed in it and left it.
    for (const QString& text : {brushes, brushes + " del generador"}) {
        if (text != brushes)
            enter("IF_Description", text);
        draw();
        QQuickItem& field = item("IF_Description");
        // The value read is still the full text, however much of it is drawn.
        ASSERT_EQ(read("IF_Description"), text);
        QRectF first;
        // Position 0 is the place before the first letter. Its x turns negative when the field has
        // scrolled to the end of the text and pushed the beginning out to the left.
        QMetaObject::invokeMethod(&field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
        EXPECT_GE(first.x(), 0) << "its first letter lies in the field";
        // What is left for the text between the paddings: a field 300 wide with 12 on each side
        // has room for 276, so a text of 280 does not fit.
        const double room =
            field.width() - field.property("leftPadding").toDouble() - field.property("rightPadding").toDouble();
        const bool fits = field.property("contentWidth").toDouble() <= room;
        if (first_size == phone) {
            // Makes sure that the phone really exercises the elision; on a wider screen the text
            // may fit, and then nothing is asked of it.
            ASSERT_FALSE(fits) << "longer than the phone's field";
            // Exactly one label may be visible, holding the whole text and marked as cut; a second
            // one would mean that two texts are drawn over each other.
            EXPECT_THAT(drawn_in(field), testing::ElementsAre(std::pair(text, true))) << "its start, elided";
        } else if (!fits) {
            EXPECT_THAT(drawn_in(field), testing::ElementsAre(std::pair(text, true)));
        }
    }
    picture("long-description");
}

} // namespace

namespace {

/// A job saved at once, outside the edit of a row, on a disk that refuses one write more at each attempt.
struct Job_Editor_Full_Disk : Job_Editor, testing::WithParamInterface<bool> {
    // True saves a new job, false a change of the stored oil leak.
    bool new_job() const { return GetParam(); }

    void open_editor() {
        if (!new_job()) {
            open_leak("1");
            Shared::From_APP_To_Pending_Jobs = false;
            // The details are the one field changed here. They are compared with
            // Description_Longdescription of the write in the end.
            enter("IF_Details", "Racor apretado, sin fuga");
            return;
        }
        open_checklist(Demo::annual);
        Shared::User_CodigoRol = "1";
        Shared::From_APP_To_Pending_Jobs = false;
        // The scene is opened directly and not through a button, so the kind of job has to be set
        // before it opens.
        Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_CLD;
        open(Pending_Job_OT);
        wait_for_scene(Pending_Job_OT);
        draw();
        // Description, duration, priority and material are all given, so that the refusal met by
        // the save is the disk's and not the form's.
        enter("IF_Description", "Grieta en la carcasa");
        enter("IF_Duration_H", "1");
        page().choose("dd_Reportedpriority", "2-Media");
        page().choose("dd_Reqmat", "2-Sin Material");
        // A photo taken before the first save, held for the job until it has a key.
        DO_Attach_Document_Content photo;
        photo.Document = "carcasa.jpg";
        photo.Documentdata = QByteArray("a photo of the crack").toBase64();
        Shared::lst_Request_Attach_Jobs_Blocked.push_back({photo, ""});
    }

    /// What the form shows that the save takes.
    QStringList typed() { return {read("IF_Description"), read("IF_Details"), read("IF_Duration_H")}; }
};

// The same form is saved again and again without being reopened, each time with room for one more,
// so the refusal moves on through the steps of the save. Anything that a failed attempt leaves
// behind is thus met by the next one. A save that gets through at room 5 has been refused five
// times, at 0 to 4.
TEST_P(Job_Editor_Full_Disk, a_save_that_the_disk_refuses_is_tried_again_from_the_form_and_makes_one_job) {
    open_editor();
    const QStringList shown = typed();
    int room = 0;
    for (;; ++room) {
        // Ends the loop if the save never leaves the scene.
        ASSERT_LT(room, 200) << "the save never got through";
        {
            // The block ends the full disk before anything is drawn or read. The disk is destroyed
            // first, being declared last, so errors raised until then are still captured.
            const Captured_Errors errors;
            const Full_Disk disk(room);
            tap("btn_Add_Pending");
            // The scene is asked first: once the save has gone through, a btn_Aceptar of the scene
            // that follows must not be tapped.
            while (scene() == Pending_Job_OT && page().shows("btn_Aceptar"))
                tap("btn_Aceptar");
        }
        draw();
        if (scene() != Pending_Job_OT)
            break;
        // Refused: the form as it was, saying why, and its save there to be tapped again.
        ASSERT_EQ(read("txt_Feedback_User"), word("txt_Pending_Job_Not_Stored")) << "with room for " << room;
        ASSERT_TRUE(is_enabled("btn_Add_Pending")) << "with room for " << room;
        ASSERT_EQ(typed(), shown) << "with room for " << room;
        // A refused attempt may already have left the job's write, but a second one would mean
        // that the retry had made another job.
        ASSERT_LE(writes().size(), 1u) << "with room for " << room;
        if (room == 0)
            picture(new_job() ? "new-job-disk-full" : "change-disk-full");
    }
    // At least three refusals, so that the disk has failed at more than the first step.
    EXPECT_GT(room, 2);
    const auto stored = writes();
    ASSERT_EQ(stored.size(), 1u) << "after " << room << " refusals";
    EXPECT_EQ(stored[0].mode, new_job() ? Server_Config::Write_Mode::Create : Server_Config::Write_Mode::Modify);
    // Index 0 of the typed texts is the description, index 1 the details; each kind of save is
    // checked on the field that it filled in.
    EXPECT_EQ(new_job() ? stored[0].Description : stored[0].Description_Longdescription,
              shown.value(new_job() ? 0 : 1));
    const auto photos = write_db().Table<Attach_Write_Data>().ToList();
    // One photo despite the retries, and none for the change, which had none held.
    ASSERT_EQ(photos.size(), new_job() ? 1u : 0u);
    if (new_job())
        EXPECT_EQ(photos[0].Ownerid, stored[0].PK);
    // Nothing is left held that a later job could pick up.
    EXPECT_TRUE(Shared::lst_Request_Attach_Jobs_Blocked.empty());
}

// The generator names the cases new_job and change_of_a_job instead of numbering them.
INSTANTIATE_TEST_SUITE_P(, Job_Editor_Full_Disk, testing::Bool(),
                         [](const auto& info) { return info.param ? "new_job" : "change_of_a_job"; });

} // namespace
