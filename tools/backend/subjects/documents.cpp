// The document repository: its list, its links, the contents, and the confirmations of their downloads.

#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/subjects/checklists.h"
#include "backend/subjects/links.h"
#include "backend/subjects/reach.h"

namespace {

Row_Test named_documents(const Call& call) {
    QSet<QString> ids;
    // The ids are read as text, while a link stores a number; key_text() turns the stored 4 into
    // "4" so that the two compare.
    for (const QJsonValue id : call.body().list("repository_ids"))
        ids.insert(id.toString());
    return [ids](const Row& link) { return ids.contains(key_text(link["repository_id"])); };
}

/// Those of the user's turbines, and those that the user's checklists and alarms name.
Scope documents_of_choice() {
    // Both scopes are built once, when the path is registered, and copied into the returned scope,
    // which applies them anew to each call.
    const Scope documents = applying("repository", "user_uid");
    const Scope alarms = applying("alarm", "user_uid");
    return [=](const Call& call) -> Row_Test {
        QSet<QString> named;
        const Row_Test in_listed = in_checklists(call.store, listed_to_user(call), "answer_row_uid");
        // in_listed lets through a link whose row is not stored; the second condition drops it.
        for (const Row& link : call.store["checklist_documents"].rows())
            if (in_listed(link) && call.store["checklist_rows"].find(link["answer_row_uid"]))
                named.insert(key_text(link["repository_id"]));
        const Row_Test alarm_applies = alarms(call);
        // An alarm without a document adds "-1", which matches nothing, since the ids start at 1.
        for (const Row& alarm : call.store["alarms"].rows())
            if (is_enabled(alarm) && alarm_applies(alarm))
                named.insert(key_text(alarm["repository_id"]));
        // The set is local to this call, so the test takes a copy. A document passes by its own
        // links or by being named, so one that does not apply to the user's turbines is still
        // served if a listed checklist refers to it.
        return [applies = documents(call), named](const Row& document) {
            return applies(document) || named.contains(key_text(document["repository_id"]));
        };
    };
}

QJsonValue confirm_downloads(const Call& call) {
    QJsonArray answers;
    for (const Record& record : call.records()) {
        // The language must be sent but is neither stored nor echoed.
        record.needs({"language"});
        const Row confirmation = record.pick({"apitoken_uid", "user_uid", "repository_id", "date"});
        call.store["document_confirmations"].put(confirmation);
        // Built from the record as sent, so the table's own "_id" stays out of the answer.
        answers.append(merged(confirmation, {{"inserted", true}}));
    }
    return answers;
}

void serve(Api& api) {
    api.table("documents", "repository_id");
    // No member of a confirmation is its key: the table numbers the rows itself, so a confirmation
    // sent twice is kept twice.
    api.table("document_confirmations", {}, Mark::none);
    serve_download(api, {.path = "kel/repository/sync/list",
                         .table = "documents",
                         .uid = "repository_id",
                         .needs = {"user_uid", "outsource_id"},
                         .paged = false,
                         .scope = documents_of_choice()});
    serve_links(api, "repository", {.needs = {"repository_ids"}, .scope = named_documents});
    api.post("kel/repository/sync/raw/", file_download("id"));
    api.post("kel/repository/sync/log", confirm_downloads);
}

struct Document {
    QString code;
    QString title;
    QString type;
    QString maintenance;
    std::vector<Place> places;
};

// One that is linked to a wind farm or a turbine as well as to a template applies only there.
const Document documents[] = {
    {"MAN-001", "Manual de mantenimiento Aura 90", "Manual", "Preventivo", {{"machine_template", "Aura"}}},
    {"MAN-002", "Manual de mantenimiento Cierzo 114", "Manual", "Preventivo", {{"machine_template", "Cierzo"}}},
    {"MAN-003", "Manual de mantenimiento Bóreas 132", "Manual", "Preventivo", {{"machine_template", "Bóreas"}}},
    {"PRO-014",
     "Cambio de aceite de la multiplicadora",
     "Procedimiento",
     "Preventivo",
     {{"system_template", "Multiplicadora"},
      {"subsystem_template", "Circuito de lubricación"},
      {"system", "Multiplicadora"}}},
    {"PRO-022",
     "Sustitución de escobillas del generador",
     "Procedimiento",
     "Correctivo",
     {{"subsystem_template", "Anillos rozantes"}, {"subsystem", "Anillos rozantes"}}},
    {"PRO-031", "Inspección de palas desde el suelo", "Procedimiento", "Predictivo", {{"subsystem_model", "Palas"}}},
    {"ESQ-105",
     "Esquema del grupo hidráulico",
     "Esquema",
     "Correctivo",
     {{"system_template_model", "Grupo hidráulico"}}},
    {"SEG-002", "Rescate en altura y evacuación de la góndola", "Seguridad", "General", {{"system_template", "Torre"}}},
    {"SEG-010",
     "Plan de autoprotección de Alto del Viento",
     "Seguridad",
     "General",
     {{"system_template", "Torre"}, {"deployment", "Alto del Viento"}}},
    {"SEG-011",
     "Plan de autoprotección de Sierra del Cierzo",
     "Seguridad",
     "General",
     {{"system_template", "Torre"}, {"deployment", "Sierra del Cierzo"}}},
    {"INF-207",
     "Análisis de vibraciones de A-07",
     "Informe",
     "Predictivo",
     {{"system_template", "Multiplicadora"}, {"machine", "A-07"}}},
};

/// The content is the file whose uid is the document's id.
int add_document(Fleet& fleet, const Document& document) {
    // The order of the array decides the ids, and the alarms refer to documents by these numbers,
    // so new documents belong at its end.
    const int id = fleet.store["documents"].size() + 1;
    // The version follows from the id: 4 gives 4 % 3 + 1 = 2 and 4 % 4 = 0, so "2.0".
    fleet.store["documents"].put({
        {"repository_id", id},
        {"repository_uid", fleet.uid()},
        {"repository_name", document.code + " " + document.title + ".pdf"},
        {"repository_description", document.title},
        {"repository_type", document.type},
        {"repository_maintenance", document.maintenance},
        {"repository_code", document.code},
        {"repository_size", fleet.between(20'000, 30'000)},
        {"repository_ext", "pdf"},
        {"release", 1},
        {"repository_version", QString("%1.%2").arg(id % 3 + 1).arg(id % 4)},
        {"from_cld", "0"},
        {"enabled", 1},
    });
    add_pdf(fleet.store, QString::number(id), document.title, {"Alcance y seguridad", "Procedimiento", "Registro"});
    return id;
}

void populate(Fleet& fleet) {
    Linker linker(fleet, "repository");
    for (const Document& document : documents)
        linker.link(add_document(fleet, document), document.places);

    // The eleven documents above come first, so their ids are the same in a large store as in a
    // small one.
    while (fleet.plan.large && fleet.store["documents"].size() < 10'000) {
        Document document = fleet.any_of(documents);
        // Computed before the document is added, so the number in the code equals the id: the
        // first copy has 12 in both.
        document.code = "DOC-" + padded(fleet.store["documents"].size() + 1, 5);
        const int id = add_document(fleet, document);
        // The Linker moves to the next level at each call, so the three links go to successive
        // levels rather than to the places of the copied document.
        for (int link = 0; link < 3; ++link)
            linker.link_anywhere(id);
    }
}

const Subject subject("documents", Stage::catalogues, serve, populate);

} // namespace
