#include "journeys/main_road/support_tasks.h"

#include "core/app_config.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/db_access.h"
#include "journeys/main_road/offline_login.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "net/endpoints.h"
#include "support/device/event_loop.h"
#include "support/journey/capture.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace Support_Tasks {
namespace {

using namespace Rows;

SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}

/// What the field holds, which is what reaches the server.
QString entered(Journey& app, const QString& field, const QString& text) {
    app.enter(field, text);
    return app.read(field);
}

/// Again when it is chosen already, since the form may have told her that it was not stored.
void choose(Journey& app, const QString& button, const QString& option) {
    app.tap(button);
    app.tap_text(option);
}

/// Once more if the form refused it: what was stored of it stays in the form.
void raise_request(Journey& app) {
    if (!app.shows("btn_Enviar")) {
        // The form could not make the request's row, and offers only the way back: she starts again.
        app.tap("btn_Cancelar");
        app.wait_for_scene(App_Config::SAT_Menu);
        app.tap("txt_Nuevo_SAT");
        app.wait_for_scene(App_Config::SAT_Campos);
        if (!app.shows("btn_Enviar"))
            return;
    }
    choose(app, "Btn_Parque", "Alto del Viento");
    choose(app, "Btn_Tecnologia", "Aura 90");
    choose(app, "Btn_Conjunto", "Generador");
    choose(app, "btn_Tipo_Solicitud", request.type_name);
    choose(app, "btn_Urgencia", "ALTA");
    app.tap("btn_No");
    app.tap("btn_Si_Maquina");
    request.technician = entered(app, "if_Tecnico", request.technician);
    request.phone = entered(app, "if_Telefono", request.phone);
    request.description = entered(app, "if_Comentarios", request.description);
    if (app.read_all("txt_doc_name").isEmpty()) {
        app.tap("btn_Add_Attachment");
        app.tap("btn_Camera");
        take_photo(app, Samples::photo(request.photo_size));
        app.wait_for("img_Muestra");
        request.document_name = entered(app, "IF_Doc_Name", request.document_name);
        app.tap("btn_Save");
        if (app.pop_up_count() > 0) // it could not be stored, and she is told so
            return app.tap("btn_Cancel");
    }
    request.title = entered(app, "if_Title", request.title);
    Record_Check::tapped("raise a request", app);
    app.tap("btn_Enviar");
    if (app.shows("btn_Aceptar_Envio"))
        app.tap("btn_Aceptar_Envio");
}

/// Sent or waiting to be, with its photo.
bool is_request_stored() {
    const QString uid = kel().Scalar<QString>(
        "SELECT Report_uid FROM DO_SAT WHERE Title = ? AND Delivery_status IN ('Pending', 'Close')", request.title);
    return !uid.isEmpty() && kel().Exists("SELECT 1 FROM DO_SAT_Document WHERE Report_Uid = ?", uid);
}

/// What the device has not sent yet of her request: the request, its photo, its link or its mail.
bool request_waits() {
    return std::ranges::any_of(unsent_on_device(), [](const QString& kind) { return kind.startsWith("DO_SAT"); });
}

/// At home with her signal: the queue sends again, within a minute, what it has left, and she waits for the answers, a
/// few minutes if the device is slow.
void wait_for_the_request(Journey& app) {
    constexpr int most_minutes = 5;
    for (int minute = 0; minute < most_minutes && request_waits(); ++minute) {
        app.advance(1min);
        (void)eventually([] { return !request_waits(); }, 10s);
    }
    app.draw();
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
    Record_Check::tapped("report an incident", app);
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

/// In this run of the application: the viewer showed the desk's report.
bool desk_report_read = false;

/// From the list of her requests: the sent tab, the request in progress, its report fetched and viewed, and back to the
/// list, which shows it read.
void read_the_desk_report(Journey& app) {
    app.tap("txt_Solicitud_Enviada");
    // Her request in progress, among those that the device holds from the desk.
    const QString report_id =
        kel().Scalar<QString>("SELECT Report_id FROM DO_SAT WHERE Delivery_status = 'Close' AND Status_uid = ? "
                              "ORDER BY rowid LIMIT 1",
                              Shared::En_Proceso_Uid);
    if (report_id.isEmpty() || !app.finds_text(report_id))
        return;
    app.tap_text(report_id);
    app.wait_for_scene(App_Config::SAT_Campos);
    if (app.with_text(desk_report).shows("btn_Download_Attach")) {
        app.with_text(desk_report).tap("btn_Download_Attach");
        app.wait_until(
            [&] { return app.with_text(desk_report).shows("btn_View_Attach") || app.shows("pnl_Downloading_Error"); },
            "the report fetched, or the form telling her that it was not");
        if (app.shows("pnl_Downloading_Error"))
            app.tap("btn_Error_Downloading_Close");
    }
    if (app.with_text(desk_report).shows("btn_View_Attach")) {
        app.with_text(desk_report).tap("btn_View_Attach");
        const QString damaged = word("txt_Document_Damaged");
        app.wait_until([&] { return app.pop_up_count() > 0 || app.toast() == damaged; },
                       "the report shown, or refused");
        if (app.pop_up_count() > 0) {
            app.wait_for("btn_Close");
            app.wait_until([&] { return !app.shows("pnl_Reading"); }, "the report read");
            desk_report_read = app.shows("page 1") && !app.shows("pnl_Unreadable");
            app.tap("btn_Close");
        }
    }
    // Back to the list, whether she could read it or not.
    app.tap("btn_Aceptar");
    if (app.shows("btn_Aceptar_Envio"))
        app.tap("btn_Aceptar_Envio");
    app.wait_for_scene(App_Config::SAT_Menu);
}

std::vector<json> enabled_rows(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    std::vector<json> rows = backend.rows(table);
    std::erase_if(rows, [&](const json& row) { return text(row, member) != value || text(row, "enabled") != "1"; });
    return rows;
}

void judge_request(Test_Backend& backend, QStringList& lost, QStringList& doubled) {
    const std::vector<json> requests = where(backend, "sat_requests", "title", {request.title});
    once(requests.size(), "the request", lost, doubled);
    if (requests.empty())
        return;

    const json& sent = requests.front();
    const QString uid = text(sent, "report_uid");
    // Sent until an answer came: nothing else tells the device that the server took it, and makes the mail.
    const auto is_answered = [&](const Received_Request& creation) {
        const json body = json::parse(creation.body.begin(), creation.body.end(), nullptr, false);
        return creation.applied && !creation.answer_lost && body.is_object() && text(body, "report_uid") == uid;
    };
    if (std::ranges::none_of(backend.requests(Server_Config::Create_SAT), is_answered))
        lost << "the acceptance of the request, whose every answer was lost and which was not sent again";

    const auto documents = enabled_rows(backend, "sat_documents", "report_uid", uid);
    const auto is_the_photo = [&](const json& document) {
        return text(document, "name") == request.document_name + ".jpg" &&
               Record_Check::unlike(stored_picture(backend, text(document, "document_uid")),
                                    Samples::photo(request.photo_size))
                   .isEmpty();
    };
    const auto photo = std::ranges::find_if(documents, is_the_photo);
    if (photo == documents.end())
        lost << "the photo of the request";
    else
        once(enabled_rows(backend, "sat_links", "document_uid", text(*photo, "document_uid")).size(),
             "the link of the photo", lost, doubled);
    if (documents.size() > 1)
        doubled << QString("the photo of the request, there %1 times").arg(documents.size());

    const int copies = int(where(backend, "sat_mails", "report_uid", {uid}).size());
    if (copies == 0)
        lost << "the mail of the request";
    // Twice only where the answer to one of its sends was lost.
    const int answers_lost =
        int(std::ranges::count_if(backend.requests("kel/sat/type/mail/send"), [&](const auto& sent) {
            return sent.answer_lost && text(sent.json(), "report_uid") == uid;
        }));
    if (copies > 1 + std::max(answers_lost, mails_unread))
        doubled << QString("the mail of the request, there %1 times").arg(copies);
}

void judge_incident(Test_Backend& backend, QStringList& lost, QStringList& doubled) {
    const std::vector<json> incidents = where(backend, "sn_incidents", "short_description", {incident.summary});
    once(incidents.size(), "the incident", lost, doubled);
    if (incidents.empty())
        return;
    once(where(backend, "sn_attachments", "sys_id", {text(incidents.front(), "sys_id")}).size(),
         "the file of the incident", lost, doubled);
    const json user = backend.row("users", "AliasUsuario", Users::lucia.alias);
    if (text(user, "TelefonoServNow") != incident.phone)
        lost << "the new phone";
}

} // namespace

std::vector<Safety_Round::Task> tasks() {
    return {
        {.name = "read the desk's report",
         .perform = read_the_desk_report,
         .is_stored = [] { return desk_report_read; },
         .scene = App_Config::SAT_Menu,
         .way = {"btn_SAT"},
         .look = [](Journey&) { return QString(desk_report_read ? "read" : "unread"); },
         .needs_signal = true},
        {.name = "raise a request",
         .perform = raise_request,
         .is_stored = is_request_stored,
         .scene = App_Config::SAT_Campos,
         .way = {"btn_SAT", "txt_Nuevo_SAT"}},
        // From home, with the request raised offline and still unsent, to open it again where she has a signal.
        Offline_Login::closing("close the application"),
        // The header says that something is still to be sent, until it has gone.
        {.name = "wait for her request to go",
         .perform = wait_for_the_request,
         .is_stored = [] { return !request_waits(); },
         .scene = App_Config::BV_Home,
         .way = {"btn_Return"},
         .look = [](Journey&) { return QString(request_waits() ? "sending" : "sent"); },
         .needs_signal = true},
        {.name = "report an incident",
         .perform = report_incident,
         .is_stored = is_incident_stored,
         .scene = App_Config::Service_Now,
         .way = {"btn_Configuration", "btn_Create_Incidence"}},
    };
}

void prepare(Test_Backend& backend) {
    desk_report_read = false;
    // The server takes her request the first time that it comes, and its answer never reaches her device.
    backend.set_fault(Server_Config::Create_SAT, Fault::drop_after_applying());
    for (const json& row : backend.rows("sat_requests")) {
        if (text(row, "user_uid") != Users::lucia.alias || text(row, "status_uid") != Shared::En_Proceso_Uid)
            continue;
        for (const json& document : backend.rows("sat_documents")) {
            if (text(document, "report_uid") != text(row, "report_uid") || text(document, "name") != desk_report)
                continue;
            const QString uid = text(document, "document_uid");
            const QByteArray content = backend.file(uid).toBase64(QByteArray::Base64UrlEncoding);
            EXPECT_TRUE(content.contains('-') || content.contains('_')) << "the report tells the alphabets apart";
            backend.put("files", {{"uid", uid}, {"content", content.toStdString()}});
        }
    }
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    judge_request(backend, losses.lost["requests"], losses.doubled["requests"]);
    judge_incident(backend, losses.lost["incidents"], losses.doubled["incidents"]);
    return losses;
}

} // namespace Support_Tasks
