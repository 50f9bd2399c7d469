#include "journeys/main_road/desk_answers.h"

#include "core/app_config.h"
#include "core/shared_identifiers.h"
#include "db/db_access.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "support/device/event_loop.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace Desk_Answers {
namespace {

using namespace Rows;

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

/// One of her requests of an earlier day, which the road names so that each run of the application finds it.
struct Earlier {
    QString title;
    QString status; ///< as the desk has it before her day

    QString uid() const { return kel().Scalar<QString>("SELECT Report_uid FROM DO_SAT WHERE Title = ?", title); }
    QString number() const { return kel().Scalar<QString>("SELECT Report_id FROM DO_SAT WHERE Title = ?", title); }
};
const Earlier asked_to_close{asked_to_close_title, Shared::Solicitud_de_Cierre_Uid};
const Earlier assigned{assigned_title, Shared::Asignado_Uid};
const Earlier deleted{deleted_title, Shared::Borrado_Uid};

/// From the sent tab, as she finds it there; false when the device does not hold it.
bool open_sent(Journey& app, const Earlier& request) {
    app.tap("txt_Solicitud_Enviada");
    const QString number = request.number();
    if (number.isEmpty())
        return false;
    app.tap_text(number);
    app.wait_for_scene(App_Config::SAT_Campos);
    return true;
}

/// Back to the list once the form has stored her answer; when it could not, she reads why, gives the answer up and
/// leaves the form, to answer again.
void back_to_the_list(Journey& app) {
    if (eventually([&] { return app.scene() == App_Config::SAT_Menu; }, 5s))
        return app.wait_for_scene(App_Config::SAT_Menu);
    app.draw();
    if (app.shows("accept_Button"))
        app.tap("accept_Button");
    if (app.shows("btn_Cancelar_Confirmar_Cierre_SAT"))
        app.tap("btn_Cancelar_Confirmar_Cierre_SAT");
    app.tap("btn_Cancelar");
    app.wait_for_scene(App_Config::SAT_Menu);
}

void confirm_the_closure(Journey& app) {
    if (!open_sent(app, asked_to_close))
        return;
    app.tap("btn_Aceptar_Cierre");
    app.tap(QString("img_star_%1").arg(stars));
    app.enter("if_Comentarios_Cierre_Confirmar", evaluation);
    evaluation = app.read("if_Comentarios_Cierre_Confirmar"); // what reaches the desk is what the field holds
    Record_Check::tapped("confirm the desk's closure", app);
    app.tap("btn_Aceptar_Confirmar_Cierre_SAT");
    back_to_the_list(app);
}

void add_the_comment(Journey& app) {
    if (!open_sent(app, assigned))
        return;
    app.tap("btn_Add_Comment");
    app.enter("IF_Comentarios", comment);
    comment = app.read("IF_Comentarios");
    Record_Check::tapped("comment on the assigned request", app);
    app.tap("accept_Button");
    app.tap("btn_Aceptar");
    if (app.shows("btn_Aceptar_Envio"))
        app.tap("btn_Aceptar_Envio");
    back_to_the_list(app);
}

void remove_the_deleted(Journey& app) {
    app.tap("txt_Solicitud_Enviada");
    const QString number = deleted.number();
    if (number.isEmpty())
        return;
    app.with_text(number).tap("btn_Trash");
    app.tap("accept_Button");
}

bool is_closure_stored() {
    return kel().Exists("SELECT 1 FROM DO_SAT_Feedback WHERE Report_uid = ?", asked_to_close.uid()) ||
           kel().Exists("SELECT 1 FROM DO_SAT WHERE Report_uid = ? AND Status_uid = ?", asked_to_close.uid(),
                        Shared::Cerrada_Uid);
}

bool is_comment_stored() {
    return kel().Exists(
        "SELECT 1 FROM DO_SAT WHERE Report_uid = ? AND (instr(Notes_new, ?) > 0 OR instr(Notes, ?) > 0)",
        assigned.uid(), comment, comment);
}

/// Waiting for the desk, or gone from the requests that the device holds of hers.
bool is_removal_stored() {
    if (kel().Exists("SELECT 1 FROM DO_SAT WHERE Title = ?", deleted.title))
        return kel().Exists("SELECT 1 FROM DO_SAT WHERE Title = ? AND Disable_pending_send = 1", deleted.title);
    return kel().Exists("SELECT 1 FROM DO_SAT WHERE Title = ?", assigned.title);
}

Safety_Round::Task answer(const QString& name, std::function<void(Journey&)> perform, std::function<bool()> stored) {
    return {.name = name,
            .perform = std::move(perform),
            .is_stored = stored,
            .scene = App_Config::SAT_Menu,
            .way = {"btn_SAT"},
            .look = [stored](Journey&) { return QString(stored() ? "answered" : "unanswered"); },
            .needs_signal = true};
}

/// The server's row, which must exist.
json on_server(Test_Backend& backend, const Earlier& request) {
    return backend.row("sat_requests", "title", request.title);
}

void judge_closure(const json& row, QStringList& lost) {
    const QString evaluation_sent = text(row, "evaluation");
    const bool hers = text(row, "changed_by") == Users::lucia.alias;
    if (text(row, "status_uid") != Shared::Cerrada_Uid || row.value("rating", 0) != stars || !hers ||
        !evaluation_sent.endsWith("] " + evaluation))
        lost << "the closure of " + asked_to_close.title + ": " + QString::fromStdString(row.dump()).left(300);
    // In UTC, at the moment that she confirmed it, in any run.
    const Record_Check::Taps confirmed = Record_Check::every_tap("confirm the desk's closure");
    if (const QString wrong =
            Record_Check::moment(confirmed, "yyyy-MM-dd HH:mm:ss", QTimeZone::utc())(row.value("close_date", json()));
        !confirmed.empty() && !wrong.isEmpty())
        lost << "the closure of " + asked_to_close.title + ": close_date " + wrong;
}

void judge_comment(const json& row, QStringList& lost, QStringList& doubled) {
    const QString notes = text(row, "notes");
    const qsizetype copies = notes.count("]" + comment);
    if (copies == 0 || text(row, "changed_by") != Users::lucia.alias)
        lost << "the comment on " + assigned.title;
    else if (!notes.startsWith('[') || notes.indexOf("]" + comment) > notes.indexOf('\n'))
        lost << "the comment at the head of the notes of " + assigned.title;
    if (copies > 1)
        doubled << QString("the comment on %1, there %2 times").arg(assigned.title).arg(copies);
}

} // namespace

std::vector<Safety_Round::Task> tasks() {
    return {answer("confirm the desk's closure", confirm_the_closure, is_closure_stored),
            answer("comment on the assigned request", add_the_comment, is_comment_stored),
            answer("remove the deleted request", remove_the_deleted, is_removal_stored)};
}

void prepare(Test_Backend& backend) {
    for (const Earlier* request : {&asked_to_close, &assigned, &deleted}) {
        const auto is_it = [&](const json& row) {
            return text(row, "user_uid") == Users::lucia.alias && text(row, "status_uid") == request->status &&
                   text(row, "enabled") == "1";
        };
        const json rows = backend.rows("sat_requests");
        const auto found = std::ranges::find_if(rows, is_it);
        ASSERT_NE(found, rows.end()) << "She has no request in the status " << request->status.toStdString();
        if (request == &asked_to_close)
            resolution_asked_to_close = found->value("resolution", json());
        backend.change("sat_requests", (*found)["report_uid"], {{"title", request->title}});
    }
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    QStringList& lost = losses.lost["requests"];
    judge_closure(on_server(backend, asked_to_close), lost);
    judge_comment(on_server(backend, assigned), lost, losses.doubled["requests"]);
    if (const json removed = on_server(backend, deleted);
        text(removed, "enabled") != "0" || text(removed, "changed_by") != Users::lucia.alias)
        lost << "the removal of " + deleted.title;
    return losses;
}

} // namespace Desk_Answers
