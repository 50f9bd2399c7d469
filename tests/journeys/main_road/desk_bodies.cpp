/*
 * Builds the bodies that the desk should be sent for a closure, a comment, a removal and the mail
 * of a new request, as rules set field by field. A rule takes the value that was sent and gives an
 * empty text when it is right, or else the complaint. The typed texts, stars and resolution are
 * read from Desk_Answers when a shape is built, so its prepare() and its gestures have to come
 * before; the moments come from the recorded taps, and the numbers from the server's rows.
 */
#include "journeys/main_road/desk_bodies.h"

#include "core/app_config.h"
#include "core/shared_identifiers.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/support_tasks.h"
#include "net/server_config.h"
#include "support/backend/users.h"

#include <QRegularExpression>

using nlohmann::json;
using namespace Record_Check;

namespace Desk_Bodies {
namespace {

/// The first row of the table whose member has that value, or none.
std::optional<json> first(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    // The table is asked for at each call, so a row that arrived since the last one is found. The
    // row is returned as a copy, which outlives the list it came from.
    for (const json& row : backend.rows(table))
        if (text(row, member) == value)
            return row;
    return std::nullopt;
}

/// Her request of that title, by the key that the desk gave it.
Rule request_titled(Test_Backend& backend, const QString& title) {
    // The server is asked when the rule is run, not when it is built, and the backend is held by
    // reference, so it has to outlive the rule.
    return names([&backend](const QString& uid) { return first(backend, "sat_requests", "report_uid", uid); }, "title",
                 title);
}

/// "[" stamp, then `between`, "]" and what she wrote, the stamp in her zone within the minute of one of her taps.
/// For a comment, several such, a line apart, where she wrote more than once, the newest first.
Rule headed(const QString& stamp, const QString& between, const QString& written, const Taps& taps,
            bool several = false) {
    const QString tail = between + ']' + written;
    return [=](const json& value) -> QString {
        const QString sent = text(json{{"v", value}}, "v");
        const QString wrong = "sent " + shown(value) + ", not [" + stamp + tail;
        // Each turn reads one entry, from its bracket at the position to the end of its tail. With
        // a stamp of 19 characters and a tail of 40, the first entry ends at 60, where the line
        // break must stand, and the second begins at 61.
        for (qsizetype at = 0;;) {
            if (sent.mid(at, 1) != "[" || sent.mid(at + 1 + stamp.size(), tail.size()) != tail)
                return wrong;
            // The tail is compared first, so a complaint about the moment means that the words
            // around it were right.
            if (QString when = moment(taps, stamp, local())(sent.mid(at + 1, stamp.size()).toStdString());
                !when.isEmpty())
                return when;
            at += 1 + stamp.size() + tail.size();
            if (at == sent.size())
                return {};
            if (!several || sent[at] != '\n')
                return wrong;
            ++at;
        }
    };
}

/// The form of her moments, as the language of the device writes them.
QString time_format(Test_Backend& backend) {
    // Any Spanish, such as es or es-MX, puts the day first, and the other languages the month.
    // front() needs at least one row in devices.
    const bool spanish = text(backend.rows("devices").front(), "device_language").startsWith("es");
    return spanish ? "dd/MM/yyyy HH:mm:ss" : "MM/dd/yyyy HH:mm:ss";
}

/// The mail's template with each {{name}} given its value, escaped for HTML; a name without one stays as it stands.
QString filled(const QString& html, const std::map<QString, QString>& values) {
    static const QRegularExpression placeholder(R"(\{\{(\w+)\}\})");
    QString out;
    qsizetype from = 0;
    for (auto match = placeholder.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        out += html.mid(from, found.capturedStart() - from);
        const auto value = values.find(found.captured(1));
        // captured(0) is the whole placeholder with its braces, so a name that the map lacks shows
        // up in the comparison instead of vanishing.
        out += value == values.end() ? found.captured(0) : value->second.toHtmlEscaped().replace('\'', "&#39;");
        from = found.capturedEnd();
    }
    return out + html.mid(from);
}

/// The mail says what she asked, as the desk numbered and dated it, in the template's words.
Rule announces(Test_Backend& backend) {
    const Support_Tasks::Request& asked = Support_Tasks::request;
    // The request has to be on the server by now: its number, key and date are read here, once,
    // and not when the mail is compared.
    const json stored = first(backend, "sat_requests", "title", asked.title).value_or(json::object());
    const QDateTime raised =
        QDateTime::fromString(text(stored, "date").left(23), "yyyy-MM-dd HH:mm:ss.zzz").toTimeZone(utc);
    // The risk, the stopped machine and the priority are written out here, so a request raised
    // with other choices needs them changed too.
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
        // The whole mail would be too long to read, so the complaint shows 120 characters around
        // the first difference, from 40 before it. A difference at 100 shows from 60, one at 10
        // from the start.
        qsizetype at = 0;
        while (at < sent.size() && at < expected.size() && sent[at] == expected[at])
            ++at;
        return "sent \"" + sent.mid(std::max<qsizetype>(0, at - 40), 120) + "\", where the request says \"" +
               expected.mid(std::max<qsizetype>(0, at - 40), 120) + '"';
    };
}

} // namespace

Shape closure_shape(Test_Backend& backend) {
    const Taps confirmed = every_tap("confirm the desk's closure");
    // The body is expected to carry the stars as text, both alone and inside the header of the
    // evaluation.
    const QString stars = QString::number(Desk_Answers::stars);
    Shape shape;
    shape.expected
        .by("report_uid", request_titled(backend, Desk_Answers::asked_to_close_title))
        // The desk's own, which her answer leaves as it was.
        .is("report_resolution", Desk_Answers::resolution_asked_to_close)
        .by("close_date", moment(confirmed, "yyyy-MM-dd HH:mm:ss", utc))
        .is("status_uid", Shared::Cerrada_Uid)
        .is("rating", stars)
        .by("report_evaluation", headed("dd/MM/yyyy HH:mm", " - " + stars + " usuario - " + Users::lucia.alias,
                                        ' ' + Desk_Answers::evaluation, confirmed))
        .is("changed_by", Users::lucia.alias);
    return shape;
}

Shape comment_shape(Test_Backend& backend) {
    Shape shape;
    shape.expected.by("report_uid", request_titled(backend, Desk_Answers::assigned_title))
        .by("notes", headed(time_format(backend), " - " + Users::lucia.alias, Desk_Answers::comment,
                            every_tap("comment on the assigned request"), true))
        .is("changed_by", Users::lucia.alias);
    return shape;
}

Shape removal_shape(Test_Backend& backend) {
    Shape shape;
    shape.expected.by("report_uid", request_titled(backend, Desk_Answers::deleted_title))
        .is("changed_by", Users::lucia.alias);
    return shape;
}

Shape mail_shape(Test_Backend& backend) {
    const Support_Tasks::Request& asked = Support_Tasks::request;
    const json type = first(backend, "sat_types", "type_uid", asked.type_uid).value_or(json::object());
    // Recipients of another type and disabled ones are passed over, so they are not among the
    // addresses that the mail is expected to have.
    QStringList recipients;
    for (const json& recipient : backend.rows("sat_recipients"))
        if (text(recipient, "type_uid") == asked.type_uid && text(recipient, "enabled") == "1")
            recipients << text(recipient, "email");
    const json stored = first(backend, "sat_requests", "title", asked.title).value_or(json::object());
    Shape shape;
    shape.expected.by("report_uid", request_titled(backend, asked.title))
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

} // namespace Desk_Bodies
