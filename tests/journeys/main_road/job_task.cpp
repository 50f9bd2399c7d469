/*
 * Plays the raising of a pending job from a red checklist answer, and judges afterwards what the
 * server and the device hold of it. `prepare` puts the question and its proposed classification on
 * the server, which the taps then find by `row` and `proposal_uid`. The task types the shared
 * texts of the header and reads them back into the same variables, so the comparisons made later
 * in the same process depend on its having run. `judge` starts from the losses of `Step_Job_Task`
 * and adds its own to them.
 */
#include "journeys/main_road/job_task.h"

#include "core/app_config.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/step_job_task.h"
#include "modules/checklists/rows/colours.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "support/journey/capture.h"

using nlohmann::json;

namespace Job_Task {
namespace {

/// Of the lifeline, in the classification tree of the turbine's technology.
const QString classification = "142";
const QString cable = "100009";
// Both the key of the proposal that `prepare` puts on the server and the name of the cell that she
// taps to choose it, so the two must stay the same.
const QString proposal_uid = "classification of " + row;

using namespace Rows;

/// Whether a pop-up or a toast has come that she did not ask for, and which she must read first.
bool is_interrupted(Journey& app, int pop_ups, const QString& toast) {
    // Drawn first, so that the count and the toast are those of the present screen. A second toast
    // with the same text as the first does not count as an interruption.
    app.draw();
    return app.pop_up_count() != pop_ups || app.toast() != toast;
}

/// In the job's scene, as the classification has filled it.
void fill_in_the_job(Journey& app) {
    app.enter("IF_Description", description);
    description = app.read("IF_Description"); // what reaches the server is what the fields hold
    app.enter("IF_Details", details);
    details = app.read("IF_Details");
    app.with_text(cable).enter("IF_Qty", quantity);
    // Read back like the texts above, since the judges compare the server's quantity with this
    // variable.
    quantity = app.with_text(cable).read("IF_Qty");

    app.tap("btn_Doc_Adjuntos");
    app.tap("Btn_New_Row");
    Safety_Round::attach(app, photo);
    app.tap("btn_General");
}

/// From the open checklist to the tap that stores the answer with its job. She stops wherever the screen tells her
/// something, and the next turn takes it from there.
void report_the_lifeline(Journey& app) {
    // Taken before the first tap, so that a toast already on the screen is not mistaken for one
    // that her taps brought.
    const QString toast = app.toast();
    if (!app.shows("cell " + row))
        app.tap_text("Base de la torre");
    app.inside("cell " + row).tap("btn_Respuesta");
    app.tap("btn_NoOk");
    app.tap("btn_New_Pending_Job"); // the turbine's jobs
    app.wait_for("txt_Title");
    // The same button name on the next screen: the wait for the title keeps this tap from falling
    // on the screen before.
    app.tap("btn_New_Pending_Job");  // among them, a new one
    app.tap("cell " + proposal_uid); // the classification that the question proposes
    app.wait_for_scene(App_Config::Pending_Job_OT);
    fill_in_the_job(app);
    on_filled(app);
    // Recorded just before the tap that saves. `Journal_Bodies` looks this name up to work out the
    // job's target start, so the text must match there.
    Record_Check::tapped("report the lifeline", app);
    app.tap("btn_Add_Pending");
    // Still in the job's scene, the job was not saved; otherwise one pop-up, the row's own, is
    // expected. Returning here leaves the answer unaccepted.
    if (app.scene() == App_Config::Pending_Job_OT || is_interrupted(app, 1, toast))
        return;
    app.wait_for("btn_Aceptar");
    Record_Check::tapped("answer " + row, app);
    app.tap("btn_Aceptar");
}

bool is_stored() {
    if (stored_row(row).Answer_value_1 != "NO OK")
        return false;
    // The answer alone is not enough: its job must be found too, in either of the two tables.
    return !DAO_Row_Pending_Job_Temporal::Select_Row_Pendings_Temporal_By_Row_Uid(row).empty() ||
           !DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uid(row).empty();
}

} // namespace

Safety_Round::Task task() {
    return {"report the lifeline", report_the_lifeline, is_stored};
}

void prepare(Test_Backend& backend) {
    // A copy of a question that the server already has, so that members not named below keep valid
    // values. The new key must be set before the row is put.
    Test_Backend::Row question = backend.row("checklist_rows", "answer_row_uid", Demo::emergency_stop);
    question.update({{"answer_row_uid", row},
                     {"answer_row_order", 4},
                     {"mprev_code", "1.4"},
                     {"question_row_uid", "question of " + row},
                     {"question_description", "Comprobar el cable de la línea de vida"},
                     {"is_mandatory_pending_job", "1"}});
    backend.put("checklist_rows", question);

    const json task = backend.row("classification", "clasificacion", classification);
    const json family = backend.row("classification", "clasificacion", task["parent"]);
    backend.put("checklist_classifications", {{"question_row_classification_uid", proposal_uid},
                                              {"question_row_uid", "question of " + row},
                                              {"classification", classification},
                                              {"description_classification_child", task["description_es"]},
                                              {"classification_parent", family["clasificacion"]},
                                              {"description_classification_parent", family["description_es"]},
                                              {"enabled", "1"}});
}

Losses judge(Test_Backend& backend) {
    // With the job that she raised on the lock-out's step, from the same checklist.
    Losses losses = Step_Job_Task::judge(backend);
    // Both references are used after an "answers" entry may have been added, so the map must keep
    // references valid on insertion, as `std::map` does.
    QStringList& lost = losses.lost["jobs"];
    QStringList& doubled = losses.doubled["jobs"];
    const json answer = backend.row("checklist_rows", "answer_row_uid", row);
    if (text(answer, "answer_value_1") != "NO OK" || text(answer, "answer_category_1") != Colour::red)
        losses.lost["answers"] << "the answer " + row;

    const std::vector<json> tickets = Step_Job_Task::raised_tickets(backend, false);
    once(tickets.size(), "the job", lost, doubled);
    if (tickets.empty())
        return losses;
    // What the job and its lines say is compared whole with what she entered (`Whole_Records`); here, that each is
    // there once.
    const json& ticket = tickets.front();
    // Materials hang on the ticket's `ticketid`, while the attachments and links below hang on its
    // `ticketuid`.
    const auto materials = where(backend, "job_materials", "ticketid", {text(ticket, "ticketid")});
    const auto cables =
        std::ranges::count_if(materials, [](const json& line) { return text(line, "itemnum") == cable; });
    once(cables, "the cable of the job", lost, doubled);

    const auto attachments = where(backend, "job_attachments", "ownerid", {text(ticket, "ticketuid")});
    // Two attachments of which one is hers give a doubled photo and no lost one; a single
    // attachment with another picture gives a lost one.
    if (attachments.size() > 1)
        doubled << QString("the photo of the job, there %1 times").arg(attachments.size());
    const auto is_the_photo = [&](const json& attachment) {
        return text(attachment, "filename") == photo.name + ".jpg" &&
               Record_Check::unlike(stored_picture(backend, "attachment-" + text(attachment, "docinfoid")),
                                    Samples::photo(photo.size))
                   .isEmpty();
    };
    if (std::ranges::none_of(attachments, is_the_photo))
        lost << "the photo of the job";

    const auto links = where(backend, "checklist_job_links", "ticket_Uid", {text(ticket, "ticketuid")});
    if (std::ranges::none_of(links, [](const json& link) { return text(link, "row_Uid") == row; }))
        lost << "the link of the job";

    // Counts the whole table, whichever job a write belongs to, so the device must have sent its
    // work before this is called.
    if (const int writes = write_db().Table<Pending_Write_Data>().Count(); writes > 0)
        lost << QString("%1 job writes left on the device").arg(writes);
    if (const int writes = write_db().Table<Attach_Write_Data>().Count(); writes > 0)
        lost << QString("%1 attachment writes left on the device").arg(writes);
    return losses;
}

std::map<QString, std::function<void(Test_Backend&, const QString&)>> hostile_places() {
    return {
        {"job description", [](Test_Backend&, const QString& text) { description = text; }},
        {"job details", [](Test_Backend&, const QString& text) { details = text; }},
        {"material description",
         [](Test_Backend& backend, const QString& text) {
             backend.change("materials", cable, {{"desitem_es", text}, {"desitem_en", text}});
         }},
        {"classification description",
         [](Test_Backend& backend, const QString& text) {
             backend.change("classification", classification, {{"description_es", text}, {"description_en", text}});
             // `prepare` copied the description into the proposal, so the tree and the copy are
             // changed together; the proposal must be there first.
             backend.change("checklist_classifications", proposal_uid, {{"description_classification_child", text}});
         }},
        {"docinfoid",
         [](Test_Backend& backend, const QString& text) { backend.put("next_docinfoids", {{"docinfoid", text}}); }},
    };
}

} // namespace Job_Task
