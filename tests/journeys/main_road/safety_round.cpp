/*
 * Plays a technician's visit to one checklist as an ordered list of tasks, and seeds the backend
 * with the state that the visit starts from. Each task pairs a function that drives the screens
 * with a check that reads the device's own database, so that an interrupted step can be told from
 * a stored one. The checklist's own steps name themselves to `Record_Check` before the tap that
 * stores them. They share `answers`, `photos` and `signer` with the header, and write back there
 * what the fields hold.
 */
#include "journeys/main_road/safety_round.h"

#include "core/shared_identifiers.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/step_job_task.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/queries/tables.h"
#include "support/journey/capture.h"

namespace Safety_Round {
namespace {

/// Unfolds its title if need be.
Screen_Area question(Journey& app, const QString& row) {
    // Only the descender is sought under "Góndola"; any other row is taken to be under "Base de la
    // torre", so a task on a row of a further title needs its own case here.
    if (!app.shows("cell " + row))
        app.tap_text(row == Demo::descender ? "Góndola" : "Base de la torre");
    return app.inside("cell " + row);
}

// Both strings are captured by value, as the check outlives the call that makes it. It compares
// the value now stored: once 14.5 has replaced 12.5, the check of "read the pressure" is false
// again.
std::function<bool()> has_value(const QString& row, const QString& value) {
    return [=] { return stored_row(row).Answer_value_1 == value; };
}

/// Her quick answer, then the value that she types, and the button that keeps it or confirms it over the one there.
/// Her answer is of the tap that stores it, recorded before it.
Task quick(const QString& name, const QString& row, const QString& typed = {}, const QString& then = {}) {
    // Where `then` is empty the quick answer itself stores, so the tap is recorded before it;
    // otherwise it is recorded just before `then`. For the pressure: quick answer, type 12.5,
    // record, "btn_Accept".
    const auto perform = [=](Journey& app) {
        if (then.isEmpty())
            Record_Check::tapped("answer " + row, app);
        question(app, row).tap("btn_Quick_Answer");
        if (!typed.isEmpty())
            app.type("if_Value", typed);
        if (then.isEmpty())
            return;
        Record_Check::tapped("answer " + row, app);
        app.tap(then);
    };
    // With nothing typed, the quick answer must have stored "OK".
    return {name, perform, has_value(row, typed.isEmpty() ? "OK" : typed)};
}

/// The seal from the quick answer; the label from the answer's editor, with her comment.
void photograph(Journey& app, size_t index) {
    if (index == 0) {
        question(app, Demo::extinguisher).tap("btn_Quick_Answer");
        app.tap("img_Camera");
    } else {
        question(app, Demo::extinguisher).tap("btn_Respuesta");
        app.enter("if_Comentarios", answers[1].comment);
        // `answers[1]` is the extinguisher's entry, whatever the photo's index; it keeps the
        // comment as the field holds it, which may differ from what was typed.
        answers[1].comment = app.read("if_Comentarios");
        app.tap("img_Camera");
        app.tap("btn_Attach");
    }
    attach(app, photos[index]);
    // Both photos are recorded under the extinguisher's answer, since the tap that follows keeps
    // the answer and not the photo alone.
    Record_Check::tapped("answer " + Demo::extinguisher, app);
    app.tap("btn_Aceptar");
}

/// In the question's own editor, which shows the second field once the first reading is out of its range.
void read_the_coolant_twice(Journey& app) {
    question(app, coolant_pressure).tap("btn_Respuesta");
    app.inside("first").enter("if_Form", coolant_readings.first);
    app.inside("second").enter("if_Form", coolant_readings.second);
    Record_Check::tapped("answer " + coolant_pressure, app);
    app.tap("btn_Aceptar");
}

// Both values must match: 1.9 stored without 2.8 does not count as done.
bool has_both_readings() {
    const DO_CLD_Answer_Row row = stored_row(coolant_pressure);
    return row.Answer_value_1 == coolant_readings.first && row.Answer_value_2 == coolant_readings.second;
}

// Counts the enabled photos without telling which they are, so the label's check for two holds
// only because the seal is taken first. The photo of the earlier visit hangs on another row and is
// not counted.
std::function<bool()> has_photos(size_t count) {
    return [=] { return DAO_CLD_Answer_Row_Photo::enabled_photos_of(Demo::extinguisher).size() >= count; };
}

void sign_it(Journey& app) {
    app.tap("pnl_Go_To_Signature");
    // The pad shows the signature of the earlier visit, which she clears to sign anew.
    if (!app.read("IF_Author").isEmpty())
        app.tap("btn_Borrar");
    app.type("IF_Author", signer);
    signer = app.read("IF_Author");
    sign(app, "pizarra");
    Record_Check::tapped("sign", app);
    app.tap("btn_Aceptar");
}

/// By her, not by the colleague of the earlier visit.
bool is_signed() {
    // Without the second condition, the colleague's signature, once downloaded, would pass for
    // hers before she signs.
    return checklist_db()
        .Table<DO_CLD_Header_Signature_Relation>()
        .Where("answer_header_uid = ? AND answer_header_signature_uid <> ?", Demo::safety.uid, earlier_signature)
        .FirstOrDefault()
        .has_value();
}

void close_it(Journey& app) {
    app.tap("btn_Cerrar_Checklist");
    Record_Check::tapped("close", app);
    app.tap("accept_Button");
}

// A header that is no longer on the device counts as closed too; it is tested first, so that an
// absent one is never read.
bool is_closed() {
    const auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(Demo::safety.uid);
    return !header || header->is_pending();
}

} // namespace

// The sample picture takes its size from `photo`, and the name goes in once the preview is shown.
// Saving here ends the dialog's part only: `photograph` still has to accept the answer.
void attach(Journey& app, Photo& photo) {
    app.tap("btn_Camera");
    take_photo(app, Samples::photo(photo.size));
    app.wait_for("img_Muestra");
    app.enter("IF_Doc_Name", photo.name);
    photo.name = app.read("IF_Doc_Name");
    app.tap("btn_Save");
}

// Built once, at the first call, which copies `answers[2].value`: a change to that value must come
// before it, whereas photos, comment and signer are read as each task runs. The order matters:
// 12.5 before its correction, the seal before the label, the close last.
const std::vector<Task>& tasks() {
    static const std::vector<Task> all{
        Step_Job_Task::task(),
        quick("check the emergency stop", Demo::emergency_stop),
        quick("read the pressure", Demo::extinguisher_pressure, "12.5", "btn_Accept"),
        {"photograph the seal", [](Journey& app) { photograph(app, 0); }, has_photos(1)},
        {"photograph the label", [](Journey& app) { photograph(app, 1); }, has_photos(2)},
        quick("correct the pressure", Demo::extinguisher_pressure, answers[2].value, "btn_Accept"),
        quick("correct the descender", Demo::descender, {}, "accept_Button"),
        {"read the coolant twice", read_the_coolant_twice, has_both_readings},
        Job_Task::task(),
        {"sign", sign_it, is_signed},
        {"close", close_it, is_closed},
    };
    return all;
}

void prepare(Test_Backend& backend) {
    backend.change("checklists", Demo::safety.uid, {{"_on_demand", true}});
    Job_Task::prepare(backend);
    // A question of two readings, as the annual service asks of the oil, on the tower's base after the lifeline.
    const Test_Backend::Row base = backend.row("checklist_rows", "answer_row_uid", Demo::emergency_stop);
    // A copy of the oil's row, so that whatever `update` does not name stays as it is there. Group
    // and zone come from the emergency stop instead, which puts the question under the title that
    // `question` unfolds for it.
    Test_Backend::Row readings = backend.row("checklist_rows", "answer_row_uid", Demo::oil_pressure);
    readings.update({{"answer_row_uid", coolant_pressure},
                     {"answer_header_uid", Demo::safety.uid},
                     {"answer_group_uid", base["answer_group_uid"]},
                     {"question_row_zone_uid", base["question_row_zone_uid"]},
                     {"question_row_zone_code", base["question_row_zone_code"]},
                     {"answer_row_order", 5},
                     {"mprev_code", "1.5"},
                     {"question_row_uid", "question of " + coolant_pressure},
                     {"question_description", "Leer la presión del circuito de refrigeración (bar)"}});
    backend.put("checklist_rows", readings);
    backend.set_file("seal", Samples::png(Samples::photo({160, 120})));
    backend.put("checklist_images", {{"answer_row_image_uid", "seal of the extinguisher"},
                                     {"answer_row_uid", Demo::extinguisher},
                                     {"image_uid", "seal"},
                                     {"enabled", "1"}});

    // The five members that make a row answered; laid over a row, they replace its own answer and
    // leave the rest.
    const auto answered_earlier = [](const QString& value, const QString& colour) {
        return Test_Backend::Row{{"answer_value_1", value},
                                 {"answer_category_1", colour},
                                 {"answer_date", "2026-03-02 08:15:00"},
                                 {"answer_user_uid", Users::lucia.alias},
                                 {"answer_user_name", "Lucía Ferrer"}};
    };
    Test_Backend::Row use = backend.row("checklist_rows", "answer_row_uid", Demo::descender);
    // The last member ties this check to the descender, whose red answer opens it.
    use.update({{"answer_row_uid", descender_use},
                {"answer_row_order", 2},
                {"mprev_code", "2.2"},
                {"question_row_uid", "question of " + descender_use},
                {"question_description", "Comprobar que el descensor desprecintado no se ha usado"},
                {"question_row_screen_type_uid", Shared::Question_Row_Screen_Simple_D_Uid},
                {"dependence_answer_row_uid", Demo::descender}});
    use.update(answered_earlier("OK", Colour::green));
    backend.put("checklist_rows", use);
    // Starting from "NO OK" keeps the check of "correct the descender" false until she has changed
    // it to "OK".
    backend.change("checklist_rows", Demo::descender, answered_earlier("NO OK", Colour::red));

    backend.set_file(earlier_signature, Samples::png(Samples::photo({240, 120})));
    // This uid is the one that `is_signed` leaves out, and `binary_uid` must match the key of the
    // file set above.
    backend.put("checklist_signatures", {{"answer_header_signature_uid", earlier_signature},
                                         {"answer_header_uid", Demo::safety.uid},
                                         {"binary_uid", earlier_signature},
                                         {"user_uid", "ENAVARRO"},
                                         {"user_name", "Elena Navarro"},
                                         {"date", "2026-03-02 08:40:00"},
                                         {"enabled", "1"}});

    backend.set_file(earlier_photo, Samples::png(Samples::photo({200, 150})));
    // The row has no separate key for its picture: the file is set under the photo's own uid.
    backend.put("checklist_photos", {{"answer_row_photo_uid", earlier_photo},
                                     {"answer_row_uid", descender_use},
                                     {"answer_row_photo_name", "descensor.png"},
                                     {"answer_row_photo_ext", "png"},
                                     {"answer_row_photo_mime", "image/png"},
                                     {"user_uid", Users::lucia.alias},
                                     {"enabled", "1"}});
}

} // namespace Safety_Round
