/*
 * Builds request bodies from stored rows by position, so the values here must follow the field
 * order in the header; two neighbours of the same type could be swapped and still compile.
 */
#include "modules/support/upload/sat_bodies.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SAT_Bodies {

Struct_Send_SAT request(const DO_SAT& row) {
    return {row.User_uid,
            row.Report_id,
            row.Title,
            row.Date,
            row.Deployment_id,
            row.Machine_id,
            row.Machine_template_id,
            row.System_template_id,
            row.Subsystem_template_id,
            row.Security_issue,
            row.Machine_stoped,
            row.Priority_id,
            row.Technician,
            row.Phone,
            row.Notes,
            row.Report_uid,
            row.Type_uid,
            row.Changed_By};
}

Struct_Send_SAT_Feedback feedback(const DO_SAT_Feedback& row) {
    // A rejection may leave these two texts null, and a null would be written as null.
    const auto or_empty = [](const QString& text) { return text.isNull() ? QString("") : text; };
    return {row.Report_uid,       row.Report_resolution,           row.Close_date, row.Status_uid,
            or_empty(row.Rating), or_empty(row.Report_evaluation), row.Changed_By};
}

Struct_Send_SAT_Email email(const DO_SAT_Email& row) {
    std::vector<QString> to;
    // The recipients are stored as JSON text: `["a","b"]` gives two entries. Text that does not
    // parse, or is no array, gives an empty list.
    for (const QJsonValue address : QJsonDocument::fromJson(row.to.toUtf8()).array())
        to.push_back(address.toString());
    return {row.report_uid, row.type_uid, row.sender_uid, row.from, row.sender, to, row.subject, row.body, {}};
}

} // namespace SAT_Bodies
