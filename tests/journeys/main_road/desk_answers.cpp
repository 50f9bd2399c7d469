/*
 * Answers the support desk through the application's screens, tells from the device's database
 * whether each answer is stored, and compares the server's rows and the request bodies with what
 * was typed. prepare() has to run first, because it gives three server rows the titles by which
 * the gestures, the checks and the shapes find them. The gestures put the text that the field
 * really held back into evaluation and comment, and judge() and the shapes expect that text. The
 * moments they accept come from the taps recorded under each gesture's label.
 */
#include "journeys/main_road/desk_answers.h"

#include "core/app_config.h"
#include "core/shared_identifiers.h"
#include "db/db_access.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/support_tasks.h"
#include "net/server_config.h"
#include "support/backend/users.h"
#include "support/device/event_loop.h"

#include <QRegularExpression>

using namespace std::chrono_literals;
using nlohmann::json;
using namespace Record_Check;

namespace Desk_Answers {
namespace {

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

/// One of her requests of an earlier day, which the road names so that each run of the application finds it.
struct Earlier {
    QString title;
    QString status; ///< as the desk has it before her day

    // Both are asked of the device at each call and not kept, since it may receive or lose the
    // request in between. The title is the key, so it has to be unique in DO_SAT.
    QString uid() const { return kel().Scalar<QString>("SELECT Report_uid FROM DO_SAT WHERE Title = ?", title); }
    QString number() const { return kel().Scalar<QString>("SELECT Report_id FROM DO_SAT WHERE Title = ?", title); }
};
const Earlier asked_to_close{asked_to_close_title, Shared::Solicitud_de_Cierre_Uid};
const Earlier assigned{assigned_title, Shared::Asignado_Uid};
const Earlier deleted{deleted_title, Shared::Borrado_Uid};

/// From the sent tab, as she finds it there; false when the device does not hold it.
bool open_sent(Journey& app, const Earlier& request) {
    // The tab is tapped before the number is looked up, so on false the sent list is left with no
    // form open and the caller can simply return. The row is tapped by the desk's number, not by
    // the title.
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
    // Five seconds without the menu count as a failure to store. What may cover the form is then
    // closed from the top down: the message, the confirmation of a closure, and last the form
    // itself. The first two are tapped only when shown, because a comment comes here with no
    // closure to confirm.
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
    // Noted before the tap that gives the answer, so that the recorded moment comes first. judge()
    // and closure_shape() ask for the taps by this same text, so it has to change in all three.
    tapped("confirm the desk's closure", app);
    app.tap("btn_Aceptar_Confirmar_Cierre_SAT");
    back_to_the_list(app);
}

void add_the_comment(Journey& app) {
    if (!open_sent(app, assigned))
        return;
    app.tap("btn_Add_Comment");
    app.enter("IF_Comentarios", comment);
    comment = app.read("IF_Comentarios");
    tapped("comment on the assigned request", app);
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
    // The trash is sought by the number, so that the tap falls on this request's row. No form
    // opens, so there is none to leave.
    app.with_text(number).tap("btn_Trash");
    app.tap("accept_Button");
}

bool is_closure_stored() {
    return kel().Exists("SELECT 1 FROM DO_SAT_Feedback WHERE Report_uid = ?", asked_to_close.uid()) ||
           kel().Exists("SELECT 1 FROM DO_SAT WHERE Report_uid = ? AND Status_uid = ?", asked_to_close.uid(),
                        Shared::Cerrada_Uid);
}

bool is_comment_stored() {
    // instr gives 0 when the text is absent, so the comment may stand anywhere among older notes.
    // In SQLite a null column gives null, which leaves the other half of the OR to decide.
    return kel().Exists(
        "SELECT 1 FROM DO_SAT WHERE Report_uid = ? AND (instr(Notes_new, ?) > 0 OR instr(Notes, ?) > 0)",
        assigned.uid(), comment, comment);
}

/// Waiting for the desk, or gone from the requests that the device holds of hers.
bool is_removal_stored() {
    if (kel().Exists("SELECT 1 FROM DO_SAT WHERE Title = ?", deleted.title))
        return kel().Exists("SELECT 1 FROM DO_SAT WHERE Title = ? AND Disable_pending_send = 1", deleted.title);
    // A missing row alone proves nothing, since a device that has not yet received her requests
    // lacks it too. The assigned one, which she does not remove, shows that they have arrived.
    return kel().Exists("SELECT 1 FROM DO_SAT WHERE Title = ?", assigned.title);
}

Safety_Round::Task answer(const QString& name, std::function<void(Journey&)> perform, std::function<bool()> stored) {
    // The same question to the database serves is_stored and look, so the state that is shown
    // cannot differ in kind from the one that is judged. It is copied into both, hence not moved.
    return {.name = name,
            .perform = std::move(perform),
            .is_stored = stored,
            .scene = App_Config::SAT_Menu,
            .way = {"btn_SAT"},
            .look = [stored](Journey&) { return QString(stored() ? "answered" : "unanswered"); },
            .needs_signal = true};
}

/// Her answer to her request of that title, named by the key that the desk gave it.
Shape answered(Test_Backend& backend, const QString& title) {
    // The part that the three answers share, to which the shapes add their own fields. The key is
    // checked through the server's row that has it, whose title must be the given one.
    Shape shape;
    shape.expected.by("report_uid", names(finder(backend, "sat_requests", "report_uid"), "title", title))
        .is("changed_by", Users::lucia.alias);
    return shape;
}

/// "[" stamp, then `between`, "]" and what she wrote, the stamp in her zone within the minute of one of her taps.
/// For a comment, several such, a line apart, where she wrote more than once, the newest first.
Rule headed(const QString& stamp, const QString& between, const QString& written, const Taps& taps,
            bool several = false) {
    // With the 16 characters of dd/MM/yyyy HH:mm, an entry has its bracket at 0, the moment from 1
    // to 16 and the tail from 17. The lengths come from the format itself, so it must write as
    // many characters as it has.
    const QString tail = between + ']' + written;
    return [=](const json& value) -> QString {
        const QString sent = text(json{{"v", value}}, "v");
        const QString wrong = "sent " + shown(value) + ", not [" + stamp + tail;
        for (qsizetype at = 0;;) {
            // mid() beyond the end gives an empty or shorter text, so a value cut short fails here
            // without being read out of bounds.
            if (sent.mid(at, 1) != "[" || sent.mid(at + 1 + stamp.size(), tail.size()) != tail)
                return wrong;
            if (QString when = moment(taps, stamp, local())(sent.mid(at + 1, stamp.size()).toStdString());
                !when.isEmpty())
                return when;
            at += 1 + stamp.size() + tail.size();
            if (at == sent.size())
                return {};
            // After an entry only the end or, for several, a line break may follow. A break with
            // nothing behind it fails on the next turn, which finds no bracket.
            if (!several || sent[at] != '\n')
                return wrong;
            ++at;
        }
    };
}

/// The mail's template with each {{name}} given its value, escaped for HTML; a name without one stays as it stands.
QString filled(const QString& html, const std::map<QString, QString>& values) {
    static const QRegularExpression placeholder(R"(\{\{(\w+)\}\})");
    QString out;
    qsizetype from = 0;
    // For "ID {{report_id}}." and the value 7, the match runs from 3 to 16: the text before it is
    // copied, then 7, and the rest from 16 gives "ID 7.". Only the template is searched, so braces
    // inside a value stay as they are.
    for (auto match = placeholder.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        out += html.mid(from, found.capturedStart() - from);
        const auto value = values.find(found.captured(1));
        // toHtmlEscaped() leaves the apostrophe alone, so it is replaced afterwards; done before,
        // the ampersand of its own entity would be escaped too.
        out += value == values.end() ? found.captured(0) : value->second.toHtmlEscaped().replace('\'', "&#39;");
        from = found.capturedEnd();
    }
    return out + html.mid(from);
}

/// The mail says what she asked, as the desk numbered and dated it, in the template's words.
Rule announces(Test_Backend& backend) {
    const Support_Tasks::Request& asked = Support_Tasks::request;
    const json stored = finder(backend, "sat_requests", "title")(asked.title).value_or(json::object());
    // The 23 characters are the date down to the milliseconds, all that the format takes.
    // fromString() reads them in the local zone of the process, and toTimeZone() gives the same
    // moment in UTC.
    const QDateTime raised =
        QDateTime::fromString(text(stored, "date").left(23), "yyyy-MM-dd HH:mm:ss.zzz").toTimeZone(utc);
    const QString expected = filled(App_Config::html(), {
                                                            {"type_name", asked.type_name},
                                                            {"report_id", text(stored, "report_id")},
                                                            {"report_title", asked.title},
                                                            {"report_description", asked.description},
                                                            {"report_date", raised.toString("dd/MM/yyyy HH:mm:ss")},
                                                            {"security_risk", "NO"},
                                                            {"machine_stoped", "SI"},
                                                            {"priority_name", "ALTA"},
                                                            {"web_url", Server_Config::web()},
                                                            {"report_uid", text(stored, "report_uid")},
                                                        });
    return [expected](const json& value) -> QString {
        const QString sent = text(json{{"v", value}}, "v");
        if (sent == expected)
            return {};
        qsizetype at = 0;
        while (at < sent.size() && at < expected.size() && sent[at] == expected[at])
            ++at;
        return "sent \"" + sent.mid(std::max<qsizetype>(0, at - 40), 120) + "\", where the request says \"" +
               expected.mid(std::max<qsizetype>(0, at - 40), 120) + '"';
    };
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
            return Rows::text(row, "user_uid") == Users::lucia.alias &&
                   Rows::text(row, "status_uid") == request->status && Rows::text(row, "enabled") == "1";
        };
        const json rows = backend.rows("sat_requests");
        const auto found = std::ranges::find_if(rows, is_it);
        // A failed assertion leaves the function at once, so found is dereferenced below only when
        // it points at a row, and the requests still to come keep their titles.
        ASSERT_NE(found, rows.end()) << "She has no request in the status " << request->status.toStdString();
        // Kept before she answers, for closure_shape() to compare with; a row without the member
        // gives null.
        if (request == &asked_to_close)
            resolution_asked_to_close = found->value("resolution", json());
        backend.change("sat_requests", (*found)["report_uid"], {{"title", request->title}});
    }
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    QStringList& lost = losses.lost["requests"];
    const auto hers = [](const json& row) { return Rows::text(row, "changed_by") == Users::lucia.alias; };
    const json closed = backend.row("sat_requests", "title", asked_to_close.title);
    // The evaluation is matched by its end, since its header is left to closure_shape(). One
    // complaint serves all the conditions, with the row beside it to show which of them failed.
    if (Rows::text(closed, "status_uid") != Shared::Cerrada_Uid || closed.value("rating", 0) != stars ||
        !hers(closed) || !Rows::text(closed, "evaluation").endsWith("] " + evaluation))
        lost << "the closure of " + asked_to_close.title + ": " + QString::fromStdString(closed.dump()).left(300);
    // In UTC, at the moment that she confirmed it, in any run.
    const Taps confirmed = every_tap("confirm the desk's closure");
    // Without a recorded tap there is no moment to compare with, so the date is passed over; the
    // closure itself is judged above.
    if (const QString wrong = moment(confirmed, seconds, utc)(closed.value("close_date", json()));
        !confirmed.empty() && !wrong.isEmpty())
        lost << "the closure of " + asked_to_close.title + ": close_date " + wrong;
    const json commented = backend.row("sat_requests", "title", assigned.title);
    const QString notes = Rows::text(commented, "notes");
    // The bracket that ends the header is counted with the comment, so the same words elsewhere in
    // the notes are not taken for another sending.
    const qsizetype copies = notes.count("]" + comment);
    if (copies == 0 || !hers(commented))
        lost << "the comment on " + assigned.title;
    else if (!notes.startsWith('[') || notes.indexOf("]" + comment) > notes.indexOf('\n'))
        lost << "the comment at the head of the notes of " + assigned.title;
    if (copies > 1)
        losses.doubled["requests"] << QString("the comment on %1, there %2 times").arg(assigned.title).arg(copies);
    if (const json removed = backend.row("sat_requests", "title", deleted.title);
        Rows::text(removed, "enabled") != "0" || !hers(removed))
        lost << "the removal of " + deleted.title;
    return losses;
}

Shape closure_shape(Test_Backend& backend) {
    // An answer given again leaves several taps, and the date may fit any of them. The same taps
    // serve two fields: close_date in UTC, and the header of the evaluation in her own zone.
    const Taps confirmed = every_tap("confirm the desk's closure");
    const QString given = QString::number(stars);
    Shape shape = answered(backend, asked_to_close_title);
    // The desk's own, which her answer leaves as it was.
    shape.expected.is("report_resolution", resolution_asked_to_close)
        .by("close_date", moment(confirmed, seconds, utc))
        .is("status_uid", Shared::Cerrada_Uid)
        .is("rating", given)
        .by("report_evaluation", headed("dd/MM/yyyy HH:mm", " - " + given + " usuario - " + Users::lucia.alias,
                                        ' ' + evaluation, confirmed));
    return shape;
}

Shape comment_shape(Test_Backend& backend) {
    // Her moments, as the language of the device writes them.
    const bool spanish = text(backend.rows("devices").front(), "device_language").startsWith("es");
    Shape shape = answered(backend, assigned_title);
    // The comment follows its bracket directly, while the evaluation has a space between.
    shape.expected.by("notes",
                      headed(spanish ? "dd/MM/yyyy HH:mm:ss" : "MM/dd/yyyy HH:mm:ss", " - " + Users::lucia.alias,
                             comment, every_tap("comment on the assigned request"), true));
    return shape;
}

Shape removal_shape(Test_Backend& backend) {
    return answered(backend, deleted_title);
}

Shape mail_shape(Test_Backend& backend) {
    const Support_Tasks::Request& asked = Support_Tasks::request;
    // The type gives the acronym of the subject: with ABC and the number 12 it reads "Solicitud
    // Abierta -ABC-SAT-ID12".
    const json type = finder(backend, "sat_types", "type_uid")(asked.type_uid).value_or(json::object());
    QStringList recipients;
    for (const json& recipient : backend.rows("sat_recipients"))
        if (text(recipient, "type_uid") == asked.type_uid && text(recipient, "enabled") == "1")
            recipients << text(recipient, "email");
    const json stored = finder(backend, "sat_requests", "title")(asked.title).value_or(json::object());
    Shape shape;
    shape.expected.by("report_uid", names(finder(backend, "sat_requests", "report_uid"), "title", asked.title))
        .is("type_uid", asked.type_uid)
        .is("sender_uid", Users::lucia.alias)
        // Null where the deployment names none.
        .is("from", App_Config::email().isNull() ? json() : json(App_Config::email()))
        .is("sender", App_Config::sender().isNull() ? json() : json(App_Config::sender()))
        .by("to", addresses(recipients, ","))
        .is("subject", "Solicitud Abierta -" + text(type, "type_acronym") + "-SAT-ID" + text(stored, "report_id"))
        .by("body", announces(backend))
        .is("email_uid", nullptr);
    return shape;
}

} // namespace Desk_Answers
