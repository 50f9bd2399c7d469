// Technical-assistance requests: their types, statuses and recipients, the requests of each user with their documents
// and links. The writes are in sat_writes.cpp.

#include "backend/subjects/sat.h"

#include "backend/api/download.h"
#include "backend/api/subject.h"
#include "backend/fleet/files.h"

namespace {

// Serves the technical-assistance tables for download and fills them with demo rows. This helper
// builds the row test behind the downloads of a single user: at each call it reads the alias from
// the body's "user_uid" and keeps the rows whose given member equals it. Requests hold that alias
// themselves, while documents and links get a copy in "_user_uid" when they are made. Populating
// starts with the catalogues, then raises requests on the machines and users already in the store,
// and hangs documents on each request.
Scope raised_by(const QString& member) {
    return [member](const Call& call) {
        return [member, alias = call.body().text("user_uid")](const Row& row) { return row[member] == alias; };
    };
}

// The second argument of each table names its key member; the downloads repeat the same name as
// their uid, so the two have to change together.
void serve(Api& api) {
    api.table(sat_recipients, "type_mail_to_uid");
    api.table(sat_types, "type_uid");
    api.table(sat_statuses, "status_uid");
    api.table(sat_requests, "report_uid");
    api.table(sat_documents, "document_uid");
    api.table(sat_links, "document_sat_relation_uid");
    // The three catalogues are given no scope: their rows belong to no user.
    serve_download(api, {.path = "kel/sat/type/mail/to/sync", .table = sat_recipients, .uid = "type_mail_to_uid"});
    serve_download(api, {.path = "kel/sat/type/sync", .table = sat_types, .uid = "type_uid"});
    serve_download(api, {.path = "kel/sat/status/sync", .table = sat_statuses, .uid = "status_uid"});
    serve_download(
        api,
        {.path = "kel/sat/report/sync", .table = sat_requests, .uid = "report_uid", .scope = raised_by("user_uid")});
    serve_download(api, {.path = "kel/sat/document/sync",
                         .table = sat_documents,
                         .uid = "document_uid",
                         .scope = raised_by("_user_uid")});
    serve_download(api, {.path = "kel/sat/document/link/sync",
                         .table = sat_links,
                         .uid = "document_sat_relation_uid",
                         .scope = raised_by("_user_uid")});
}

// The uid is a reference to the constant in Sat_Status, so the rows and the comparisons in
// add_request use the same strings.
struct Status {
    const QString& uid;
    const char* name;
};

// The order counts: populate takes one of each per user, and the large fill picks by number % 7,
// so that number 9 gives the third, in progress. Another entry here means one more request and two
// more documents for every user.
const Status statuses[] = {
    {Sat_Status::pending, "Pendiente"},      {Sat_Status::assigned, "Asignada"},
    {Sat_Status::in_progress, "En proceso"}, {Sat_Status::closed, "Cerrada"},
    {Sat_Status::deleted, "Borrada"},        {Sat_Status::closure_requested, "Solicitud de cierre"},
    {Sat_Status::cancelled, "Cancelada"},
};

struct Type {
    const char* uid;
    const char* name;
    const char* acronym;
    bool mail;
};

// The first announces its requests by e-mail to two recipients; the second to nobody.
const Type types[] = {
    {"5A1C0D2E-0001-4B7A-9C11-5A7E00000001", "Avería mecánica", "MEC", true},
    {"5A1C0D2E-0002-4B7A-9C11-5A7E00000002", "Avería eléctrica", "ELE", false},
};

// "enabled" is the number 1 in a status but the string "1" in a type and a recipient; a test on
// one form does not match the other.
void add_catalogues(Fleet& fleet) {
    for (const Status& status : statuses)
        fleet.store[sat_statuses].put(
            {{"status_uid", status.uid}, {"status_name", status.name}, {"text", status.name}, {"enabled", 1}});
    for (const Type& type : types)
        fleet.store[sat_types].put({{"type_uid", type.uid},
                                    {"type_data", type.name},
                                    {"type_acronym", type.acronym},
                                    {"enabled", "1"},
                                    {"mail", type.mail ? "Si" : "No"}});
    const QString recipients[] = {"soporte.mecanico@example.com", "jefe.turno@example.com"};
    // The bound is the length of the array above. The first recipient gets id and order "1" and,
    // from the part before the "@", the name "soporte.mecanico".
    for (int order = 0; order < 2; ++order)
        fleet.store[sat_recipients].put({{"type_mail_to_id", QString::number(order + 1)},
                                         {"type_mail_to_uid", fleet.uid()},
                                         {"type_uid", types[0].uid},
                                         {"name", recipients[order].section('@', 0, 0)},
                                         {"email", recipients[order]},
                                         {"enabled", "1"},
                                         {"created_at", fleet.days_ago(300).toString(to_the_millisecond)},
                                         {"order", QString::number(order + 1)}});
}

// Expects a request that already has its "report_uid" and "user_uid". One new uid ties together
// the document row, its link and the stored content. There is no "_local_uid" here, so
// create_document never takes a demo document for one sent again.
void add_document(Fleet& fleet, const Row& request, const QString& name, bool picture) {
    const QString uid = Store::new_uid();
    const QString report_uid = request["report_uid"].toString();
    const QString alias = request["user_uid"].toString();
    fleet.store[sat_documents].put({{"document_uid", uid},
                                    {"report_uid", report_uid},
                                    {"ext", picture ? "jpg" : "pdf"},
                                    {"mime", picture ? "image/jpeg" : "application/pdf"},
                                    {"name", name},
                                    {"downloaded", false},
                                    {"md5", QJsonValue()},
                                    {"enabled", "1"},
                                    {"_user_uid", alias}});
    // The link has a key of its own, made of both uids, and repeats the alias because its download
    // is filtered without looking at the document.
    fleet.store[sat_links].put({{"document_sat_relation_uid", sat_link_uid(uid, report_uid)},
                                {"document_uid", uid},
                                {"report_uid", report_uid},
                                {"inserted", true},
                                {"enabled", "1"},
                                {"_user_uid", alias}});
    // Both rows are stored by now, so the large fleet still has every document and link to
    // download.
    if (fleet.plan.large)
        return; // the contents are not what the large fleet measures
    if (picture)
        add_picture(fleet.store, uid, request["title"].toString());
    else
        add_pdf(fleet.store, uid, request["title"].toString(), {"Diagnóstico", "Acciones propuestas"});
}

// The running number gives the variety, so neighbouring requests differ. Number 5 is raised 35
// days ago, has the second type and priority 3, and is neither a security issue (5 % 3 is 2) nor a
// stopped machine (5 % 2 is 1).
Row add_request(Fleet& fleet, const QString& alias, const Row& machine, const QString& status, int number) {
    // Gives 40 days ago down to 1, then starts over: number 39 is one day old, number 40 is forty.
    const QDateTime raised = fleet.days_ago(40 - number % 40);
    // A cancelled request counts as closed too and gets a closing date, a resolution and a rating
    // of 4. A deleted one does not: its date and resolution are null and its rating 0.
    const bool closed = status == Sat_Status::closed || status == Sat_Status::cancelled;
    // The "report_id" comes from the counter that import_request also draws on, so uploaded
    // requests continue the numbering of the demo ones.
    const Row request{
        {"report_uid", Store::new_uid()},
        {"report_id", QString::number(fleet.store.next_number("sat_report_id", 1000))},
        {"user_uid", alias},
        {"title", fleet.any_of(std::array{"Ruido en la multiplicadora", "Fuga de aceite en el grupo hidráulico",
                                          "Disparo del convertidor", "Vibración en la góndola"})},
        {"date", raised.toString(to_the_millisecond)},
        {"target_date", raised.addDays(7).toString(to_the_millisecond)},
        {"close_date", closed ? QJsonValue(raised.addDays(5).toString(to_the_millisecond)) : QJsonValue()},
        {"deployment_id", machine["deployment_id"]},
        {"machine_id", machine["machine_id"]},
        {"machine_template_id", machine["machine_template_id"]},
        {"system_template_id", 0},
        {"subsystem_template_id", 0},
        {"security_issue", number % 3 == 0 ? "1" : "0"},
        {"machine_stoped", number % 2 == 0 ? "1" : "0"},
        {"priority_id", 1 + number % 3},
        {"technician", alias},
        {"phone", "600 123 456"},
        {"notes", "Detectado durante la revisión semestral."},
        {"status_uid", status},
        {"resolution", closed ? QJsonValue("Sustituido el rodamiento.") : QJsonValue()},
        {"supervisor", "Marta Ibarra"},
        {"created_at", raised.toString("yyyy-MM-dd HH:mm:ss")},
        {"disabled_by_user", 0},
        {"type_uid", types[number % 2].uid},
        {"outsource", QJsonValue()},
        {"rating", closed ? 4 : 0},
        {"evaluation", QJsonValue()},
        {"changed_by", alias},
        {"enabled", "1"},
    };
    return fleet.store[sat_requests].put(request);
}

// Needs users and machines in the store beforehand; without a machine, the modulo that picks one
// would divide by zero.
void populate(Fleet& fleet) {
    add_catalogues(fleet);
    // Copied into a list to pick a machine by index.
    const QList<Row> machines(fleet.store["machines"].rows().begin(), fleet.store["machines"].rows().end());
    // Never reset between users: the second one starts at number 7, hence with other machines,
    // dates and types than the first.
    int number = 0;
    // Each user gets seven requests, one per status, with a PDF and a picture each: three users
    // make 21 requests and 42 documents.
    for (const Row& user : fleet.store["users"].rows()) {
        const QString alias = user["AliasUsuario"].toString();
        for (const Status& status : statuses) {
            const Row request = add_request(fleet, alias, machines[number % machines.size()], status.uid, number);
            add_document(fleet, request, "Informe de inspección.pdf", false);
            add_document(fleet, request, "Foto de la avería.jpg", true);
            ++number;
        }
    }
    if (!fleet.plan.large)
        return;
    // The first user has them all: 10,000 requests with 30,000 documents, her demo ones included.
    const QString alias = (*fleet.store["users"].rows().begin())["AliasUsuario"].toString();
    // Counts what the loop above gave her, so the total comes to 10,000 and not to 10,000 more.
    int requests = int(fleet.store[sat_requests].where("user_uid", alias).size());
    // Holds because each request above got exactly two documents; another number there has to be
    // changed here too.
    int documents = 2 * requests;
    for (; requests < 10'000; ++requests, ++number) {
        const Row request = add_request(fleet, alias, machines[number % machines.size()],
                                        statuses[number % std::size(statuses)].uid, number);
        const int left = 10'000 - requests;
        // The documents still due, shared among the requests still due and rounded up. From 7
        // requests and 14 documents, the first pass gives (29,986 + 9,992) / 9,993 = 4; after
        // seven such requests 29,958 are due for 9,986, exactly 3 each. The last request takes
        // whatever is left, so the sum is 30,000.
        const int count = (30'000 - documents + left - 1) / left;
        for (int document = 0; document < count; ++document)
            add_document(fleet, request, QString("Documento %1.pdf").arg(document + 1), false);
        documents += count;
    }
}

const Subject subject("sat", Stage::jobs, serve, populate);

} // namespace
