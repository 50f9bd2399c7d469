/*
 * Composes the subject and the HTML body of the e-mail from a request's stored values. `body`
 * turns them into display texts keyed by placeholder name, and `fill` puts those into the
 * template. Nothing is kept between calls except the compiled placeholder pattern.
 */
#include "modules/support/rules/sat_email.h"

#include "core/date_time.h"
#include "core/text.h"

#include <QRegularExpression>

namespace SAT_Email {

QString Get_Priority_String(const QString& priority) {
    if (priority == "1")
        return "BAJA";
    if (priority == "2")
        return "MEDIA";
    if (priority == "3")
        return "ALTA";
    return {};
}

QString yes_unless_zero(const QString& flag) {
    return flag == "0" ? "NO" : "SI";
}

QString subject(const QString& type_acronym, const QString& report_id) {
    return "Solicitud Abierta -" + type_acronym + "-SAT-ID" + report_id;
}

QString fill(const QString& html, const QHash<QString, QString>& values) {
    // Only letters, digits and underscores may stand between the braces, so "{{ name }}" with
    // blanks is left as plain text.
    static const QRegularExpression placeholder(R"(\{\{(\w+)\}\})");
    QString filled;
    filled.reserve(html.size());
    qsizetype from = 0;
    for (auto match = placeholder.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        // Copies the template's own text between the previous placeholder and this one; `from`
        // then skips past the placeholder.
        filled += QStringView(html).mid(from, found.capturedStart() - from);
        const auto value = values.constFind(found.captured(1));
        // Escaping keeps a "<" or "&" typed in a title or description from being read as markup.
        filled += value == values.cend() ? found.captured(0) : Html::escaped(*value);
        from = found.capturedEnd();
    }
    filled += QStringView(html).mid(from);
    return filled;
}

std::optional<QString> body(const QString& html, const DO_SAT& request, const QString& type_name,
                            const QString& web_url) {
    const auto date = Date_Time::parse(request.Date, "yyyy-MM-dd HH:mm:ss.fff");
    // Without a readable date there is no body at all, rather than one with a gap.
    if (!date)
        return std::nullopt;
    // The date is reformatted but not converted to local time, so it shows the stored UTC hour.
    return fill(html, {
                          {"type_name", type_name},
                          {"report_id", request.Report_id},
                          {"report_title", request.Title},
                          {"report_description", request.Notes},
                          {"report_date", date->to_string("dd/MM/yyyy HH:mm:ss")},
                          {"security_risk", yes_unless_zero(request.Security_issue)},
                          {"machine_stoped", yes_unless_zero(request.Machine_stoped)},
                          {"priority_name", Get_Priority_String(QString::number(request.Priority_id))},
                          {"web_url", web_url},
                          {"report_uid", request.Report_uid},
                      });
}

} // namespace SAT_Email
