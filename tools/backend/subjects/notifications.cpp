// Communications to the technicians, their documents, and the receipts that come back.

#include "backend/api/download.h"
#include "backend/api/subject.h"
#include "backend/fleet/files.h"

namespace {

// Works in two steps: the member is fixed when the path is set up, and the alias is read once for
// each call. Both are captured by value, so the row test depends on neither the call nor its body.
// The alias must match exactly, upper and lower case included.
Scope addressed_by(const QString& member) {
    return [member](const Call& call) {
        return [member, alias = call.body().text("user_uid")](const Row& row) { return row[member] == alias; };
    };
}

/// A receipt that arrives late does not take the communication back to an earlier status.
Endpoint receipt(int status, const QString& date_member, const QString& sent_member) {
    return [=](const Call& call) {
        const Record body = call.body();
        body.needs({"user_uid"});
        Table& communications = call.store["communications"];
        const QString uid = body.text("communication_uid");
        const QString date = body.text("date");
        // The greater status wins. If "read" (2) comes first and "notify" (1) after it, the status
        // stays 2, but the date and the sent flag of the late receipt are still written. A receipt
        // without a date stores a null.
        const Row changes{{"status", std::max(status, communications.at(uid)["status"].toInt())},
                          {date_member, date.isEmpty() ? QJsonValue() : date},
                          {sent_member, 1}};
        return items(served({communications.change(uid, changes)}));
    };
}

void serve(Api& api) {
    api.table("communications", "communication_uid");
    api.table("communication_documents", "document_uid");
    // The two scopes differ because a communication names its user in "user_uid", and a document
    // row in "_user_uid".
    serve_download(api, {.path = "kel/notification/communication/sync",
                         .table = "communications",
                         .uid = "communication_uid",
                         .scope = addressed_by("user_uid")});
    serve_download(api, {.path = "kel/notification/document/sync",
                         .table = "communication_documents",
                         .uid = "document_uid",
                         .scope = addressed_by("_user_uid")});
    api.post("kel/notification/document/get", file_download("document_uid"));
    // The statuses go up in the order of events: 0 as sent, 1 notified, 2 read, 3 document
    // requested. Each receipt writes its own pair of date and flag.
    api.post("kel/notification/recipient/notify", receipt(1, "date_notify", "sent_notify"));
    api.post("kel/notification/recipient/read", receipt(2, "date_read", "sent_read"));
    api.post("kel/notification/recipient/document_read",
             receipt(3, "date_document_requested", "sent_date_document_requested"));
}

/// The nth to a user has the uid "COM-alias-n", and its document "DOC-alias-n".
void send(Fleet& fleet, const QString& alias, int number, const QString& text, const QString& document = {}) {
    const QString name = alias + "-" + QString::number(number);
    // The higher number is the newer: the first is dated two days ago and the second one day ago.
    fleet.store["communications"].put({
        {"communication_uid", "COM-" + name},
        {"date", fleet.days_ago(3 - number).toString(to_the_millisecond)},
        {"user_uid", alias},
        {"description", text},
        {"enabled", 1},
        {"date_read", QJsonValue()},
        {"date_notify", QJsonValue()},
        {"date_document_requested", QJsonValue()},
        {"status", 0},
        {"sent_read", 0},
        {"sent_notify", 0},
        {"sent_date_document_requested", 0},
    });
    if (document.isEmpty())
        return;
    // The document's uid is also the name under which its PDF is stored below, so the row and the
    // file have to be given the same one.
    fleet.store["communication_documents"].put({
        {"_user_uid", alias},
        {"document_uid", "DOC-" + name},
        {"communication_uid", "COM-" + name},
        {"ext", "pdf"},
        {"mime", "application/pdf"},
        {"name", document + ".pdf"},
        {"enabled", 1},
    });
    add_pdf(fleet.store, "DOC-" + name, document, {"Qué ha ocurrido", "Qué hay que comprobar"});
}

// Each user gets two communications, and only the first has a document. The alias in the uid keeps
// those of different users apart.
void populate(Fleet& fleet) {
    for (const Row& user : fleet.store["users"].rows()) {
        const QString alias = user["AliasUsuario"].toString();
        send(fleet, alias, 1, "Alerta de seguridad: revise el anticaídas de la línea de vida antes de cada ascenso.",
             "Alerta de seguridad sobre líneas de vida");
        send(fleet, alias, 2, "El acceso norte de Alto del Viento estará cortado esta semana por el paso de una grúa.");
    }
}

const Subject subject("notifications", Stage::catalogues, serve, populate);

} // namespace
