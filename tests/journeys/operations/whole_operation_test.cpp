/*
 * Takes one lock-out report from the home screen to the server and finally off the device, mostly
 * by tapping as a user would, and checks the device's tables, the printed labels and the test
 * backend. Whole_Operation holds the small steps, and play() runs them in a fixed order, because
 * each stage builds on what the one before left in Shared and in the databases. The journey starts
 * offline and gets a signal at the third step, so it covers both the queueing of the writes and
 * their sending. Both tests run the same play(), in two languages, so expected texts come from
 * word() or are chosen by language.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "journeys/label_print/label_files.h"
#include "journeys/operations/lock_out_moves.h"
#include "modules/operations/open_report.h"
#include "modules/operations/printer/file_access.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "platform/files.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/sh_oc_epi.h"
#include "screens/operations/information/sh_oc_information.h"
#include "screens/operations/print/printer.h"
#include "screens/operations/steps/pop_up_handler_photo.h"
#include "support/device/stand_in_printer.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"
#include "ui/scenes/navigation.h"
#include "ui/viewers/pdf_document.h"

#include <QDir>
#include <QUrl>

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

namespace {

// Data, not an interface text, so it is the same in both languages. It picks the template at the
// start and the unfinished report when she comes back.
const QString lock_out = "Consignación de media tensión";
// The angle brackets and the ampersand test two paths: the check stored on the server must hold
// the text exactly as typed, while the mail must carry these characters escaped as HTML.
const QString justification_text = "Arnés <puesto> bajo la chaqueta & el chaleco";
const QString not_done_comment = "Falta la tarjeta de consignación <roja>";
const QString job_description = "Reponer las tarjetas de consignación del armario de media tensión";
// The attachment that reaches the server is decoded at the end and must still measure 320 by 240,
// so the way there may not resize it.
const QSize job_photo_size(320, 240);

/// Lucía, a pilot of the detector, takes a medium-voltage lock-out from home to its end through every scene of the
/// application: the menu, the form, the check of her equipment by the device's own detector, the steps and the
/// label's printer, first without a signal, then with one.
struct Whole_Operation : Field_Journey {
    Whole_Operation() {
        reach_home();
        // Home has to be reached first, since the person read here must already exist. The record
        // is copied, changed and handed back to the DAO.
        DO_User person = *DAO_User::Instance().User_Qod();
        person.piloto = "2";
        DAO_User::Instance().set_User_Qod(person);
    }

    // The menu opens with its filter on top, hence the wait for the filter's button. Callers have
    // to close the pop-ups before they can tap anything in the list below.
    void open_menu() {
        tap("btn_OC");
        wait_for_scene(App_Config::OC_Menu);
        wait_for("btn_Accept_Filters");
    }

    // Gathers the object names of the controls marked invalid, in a fixed order: farm and turbine,
    // then operator and supervisor, then the two inputs. ElementsAre relies on that order. The
    // date is examined too, so its absence from the expected list proves that it is not marked.
    static QStringList marked() {
        SH_OC_Information& form = *SH_OC_Information::Instance();
        QStringList names;
        for (const char* level : {"Btn_Parque", "Btn_Maquina"})
            if (form.structure.findChild<Button*>(level)->invalid())
                names << level;
        const GH_OC_Information& fields = form.gh_oc_information;
        for (const Button* button : {&fields.if_OC_Operator, &fields.if_OC_Supervisor})
            if (button->invalid())
                names << button->objectName();
        for (const Input* field : {&fields.if_OC_Work_Order, &fields.if_OC_Accomplishment_Date})
            if (field->invalid())
                names << field->objectName();
        return names;
    }

    // The farm goes first, found by the deployment_uid that it shares with the first machine. The
    // job check at the end reads the same first row of "machines" again, so both places must keep
    // to the same turbine.
    void choose_first_turbine() {
        const json machine = backend.rows("machines")[0];
        for (const json& farm : backend.rows("deployments"))
            if (farm["deployment_uid"] == machine["deployment_uid"]) {
                tap("Btn_Parque");
                tap_text(farm["deployment_txt"].get<QString>());
            }
        tap("Btn_Maquina");
        tap_text(machine["machine_txt"].get<QString>());
    }

    static SH_OC_Epi& equipment() { return *SH_OC_Epi::Instance(); }
    static QStringList listed() { return Lock_Out_Moves::listed_items(); }
    // Gives the detection status of the first row with this description. Without such a row it
    // gives -1, which differs from the expected 1 and 2, so an item that is not listed fails the
    // check.
    static int status_of(const QString& description) {
        for (const auto& row : equipment().rows())
            if (row->epi_description == description)
                return row->detection_Status;
        return -1;
    }
    // The justification pop-up must be open, because the search result is dereferenced at once.
    static QStringList missing_listed() {
        QStringList names;
        for (const VDO_MissingEpi& missing : find_in_scene<GH_PopUp_Justification>()->MissingEpis())
            names << missing.text;
        return names;
    }

    /// The photo of the equipment and the device's own detector on it.
    void photograph_equipment() { Lock_Out_Moves::photograph_equipment(*this); }

    // The short way through the check, used on her return, when the refusals have already been
    // tested. The list must have finished loading before the call: listed() is read once, as the
    // loop starts, and items that came later would stay unticked.
    void check_equipment_and_justify() {
        for (const QString& name : listed())
            tap_text(name);
        Lock_Out_Moves::photograph_ticked_equipment(*this);
        Lock_Out_Moves::justify(*this, word("txt_Justification_Type_Not_Detected"), justification_text);
        wait_for_scene(App_Config::OC_Pasos);
    }

    QString report() const { return Shared::Actual_Report_Header->report_header_uid; }
    // Reads the stored header anew at each call, so a wait_until on it notices a change such as
    // OFFLINE to CORRECT. The report must exist, as the result is dereferenced; the last check,
    // after the deletion, therefore queries the DAO directly.
    DO_OC_Report_Header header() const { return *DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report()); }
    Report_Rows steps() const { return DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report()); }
    QString counter() { return Lock_Out_Moves::step_counter(*this); }
    void next() {
        tap("btn_OC_Next");
        advance(200ms);
    }
    void photograph_step() { Lock_Out_Moves::photograph_step(*this); }
    void do_step_with_photo() { Lock_Out_Moves::do_step_with_photo(*this); }

    /// Pictures of this journey, apart from those of each scene's own.
    void shot(const QString& what) {
        // Both tests take the same pictures, so the prefix keeps them apart: "form" becomes
        // whole-form in one run and whole-english-form in the other.
        picture((LocalizationManager::GetLang() == u"en_US" ? "whole-english-" : "whole-") + what);
    }

    void play();

    // Initialised after the Field_Journey base, which owns the device, and before the
    // constructor's body runs, so the ports are requested before home is reached.
    Stand_In_Printer& printer = device.printer_ports();
};

// The ASSERT macros need a function that returns void, and a failed one leaves play() alone: the
// calling test carries on, so in_english still puts the language back.
void Whole_Operation::play() {
    device.set_online(false);

    // Home opens the templates with their filter over them.
    open_menu();
    shot("filter-at-entry");
    close_pop_ups();
    draw();
    shot("templates");

    // A template whose pictures are still in the cloud cannot be opened; the download manager is offered.
    tap_text(lock_out);
    EXPECT_EQ(read("title"), "ERROR");
    EXPECT_EQ(read("message"),
              word("txt_Inst_No_Descargada").arg(word("txt_Menu_Transfers"), word("txt_Downloads_Of_Templates")));
    shot("not-downloaded");
    tap("accept_Button");
    wait_for("btn_Descargar_Seleccion");
    shot("download-manager");
    close_pop_ups();

    // As if the download manager had brought the pictures and the document, a while ago under a signal.
    for (const char* table : {"DO_OC_Loto_Tool", "DO_OC_Template_Row", "DO_OC_Report_Row", "DO_OC_Report_Row_Photo"})
        operations_db().Execute(QString("UPDATE %1 SET repository_status = 3").arg(table));
    // Written straight into the tables, because the device is offline here and could not download
    // anything. The menu is then left through home and entered again, so that it opens on the
    // changed data.
    database(App_Config::DB_KEL).Execute("UPDATE DO_KEL_repository SET Repository_Status = 3");
    open(App_Config::BV_Home);
    open_menu();
    close_pop_ups();
    draw();
    tap_text(lock_out);
    wait_for_scene(App_Config::OC_Information);
    EXPECT_EQ(Shared::Template_Header_Selected.template_header_name, lock_out);
    shot("form");

    // An incomplete form marks in red what it lacks.
    const auto reports_before = DAO_OC_Report_Header::Select_Report_Headers().size();
    tap("btn_Init");
    wait_until([] { return SH_OC_Information::Instance()->gh_oc_information.txt_OC_Error.visible(); },
               "the form refused");
    EXPECT_THAT(marked(),
                ElementsAre("Btn_Parque", "Btn_Maquina", "if_OC_Operator", "if_OC_Supervisor", "if_OC_Work_Order"));
    shot("incomplete");

    choose_first_turbine();
    tap("if_OC_Operator");
    dialog().type("if_Code", "lferrer");
    dialog().tap_text("LFERRER");
    tap("if_OC_Supervisor");
    dialog().type("if_Code", "enavarro");
    dialog().tap_text("ENAVARRO");
    // Seven digits are typed, but the mails are searched for 0004200001, the same number filled up
    // with zeros to ten digits. The job's work order is compared as an integer for the same
    // reason.
    type("if_OC_Work_Order", "4200001");
    type("if_OC_Explanation", "Cambio del transformador <T1> & celda");
    shot("complete");
    tap("btn_Init");
    wait_for_scene(App_Config::OC_Epis);
    ASSERT_TRUE(Shared::Actual_Report_Header);
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Headers().size(), reports_before + 1);
    // Without a signal the work order cannot be confirmed, so the report starts as OFFLINE. The
    // wait after the signal returns expects CORRECT.
    EXPECT_EQ(header().validation_state, "OFFLINE");
    wait_until([] { return !equipment().is_loading(); }, "the equipment listed");
    shot("equipment");

    // An unticked item is refused.
    const QStringList items = listed();
    for (const QString& name : items.mid(0, items.size() - 1))
        tap_text(name);
    tap("btn_Continue");
    EXPECT_EQ(dialog().read("message"), word("txt_SelectableEpisError"));
    shot("unticked");
    dialog().tap("accept_Button");
    tap_text(items.last());

    // The device's own detector on the test model finds the helmet and the gloves, and lists the harness.
    tap("btn_Continue");
    EXPECT_EQ(dialog().read("message"), word("txt_Photo_Popup_EPI"));
    dialog().tap("accept_Button");
    photograph_equipment();
    EXPECT_EQ(status_of("Casco de seguridad"), 1);
    EXPECT_EQ(status_of("Guantes dieléctricos"), 1);
    EXPECT_EQ(status_of("Arnés anticaídas"), 2);
    EXPECT_THAT(missing_listed(), ElementsAre("Arnés anticaídas"));
    shot("justification");

    // The justification refuses an empty type and a blank text; a photo taken again keeps both.
    dialog().tap("btn_Continue");
    // Type and text are both still empty here, yet the message names the type alone. The text is
    // complained of once a type is chosen, and three spaces count as no text.
    EXPECT_EQ(dialog().read("message"), word("txt_MissingJustificationType") + "\n");
    dialog().tap("accept_Button");
    dialog().choose("dropdown", word("txt_Justification_Type_Not_Detected"));
    dialog().enter("justificationText", "   ");
    dialog().tap("btn_Continue");
    EXPECT_EQ(dialog().read("message"), word("txt_MissingJustification"));
    dialog().tap("accept_Button");
    dialog().enter("justificationText", justification_text);
    dialog().tap("btn_Camera");
    photograph_equipment();
    EXPECT_EQ(dialog().read("dropdown"), word("txt_Justification_Type_Not_Detected"));
    EXPECT_EQ(dialog().read("justificationText"), justification_text);
    shot("justification-again");
    dialog().tap("btn_Continue");
    wait_for_scene(App_Config::OC_Pasos);

    // The steps, without those that the photo has just shown: what a step lacks is listed.
    EXPECT_EQ(counter(), "1 / 5");
    shot("first-step");
    tap("tgl_OC_Verify");
    next();
    // What is lacking comes as a numbered list, so a single entry starts with "1. ". Ticking the
    // step as verified does not replace its photo. The missing signature at the end is reported in
    // the same form.
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_OC_Photo_Needed"));
    shot("photo-missing");
    dialog().tap("accept_Button");
    photograph_step();
    shot("step-photo");
    next();
    EXPECT_EQ(counter(), "2 / 5");

    // Two copies of the step's label reach the stand-in printer, each as the page that the builder made.
    tap("btn_Print");
    // The number of copies starts at one, so a single tap on plus asks for the two labels counted
    // below.
    dialog().tap("btn_Plus");
    shot("copies");
    dialog().tap("accept_Button");
    advance(1s);
    wait_until([] { return !Printer::is_printing(); }, "the end of the print");
    draw();
    EXPECT_EQ(pop_up_count(), 0) << "nothing failed";
    const QString label = File_Access::Get_File_Path("EtiquetaResized.pdf");
    // An ASSERT, because labels[0] is read further down and must exist. Both copies are then
    // compared with the dots expected from the same PDF file, and the link to the printer must be
    // closed again.
    ASSERT_EQ(printer.labels.size(), 2u);
    for (const QImage& printed : printer.labels)
        EXPECT_EQ(printed, expected_dots(label));
    EXPECT_EQ(printer.links_open, 0);
    const QDir folder(QDir(QUrl(url_of("..")).toLocalFile()).filePath("build/screens"));
    const QString language = LocalizationManager::GetLang();
    // The first printed label and the page it came from are saved under matching names for
    // comparison by eye. The language in the name keeps the two runs from overwriting each other.
    printer.labels[0].save(folder.filePath("Whole-operation-label-" + language + "-printed.png"));
    Pdf_Document::load(*read_file(label))
        ->render(0, 384)
        .save(folder.filePath("Whole-operation-label-" + language + "-page.png"));

    do_step_with_photo();
    EXPECT_EQ(counter(), "3 / 5");

    // Under a signal the work order is confirmed, and a step may be left not done: with its reason and photo it
    // sends her to its target.
    device.set_online(true);
    advance(6s); // the queue waits that long before it sends again
    wait_until([this] { return header().validation_state == "CORRECT"; }, "the work order confirmed");
    tap("btn_OC_Not_Done");
    dialog().type("if_Comment", not_done_comment);
    dialog().tap("btn_Photo");
    take_photo(*this, Samples::photo({300, 200}));
    dialog().wait_for("img_Comment");

    // What stops her is raised as a job of the turbine, from the dialog, which is there again once it is saved.
    dialog().tap("btn_Add_Pending_Jobs");
    dialog().wait_for("btn_New_Pending_Job");
    shot("not-done-turbine-jobs");
    // Counted before the tap, because the dialog is itself a pop-up. The tap leads either to the
    // job's scene or to one more pop-up, and in the second case the button has to be tapped again
    // there.
    const int pop_ups = pop_up_count();
    dialog().tap("btn_New_Pending_Job");
    // Where the template proposes classifications for the turbine, they are offered first: she raises it without one.
    wait_until([&] { return scene() == App_Config::Pending_Job_OT || pop_up_count() > pop_ups; }, "the new job");
    if (scene() != App_Config::Pending_Job_OT)
        dialog().tap("btn_New_Pending_Job");
    wait_for_scene(App_Config::Pending_Job_OT);
    draw();
    enter("IF_Description", job_description);
    const bool spanish = LocalizationManager::is_spanish();
    // These choices are not looked up through word(), so the entry is picked by language.
    page().choose("dd_Reportedpriority", spanish ? "1-Alta" : "1-High");
    enter("IF_Duration_H", "1");
    enter("IF_Duration_Min", "30");
    page().choose("dd_Reqmat", spanish ? "2-Sin Material" : "2-Without material");
    shot("not-done-new-job");
    // With a photo of the empty card holder.
    tap("btn_Doc_Adjuntos");
    tap("Btn_New_Row");
    tap("btn_Camera");
    take_photo(*this, Samples::photo(job_photo_size));
    wait_for("img_Muestra");
    enter("IF_Doc_Name", "Portatarjetas vacío");
    tap("btn_Save");
    draw();
    shot("not-done-job-photo");
    tap("btn_General");
    tap("btn_Add_Pending");
    // Accepts however many notices follow the saving, even none. The scene is checked as well, so
    // that the loop stops once the job's form has been left.
    while (page().shows("btn_Aceptar") && scene() == App_Config::Pending_Job_OT)
        tap("btn_Aceptar");
    wait_for_scene(App_Config::OC_Pasos);
    dialog().wait_for("img_Comment");
    EXPECT_EQ(dialog().read("if_Comment"), not_done_comment);
    EXPECT_TRUE(dialog().read("btn_Show_Pending_Jobs").endsWith("(1)")) << dialog().read("btn_Show_Pending_Jobs");
    shot("not-done");
    dialog().tap("btn_Accept");
    EXPECT_EQ(pop_up_count(), 0);
    // Index 2 is the step that the counter showed as 3 / 5. A step left not done still counts as
    // completed, and report_row_accomplished is what tells it from one carried out. The copy is
    // kept because the link to the job is checked by its uid later.
    const DO_OC_Report_Row not_done = steps()[2];
    EXPECT_TRUE(not_done.completed);
    EXPECT_FALSE(not_done.report_row_accomplished);
    EXPECT_EQ(not_done.report_row_comment, not_done_comment);
    EXPECT_FALSE(not_done.photo_uid.isEmpty());
    EXPECT_EQ(header().report_status_uid, Shared::Report_Status_Commissioning);
    // Going from 3 / 5 to 5 / 5 leaves the fourth step open, which the server check later finds as
    // the one row not completed. The text is kept so that the resumed report can be compared with
    // it.
    const QString target = counter();
    EXPECT_EQ(target, "5 / 5") << "straight on to its target, past the step before it";
    shot("target");

    // She leaves, and the menu takes her up again through the check of her equipment, on the target.
    open(App_Config::BV_Home);
    open_menu();
    close_pop_ups();
    draw();
    tap("txt_InProgress");
    draw();
    shot("in-progress");
    tap_text(lock_out);
    wait_for_scene(App_Config::OC_Epis);
    wait_until([] { return !equipment().is_loading(); }, "the equipment listed");
    // This second check of the equipment leaves a record of its own, which is why the server must
    // hold two checks for one report.
    check_equipment_and_justify();
    EXPECT_EQ(counter(), target);
    EXPECT_EQ(Shared::Actual_Report_Group->template_group_type_uid, Shared::Group_Type_Commissioning);
    shot("resumed");

    // The end asks for the signature, and then finishes the report.
    tap("tgl_OC_Verify");
    tap("btn_OC_Finalizar");
    EXPECT_EQ(dialog().read("message"), "1. " + word("txt_Pop_Up_Signature"));
    shot("signature-missing");
    dialog().tap("accept_Button");
    sign(*this, "pizarra");
    shot("signed");
    tap("btn_OC_Finalizar");
    wait_until([this] { return header().finished(); }, "the report to be finished");
    draw();
    EXPECT_NE(scene(), App_Config::OC_Pasos);
    // The header and its uid are held as copies, since they are needed for the checks below and,
    // in the case of the uid, even after the report has been deleted from the device.
    const DO_OC_Report_Header header_sent = header();
    const QString uid = header_sent.report_header_uid;

    // The server has all of it, and nothing is left unsent.
    for (int round = 0; round < 4; ++round) {
        Unsent::send_all(Shared::modules::OC, Send_Occasion::resend);
        advance(6s);
        drain();
    }
    const json on_server = backend.row("oc_reports", "report_header_uid", uid);
    EXPECT_FALSE(on_server["report_header_end_date"].get<QString>().isEmpty());
    // A JSON null would make get<double>() throw, so this shows that a number was stored as well
    // as that it is not negative.
    EXPECT_GE(on_server["spend_time_decommissioning"].get<double>(), 0);
    EXPECT_GE(on_server["spend_time_commissioning"].get<double>(), 0);
    // The rows name their group but are not matched to the report directly, so the report's groups
    // are gathered first and the rows filtered by them.
    QStringList groups;
    for (const json& group : backend.rows("oc_report_groups"))
        if (group["report_header_uid"] == uid)
            groups << group["report_group_uid"].get<QString>();
    EXPECT_EQ(groups.size(), 2);
    QStringList photos;
    int rows = 0;
    int left_open = 0;
    for (const json& row : backend.rows("oc_report_rows"))
        if (groups.contains(row["report_group_uid"].get<QString>())) {
            ++rows;
            // The step jumped over must have no photo, whether the field is null or empty;
            // is_string() comes first because reading a null as text would fail. It skips the
            // checks for completed rows, so of the five rows four add a photo.
            if (!row["completed"].get<bool>()) {
                ++left_open;
                EXPECT_FALSE(row["photo_uid"].is_string() && !row["photo_uid"].get<QString>().isEmpty()) << row.dump();
                continue;
            }
            EXPECT_FALSE(row["end_date"].get<QString>().isEmpty()) << row.dump();
            photos << row["photo_uid"].get<QString>();
        }
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(left_open, 1) << "the step that her jump went past";
    for (const QString& photo : photos) {
        // Exactly one record is wanted: none would mean a lost image, and two would mean that it
        // was sent twice.
        int records = 0;
        for (const json& record : backend.rows("oc_report_photos"))
            records += record["binary_uid"] == photo;
        EXPECT_EQ(records, 1) << "the image of a step is once behind its record";
        EXPECT_FALSE(backend.file(photo).isEmpty());
    }
    int checks = 0;
    for (const json& check : backend.rows("oc_ppe_checks"))
        if (check["report_header_uid"] == uid) {
            ++checks;
            // The justification lets her go on but does not turn the result into a pass: the
            // harness was not found in either check, so both stay KO.
            EXPECT_EQ(check["verification_result"], "KO");
            EXPECT_EQ(check["justification"].get<QString>(), justification_text);
            const QString photo = check["epi_validation_photo_uid"].get<QString>();
            EXPECT_FALSE(backend.file(photo).isEmpty());
            EXPECT_EQ(backend.row("oc_ppe_photos", "binary_uid", photo)["binary_uid"], photo) << "its record";
            int items = 0;
            for (const json& item : backend.rows("oc_ppe_items"))
                items += item["kel_ds_verification_uid"] == check["kel_ds_verification_uid"];
            EXPECT_EQ(items, 3);
        }
    EXPECT_EQ(checks, 2) << "one at the start and one on her return";
    int mails = 0;
    int missing_mails = 0;
    for (const json& mail : backend.rows("oc_ppe_mails")) {
        const QString body = mail["email_body"].get<QString>();
        // The backend may hold mails of other work orders, so those without this number are passed
        // over.
        if (!body.contains("0004200001"))
            continue;
        ++mails;
        EXPECT_FALSE(body.contains("<puesto>")) << body.toStdString();
        // The counter is raised inside the condition. It is at least 1 after the increment, so it
        // does not affect the outcome, and the subject alone decides. The total is checked below:
        // one such mail for each of the two checks.
        if (mail["email_subject"].get<QString>().contains("NO encontradas") && ++missing_mails)
            EXPECT_TRUE(body.contains("Arnés &lt;puesto&gt; bajo la chaqueta &amp; el chaleco")) << body.toStdString();
        EXPECT_FALSE(body.contains("****")) << body.toStdString();
    }
    EXPECT_EQ(mails, 4) << "the results and the missing equipment, of each check";

    // The job raised on the step not done is in Maximo once, on her turbine and work order, and linked to the step.
    std::vector<json> jobs = backend.rows("pending_jobs");
    // Other jobs of the backend are dropped by description. One must remain: jobs[0] is read from
    // here on, and a second would mean that the job was created twice.
    std::erase_if(jobs, [](const json& job) { return job["description"] != job_description; });
    ASSERT_EQ(jobs.size(), 1u);
    const json machine = backend.rows("machines")[0];
    // The machine's code is its site and its location joined by a dot, so the two fields of the
    // job together must give the turbine chosen in the form.
    EXPECT_EQ(jobs[0]["siteid"].get<QString>() + "." + jobs[0]["location"].get<QString>(),
              machine["machine_code"].get<QString>());
    EXPECT_EQ(jobs[0]["otactual"].get<QString>().toInt(), header_sent.workorder_code.toInt());
    int links = 0;
    // A link counts when both ends match: the ticket that the server gave the job, and the uid
    // that the step already had on the device.
    for (const json& link : backend.rows("operation_job_links"))
        links += link["ticket_Uid"] == jobs[0]["ticketuid"] && link["row_Uid"] == not_done.report_row_uid;
    EXPECT_EQ(links, 1) << "the job hangs on the step";
    int job_photos = 0;
    for (const json& attachment : backend.rows("job_attachments"))
        if (attachment["ownerid"] == jobs[0]["ticketuid"]) {
            ++job_photos;
            // The name typed in the form comes back as the file name, with .jpg added.
            EXPECT_EQ(attachment["filename"].get<QString>(), "Portatarjetas vacío.jpg");
            EXPECT_EQ(
                QImage::fromData(backend.file("attachment-" + attachment["docinfoid"].get<QString>()), "JPEG").size(),
                job_photo_size);
        }
    EXPECT_EQ(job_photos, 1) << "the job's photo, once";
    EXPECT_EQ(missing_mails, 2);
    EXPECT_EQ(Data_Tools::Get_Counter_By_Module(Shared::modules::OC), 0);

    // Its cell in the sent tab says so, and the report may then leave the device.
    open(App_Config::BV_Home);
    open_menu();
    close_pop_ups();
    tap("txt_Sent");
    draw();
    // The step left not done makes the report end as finished but not OK, and its cell is found by
    // that text. The bin is tapped only after the cell says that the report was sent.
    wait_until([&] { return with_text(word("txt_Finished_No_OK")).read("txt_Sent") == word("txt_Si"); },
               "the report told as sent");
    shot("sent");
    with_text(word("txt_Finished_No_OK")).tap("btn_Bin");
    EXPECT_EQ(read("message"), word("txt_Delete_Report_Header"));
    tap("accept_Button");
    draw();
    EXPECT_FALSE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(uid));
}

TEST_F(Whole_Operation, a_lock_out_goes_from_home_to_its_end_offline_and_reaches_the_server_whole) {
    play();
}

TEST_F(Whole_Operation, in_english) {
    // The language is shared by the whole process, so it is set before anything is read from the
    // screen and put back to es_ES afterwards for the tests that follow.
    LocalizationManager::SetLang("en_US");
    // Her organisation names her role in the language she reads.
    DO_User_Auth user = *DAO_User_Auth::Instance().User();
    for (auto& module : user.Modulos)
        module.NombreRol = "Technician";
    DAO_User_Auth::Instance().set_User(user);
    play();
    LocalizationManager::SetLang("es_ES");
}

} // namespace
