/*
 * Builds the text of two HTML mails about a protective-equipment check, and later completes what
 * was unknown when they were built. results_body fills the markers of one template, while
 * justification_body strings fixed pieces and values together. Both take the report's number and
 * the work order from the same helpers, which leave a placeholder where no answer is known yet.
 * fill_report_number and fill_work_order search a built mail for those placeholders, so builders
 * and fillers must keep to the same constants.
 */
#include "modules/operations/rules/ppe_mails.h"

#include "core/deployment.h"
#include "core/text.h"
#include "net/server_config.h"

namespace {

using Server_Config::Enviroment;

// The results mail: one text with its markers.
const QString verification_email = "<html><body style=\"font-family: Arial, sans-serif; color: #1d2a33;\">"
                                   "<h2 style=\"color: #0b6e4f;\">Validación de EPIs</h2>"
                                   "<p>Se adjuntan la foto de la validación y el resultado del detector.</p>"
                                   "<table cellpadding=\"4\">"
                                   "<tr><td><b>OPC</b></td><td>{{report_header_id}}</td></tr>"
                                   "<tr><td><b>Orden de trabajo</b></td><td>{{workorder_code}}</td></tr>"
                                   "<tr><td><b>Parque</b></td><td>{{deployment_name}}</td></tr>"
                                   "<tr><td><b>Aerogenerador</b></td><td>{{machine_name}}</td></tr>"
                                   "</table></body></html>";

// The justification mail, in pieces between which its values go.
const QString start_html = "<html><body style=\"font-family: Arial, sans-serif; color: #1d2a33;\">";
const QString html_Image = "<div style=\"font-size: 20px; font-weight: bold; color: #0b6e4f;\">Torvale</div>";
const QString html_Section_one = "<h2 style=\"color: #b3261e;\">EPIs no encontradas en la validación</h2>";
// These pieces do not each close what they open: three, four and five begin by closing the line
// before, and six closes the work order's. Moving or dropping one in justification_body breaks the
// nesting of its neighbours.
const QString html_Section_two = "<div><b>OPC:</b> ";
const QString html_Section_three = "</div><div><b>Aerogenerador:</b> ";
const QString html_Section_four = "</div><div><b>Parque:</b> ";
const QString html_Section_five = "</div><div><b>Orden de trabajo:</b> ";
const QString html_Section_six = "</div>";
// From here to Twelve, each piece opens a line whose closing stands in justification_body, after
// the value. Thirteen opens the list that the end piece closes.
const QString html_Section_seven = "<div><b>Usuario:</b> ";
const QString html_Section_eight = "<div><b>Técnico:</b> ";
const QString html_Section_nine = "<div><b>Supervisor:</b> ";
const QString html_Section_ten = "<div><b>Fecha:</b> ";
const QString html_Section_eleven = "<div><b>Tipo de justificación:</b> ";
const QString html_Section_Twelve = "<div><b>Justificación:</b> ";
const QString html_Section_Thirteen = "<div><b>EPIs no encontradas:</b></div><ul>";
const QString html_Section_end = "</ul></body></html>";

// The mark carries its own colon, so the subject's formats have none after "KEL%1".
QString environment_mark() {
    switch (Server_Config::enviroment) {
    case Enviroment::DEV: return "-DEV:";
    case Enviroment::PRE: return "-PRE:";
    case Enviroment::PRO: break;
    }
    return ":";
}

QString escaped(const QString& text) {
    return Html::escaped(text);
}

} // namespace

namespace PPE_Mails {

// With PRE, false and 7001 it gives "KEL-PRE: Validación EPIs NO encontradas – OPC 7001". A number
// of 0 is written as 0 and not as a placeholder, so fill_report_number builds the whole subject
// anew instead of searching it.
QString subject(bool results, int report_header_id) {
    const QString format =
        results ? "KEL%1 Resultado validación EPIs - OPC %2" : "KEL%1 Validación EPIs NO encontradas – OPC %2";
    return format.arg(environment_mark(), QString::number(report_header_id));
}

QString report_number_text(int report_header_id) {
    return report_header_id != 0 ? QString::number(report_header_id) : DO_DS_Send_Email::header_id_placeholder;
}

// ERROR_NO_CONTROLED gives the placeholder here, like a state still open; it is fill_work_order
// that writes it as "(Incorrecta)".
QString work_order_mark(const QString& validation_state) {
    if (validation_state == u"CORRECT" || validation_state == u"FULL_SERVICE_ROL")
        return "(Correcta)";
    if (validation_state == u"INCORRECT")
        return "(Incorrecta)";
    return DO_DS_Send_Email::work_order_placeholder;
}

QString work_order_text(const DO_OC_Report_Header& header) {
    const QString mark = work_order_mark(header.validation_state);
    // The placeholder stands without the code because fill_work_order replaces it by code and mark
    // together; with the code beside it, the mail would show the code twice.
    return mark == DO_DS_Send_Email::work_order_placeholder ? mark : escaped(header.workorder_code) + " " + mark;
}

QString results_body(const DO_OC_Report_Header& header, const Place& place) {
    QString body = verification_email;
    // The number's placeholder goes in unescaped, since fill_report_number looks for its exact
    // text in the body.
    body.replace("{{report_header_id}}",
                 report_number_text(header.report_header_id) + " - " + escaped(header.report_header_name));
    body.replace("{{workorder_code}}", work_order_text(header));
    body.replace("{{deployment_name}}", escaped(place.deployment_txt));
    body.replace("{{machine_name}}", escaped(place.machine_txt));
    return body;
}

// Values that come from the report or the technician are escaped one by one, as they stand inside
// HTML. work_order_text has already escaped its code, and a second pass would spoil it.
QString justification_body(const DO_OC_Report_Header& header, const Place& place, const Justification& why) {
    QString body =
        start_html + html_Image + html_Section_one + html_Section_two + report_number_text(header.report_header_id) +
        " " + escaped(header.report_header_name) + html_Section_three + escaped(place.machine_txt) + html_Section_four +
        escaped(place.deployment_txt) + html_Section_five + work_order_text(header) + html_Section_six +
        html_Section_seven + escaped(why.lastname) + ", " + escaped(why.firstname) + "  (" + escaped(why.personid) +
        ")</div>" + html_Section_eight + escaped(header.technician) + " </div>" + html_Section_nine +
        escaped(header.supervisor) + " </div>" + html_Section_ten + escaped(why.local_time) +
        " (zona horaria: " + escaped(why.timezone) + " (" + escaped(why.offset) + ")) </div>" + html_Section_eleven +
        escaped(why.type) + " </div>" + html_Section_Twelve + escaped(why.text) + " </div>" + html_Section_Thirteen;
    // With nothing in the list, the mail keeps its heading above an empty list.
    for (const QString& item : why.missing)
        body += "<li>" + escaped(item) + "</li>";
    return body + html_Section_end;
}

bool fill_report_number(DO_DS_Send_Email& mail, int report_header_id) {
    if (report_header_id == 0)
        return false;
    // Kept to tell a real change from none: a second call with the same number finds no
    // placeholder, builds the same subject and gives false.
    const QString before = mail.Email_Body + mail.Email_Subject;
    mail.Email_Body.replace(DO_DS_Send_Email::header_id_placeholder, QString::number(report_header_id));
    mail.Email_Subject = subject(mail.IsVerificationResultsEmail, report_header_id);
    return mail.Email_Body + mail.Email_Subject != before;
}

bool fill_work_order(DO_DS_Send_Email& mail, const DO_OC_Report_Header& header) {
    if (!has_settled(header.validation_state) || !mail.Email_Body.contains(DO_DS_Send_Email::work_order_placeholder))
        return false;
    // Only settled states get this far, so whatever is not correct is INCORRECT or
    // ERROR_NO_CONTROLED, and both read "(Incorrecta)". The placeholder is gone afterwards, so
    // another call gives false.
    const QString mark = work_order_mark(header.validation_state) == u"(Correcta)" ? "(Correcta)" : "(Incorrecta)";
    mail.Email_Body.replace(DO_DS_Send_Email::work_order_placeholder, escaped(header.workorder_code) + " " + mark);
    return true;
}

bool has_settled(const QString& validation_state) {
    // The comparison is exact and by case; an empty state has not settled.
    for (const char* settled : {"CORRECT", "INCORRECT", "ERROR_NO_CONTROLED", "FULL_SERVICE_ROL"})
        if (validation_state == QLatin1String(settled))
            return true;
    return false;
}

QString recipients(const QStringList& addresses) {
    QStringList given = addresses;
    // An empty development list does not silence the mails: the given addresses then stay.
    if (Server_Config::enviroment == Enviroment::DEV && !deployment().DEV.ppe_mail_recipients.isEmpty())
        given = deployment().DEV.ppe_mail_recipients;
    QStringList kept;
    // Blank means empty after trimming. Three entries of which the second is only spaces give two,
    // with one ";" between them; none at all gives an empty text.
    for (const QString& address : given)
        if (!address.trimmed().isEmpty())
            kept += address.trimmed();
    return kept.join(';');
}

} // namespace PPE_Mails
