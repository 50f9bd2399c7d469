#include "journeys/main_road/support_tasks.h"

#include "core/app_config.h"
#include "db/db_access.h"
#include "support/journey/capture.h"

using nlohmann::json;

namespace Support_Tasks {
namespace {

QString text(const json& row, const char* member) {
    return row.contains(member) && row[member].is_string() ? row[member].get<QString>() : QString();
}

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

/// Once more if the form refused it: what was attached stays in the form.
void report_incident(Journey& app) {
    app.enter("Short_Description", incident.summary);
    app.enter("Description", incident.description);
    app.enter("Telephone", incident.phone);
    if (app.read_all("txt_doc_name").isEmpty()) {
        app.tap("btn_Attachment");
        app.tap("btn_Find");
        pick_file(app, incident.file_name + ".txt", incident.content);
        incident.file_name = app.read("IF_Doc_Name"); // what reaches the desk is what the field holds
        app.tap("btn_Save");
    }
    app.tap("btn_Send");
    app.tap("accept_Button");
}

/// An incident leaves nothing on the device once the desk has it all, and she did it offline: so it is stored while
/// the outbox holds it with its file, or the file alone once the desk has accepted the incident.
bool is_incident_stored() {
    const QString incident_id = kel().Scalar<QString>(
        "SELECT incident_id FROM DO_Service_Now_Incident WHERE short_description = ?", incident.summary);
    if (!incident_id.isEmpty())
        return kel().Exists("SELECT 1 FROM DO_Service_Now_Attachment WHERE incident_id = ?", incident_id);
    return kel().Exists("SELECT 1 FROM DO_Service_Now_Attachment WHERE file_name = ? AND sys_id IS NOT NULL",
                        incident.file_name + ".txt");
}

QStringList lost_incident(Test_Backend& backend) {
    std::vector<json> incidents = backend.rows("sn_incidents");
    std::erase_if(incidents, [](const json& row) { return text(row, "short_description") != incident.summary; });
    if (incidents.size() != 1)
        return {QString("the incident, there %1 times").arg(incidents.size())};

    QStringList lost;
    const json& sent = incidents.front();
    if (text(sent, "description") != incident.description || text(sent, "u_phone") != incident.phone ||
        text(sent, "caller_id") != Users::lucia.alias)
        lost << "what the incident says";
    std::vector<json> files = backend.rows("sn_attachments");
    std::erase_if(files, [&](const json& row) { return text(row, "sys_id") != text(sent, "sys_id"); });
    if (files.size() != 1 || text(files[0], "file_name") != incident.file_name + ".txt" ||
        QByteArray::fromBase64(text(files[0], "binary").toLatin1()) != incident.content)
        lost << "the file of the incident";
    const json user = backend.row("users", "AliasUsuario", Users::lucia.alias);
    if (text(user, "TelefonoServNow") != incident.phone)
        lost << "the new phone";
    return lost;
}

} // namespace

std::vector<Safety_Round::Task> tasks() {
    return {
        {.name = "report an incident",
         .perform = report_incident,
         .is_stored = is_incident_stored,
         .scene = App_Config::Service_Now,
         .way = {"btn_Configuration", "btn_Create_Incidence"}},
    };
}

QStringList lost(Test_Backend& backend) {
    return lost_incident(backend);
}

} // namespace Support_Tasks
