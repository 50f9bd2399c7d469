// The downloads of pending jobs, of their materials and attachments, and of their links to rows.
//
// Materials and attachments have no change date of their own: they are listed, all of them, whenever
// their job is. So whoever changes one must change the job too.

#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/subjects/checklists.h"
#include "backend/subjects/sites.h"
#include "backend/subjects/users.h"

namespace {

/// A body's date, written as the rows have it.
QString date_in(const Record& body, const QString& member) {
    // The text must read "dd/MM/yyyy HH:mm:ss": the first ten characters are parsed as the date,
    // and the rest, with its leading space, as the time. "05/03/2024 14:30:00" becomes "2024-03-05
    // 14:30:00".
    const QString text = body.text(member);
    const QDate date = QDate::fromString(text.left(10), "dd/MM/yyyy");
    // Both halves are tested, so a date without a time is refused as well: nothing is left after
    // the tenth character, and an empty text is no valid time.
    if (!date.isValid() || !QTime::fromString(text.mid(10), " HH:mm:ss").isValid())
        throw bad_request("The member " + member + " is not a date: " + text);
    // Year first, so that comparing two such texts as strings also compares them in time, which
    // jobs_changed relies on. The time is carried over as it came.
    return date.toString(Qt::ISODate) + text.mid(10);
}

/// The person's jobs that changed between two dates, both included.
QList<Row> jobs_changed(const Call& call, const QString& from, const QString& until) {
    // Both kinds of listing pass through here, so "page" and "pagesize" are demanded even of the
    // "_first" request, which doesn't page.
    const Record body = call.body();
    body.needs({"user_uid", "timezone", "page", "pagesize"});
    user_with_person_id(call.store, body.text("item"));
    const Row_Test is_chosen = chosen_sites(call.store, body.text("item"));

    QList<Row> jobs;
    // The dates are compared as text. That holds only while "changedate" is written year first, in
    // the form that date_in gives; a job changed exactly at either end is included.
    for (const Row& job : call.store["pending_jobs"].rows())
        if (const QString changed = job["changedate"].toString(); changed >= from && changed <= until && is_chosen(job))
            jobs.append(job);
    return jobs;
}

/// One of the three lists: the rows of a table whose `owner` member is the `job` member of a listed job.
struct Listing {
    QString name;
    QString table;
    // A member of the listed table.
    QString owner;
    // A member of the job, whose value the listed row repeats in `owner`. For attachments, a job
    // with "ticketuid" 701001 owns the rows whose "ownerid" is 701001.
    QString job;

    QList<Row> rows_of(const QList<Row>& jobs, Store& store) const {
        // The owners are gathered into a set first, so the table is read only once and its rows
        // come out in the table's own order, each at most once, whatever the order of the jobs.
        QSet<QString> owners;
        for (const Row& row : jobs)
            owners.insert(row[job].toString());
        QList<Row> rows;
        // Both sides are read with toString(), which gives an empty text for a JSON number. The
        // joining members must therefore be stored as strings, as add_job, add_material and
        // add_attachment do.
        for (const Row& row : store[table].rows())
            if (owners.contains(row[owner].toString()))
                rows.append(row);
        return rows;
    }
};

// Registers two requests for a listing: "_first" takes a closed range of dates and answers with
// everything at once, while "_update" takes only a starting date and answers by pages.
void serve_listing(Api& api, const Listing& listing) {
    const QString path = "kel/common/maximo/pending_jobs/" + listing.name;
    // The listing is captured by value: the handler runs long after serve's temporary listing is
    // gone.
    api.post(path + "_first/", [listing](const Call& call) {
        const QList<Row> jobs = jobs_changed(call, date_in(call.body(), "date_init"), date_in(call.body(), "date_end"));
        return items(served(listing.rows_of(jobs, call.store)));
    });
    api.post(path + "_update/", [listing](const Call& call) {
        const Record body = call.body();
        // "9999" stands for no upper end: as text it sorts after every date whose year begins with
        // a lower digit.
        const QList<Row> rows = listing.rows_of(jobs_changed(call, date_in(body, "date"), "9999"), call.store);
        // The page is cut from the listed rows, not from the jobs, so the materials of one job may
        // be spread over two pages.
        return items(served(page_of(rows, body.number("page"), body.number("pagesize"))));
    });
}

/// The links of the rows of checklists whose turbine the user has chosen.
Row_Test links_on_chosen_turbines(const Call& call) {
    return in_checklists(call.store, chosen_sites(call.store, person_named(call, "user_uid")), "row_Uid");
}

void serve(Api& api) {
    // Only the jobs are marked with a change date. The next two tables have none, and their rows
    // are found through the job.
    api.table("pending_jobs", "ticketid", Mark::changedate);
    api.table("job_materials", "srmaterialid", Mark::none);
    api.table("job_attachments", "docinfoid", Mark::none);
    // The four texts fill Listing in order: name, table, owner, job. Here the table is the jobs'
    // own, so each job is matched with itself by "ticketid".
    serve_listing(api, {"list", "pending_jobs", "ticketid", "ticketid"});
    serve_listing(api, {"materials", "job_materials", "ticketid", "ticketid"});
    // Attachments hang from the job's "ticketuid", unlike materials, which hang from its
    // "ticketid".
    serve_listing(api, {"attachment", "job_attachments", "ownerid", "ticketuid"});

    api.table("operation_job_links", "row_pending_jobs_uid");
    api.table("checklist_job_links", "row_pending_jobs_uid");
    serve_download(api, {.path = "kel/instruction/report/row/pending_jobs/sync",
                         .table = "operation_job_links",
                         .uid = "row_pending_jobs_uid",
                         .enabled = Enabled_As::number,
                         .paged = false});
    // Unlike the download above, this one is narrowed to the user's choice of turbines, which is
    // why it needs "user_uid": links_on_chosen_turbines finds the person by it.
    serve_download(api, {.path = "kel/checklist/answer/row/pending_jobs/sync",
                         .table = "checklist_job_links",
                         .uid = "row_pending_jobs_uid",
                         .needs = {"user_uid", "answer_header_status_uid"},
                         .scope = links_on_chosen_turbines});
}

// The part of a job that differs from one sample to the next; add_job derives the rest from the
// turbine and the classification. The samples are filled in by position, so the order of the
// members matters.
struct Job {
    int machine; ///< its "machine_id"; 7 is A-07
    const char* status;
    const char* task; ///< the classification, less the technology's digit
    const char* generic_location;
    const char* description;
    const char* details;
    // The caption of a photo, which also gives the file its name. Null when the job has none.
    const char* photo = nullptr;
};

// The order counts: populate goes through the samples from first to last, giving them rising
// ticket numbers and falling ages. A sample added at the end makes all the others four days older.
constexpr Job jobs[] = {
    {3, "RESOLVED", "41", "1", "Marcas de par desplazadas en la brida inferior",
     "Cuatro pernos con la marca desplazada. Reapretados y marcados de nuevo."},
    {14, "CANCEL", "22", "3", "Ruido en el generador al acoplar", "No se reproduce tras el engrase."},
    {21, "REVIEWED", "31", "5", "Erosión en el borde de ataque de la pala B",
     "Unos dos metros desde la punta, sin llegar al laminado.", "Pala B, borde de ataque"},
    {15, "INPROG", "12", "3", "Aceite de la multiplicadora fuera de tolerancia", "El análisis da 420 ppm de agua."},
    {2, "CHECKED", "42", "2", "Línea de vida con hilos rotos en el segundo tramo",
     "Se prohíbe el ascenso por la escalera hasta cambiar el cable."},
    {7, "PENDING", "21", "3", "Escobillas de fase cerca del límite de desgaste",
     "Quedan 22 mm. Cambiar en la próxima parada."},
    {7, "PENDING", "11", "3", "Fuga de aceite en el latiguillo de retorno",
     "Goteo en el racor del intercambiador. Se deja una bandeja con absorbente.", "Racor del intercambiador"},
    {13, "PENDING", "13", "3", "Partículas metálicas en el filtro de aceite", "Conviene ver la etapa planetaria."},
};

/// The series "ticket", "job_material" and "attachment" number whatever is added later, too. `odd` replaces what the
/// job's classification would give.
Row add_job(Fleet& fleet, const Job& job, const QDateTime& reported, const Row& odd = {}) {
    Store& store = fleet.store;
    // Turbine numbers count from 1 and wrap round in a small fleet: with 20 turbines, 21 gives (21
    // - 1) % 20 + 1 = 1. There must be at least one turbine, or the remainder divides by zero.
    const Row& machine = store["machines"].at((job.machine - 1) % store["machines"].size() + 1);
    // The key is the turbine's template id followed by the task, so the same sample takes the
    // classification that belongs to its turbine's template.
    const Row& task = store["classification"].at(key_text(machine["machine_template_id"]) + job.task);
    const int ticket = store.next_number("ticket", 1001);
    const QString date = reported.toString(to_the_second);

    // The two identifiers come from one number and never coincide: ticket 1001 has the "ticketuid"
    // 701001. Whether materials are required ("reqmat") depends on the classification found above,
    // not on one given in `odd`.
    Row row{{"_machine_id", machine["machine_id"]},
            {"ticketid", QString::number(ticket)},
            {"ticketuid", QString::number(ticket + 700'000)},
            {"status", job.status},
            {"description", job.description},
            {"description_longdescription", job.details},
            {"classstructureid", task["clasificacion"]},
            {"notificar", "0"},
            {"supervisor", "1"},
            {"seguridad", task["seguridad"]},
            {"obligatorio", task["obligatorio"]},
            {"reportedpriority", task["priority"]},
            {"duration", task["duration"]},
            {"location", machine["_location"]},
            {"tecnologia", machine["_technology"]},
            {"siteid", machine["_siteid"]},
            {"jpnum", task["jpnum"]},
            {"genericloc", job.generic_location},
            {"persongroup", "NORTE"},
            {"worktype", "CM"},
            {"targetstart", reported.addDays(45).toString(to_the_second)},
            {"actualstart", QJsonValue()},
            {"actualfinish", QJsonValue()},
            {"reqmat",
             store["classification_material"].where("classstructureid", task["clasificacion"]).isEmpty() ? "2" : "1"},
            {"intsendersys", "QOD"},
            {"requiereind", "S"}};
    // "changedate" is what the downloads select by, so a new job is listed from the moment it was
    // reported.
    for (const char* member : {"statusdate", "reportdate", "changedate"})
        row.insert(member, date);
    for (const char* member : {"reportedby", "changeby", "intcreateby", "intchangeby"})
        row.insert(member, "MIGLESIAS");
    // These members are present but empty. They are filled in before the merge, so that `odd` can
    // still give one of them a value, as add_odd_jobs does with "locations2".
    for (const char* member :
         {"memo", "origrecordid", "woidorig", "otactual", "woidact", "notifygroup", "obligatoriedad", "locations2",
          "locdes", "relation_origin", "storeroom", "binnum", "lead"})
        row.insert(member, "");
    // `odd` is merged last, over the finished row. The stored row is handed back, and materials
    // and attachments take their owner from it.
    return store["pending_jobs"].put(merged(row, odd));
}

// The quantity is text, which lets it hold a fraction such as "0.5".
void add_material(Store& store, const Row& job, const QJsonValue& itemnum, const QString& quantity) {
    store["job_materials"].put({{"srmaterialid", QString::number(store.next_number("job_material", 30'001))},
                                {"itemnum", itemnum},
                                {"itemqty", quantity},
                                {"cvariable", "0"},
                                {"ticketid", job["ticketid"]}});
}

void add_materials(Store& store, const Row& job) {
    // Goes by the classification in the stored row, after any replacement through `odd`. One that
    // proposes no materials adds none.
    for (const Row& proposed : store["classification_material"].where("classstructureid", job["classstructureid"]))
        add_material(store, job, proposed["itemnum"], "2");
}

/// The content is the file "attachment-" followed by the "docinfoid". Gives that name.
QString add_attachment(Store& store, const Row& job, const QString& name) {
    // One number makes both identifiers: 9001 gives the "docinfoid" 9001 and the "doclinksid"
    // 59001. Only the row is written here; the caller stores the content under the name returned.
    const int number = store.next_number("attachment", 9001);
    store["job_attachments"].put({{"ownertable", "SR"},
                                  {"docinfoid", QString::number(number)},
                                  {"doctype", "Attachments"},
                                  {"filename", name},
                                  {"ownerid", job["ticketuid"]},
                                  {"doclinksid", QString::number(number + 50'000)},
                                  {"createdate", job["reportdate"]},
                                  {"createby", job["reportedby"]}});
    return "attachment-" + QString::number(number);
}

void add_photo(Store& store, const Row& job, const QString& caption) {
    // The row is added first, because the picture is stored under the name that add_attachment
    // returns. The caption serves as both file name and picture text.
    add_picture(store, add_attachment(store, job, caption + ".jpg"), caption);
}

/// Jobs of Á-01 that the device's reference data cannot wholly describe, as Maximo's often are: one under a system of
/// the turbine, with a drawing and a report; one with no date to start; one whose classification, job plan and
/// materials were withdrawn from the master.
void add_odd_jobs(Fleet& fleet) {
    constexpr int turbine = 25;
    Store& store = fleet.store;
    // The same wrapping as in add_job, so that the location used below is that of the turbine the
    // job is given.
    const Row& machine = store["machines"].at((turbine - 1) % store["machines"].size() + 1);

    // The job's "location" stays that of the turbine; the system is told apart only by
    // "locations2", the same location with ".GH" after it.
    const Row leak = add_job(fleet,
                             {turbine, "PENDING", "11", "3", "Fuga en el grupo hidráulico",
                              "Pierde por el acumulador de freno. Revisar con el esquema del fabricante."},
                             fleet.days_ago(3),
                             {{"locations2", machine["_location"].toString() + ".GH"}, {"locdes", "Grupo hidráulico"}});
    add_materials(store, leak);
    add_pdf(store, add_attachment(store, leak, "Esquema.pdf"), "Esquema del grupo hidráulico",
            {"Acumuladores", "Freno de disco"});
    // Just the signature with which a ZIP archive, and so a .docx, begins, and a word after it:
    // enough for a download, but not a document to open.
    add_file(store, add_attachment(store, leak, "Informe.docx"), QByteArray("PK\x03\x04 informe").toBase64());

    // A JSON null replaces the date 45 days ahead that add_job would have set.
    add_job(fleet,
            {turbine, "PENDING", "32", "5", "Impacto de rayo en la pala C",
             "Marcas de quemado en el receptor. Sin fecha hasta la inspección de palas."},
            fleet.days_ago(2), {{"targetstart", QJsonValue()}});

    // Task "12" still has to exist, since add_job looks it up for the priority, the duration and
    // the like. Only then are the classification and the job plan replaced, and "reqmat" is set by
    // hand to agree with the materials below.
    const Row withdrawn = add_job(
        fleet,
        {turbine, "INPROG", "12", "3", "Cambio del retén del eje rápido", "Según la antigua gama del fabricante."},
        fleet.days_ago(1), {{"classstructureid", "299"}, {"jpnum", "GM-RETIRADA-299"}, {"reqmat", "1"}});
    // Added one by one, because add_materials would look for proposals under the withdrawn
    // classification.
    add_material(store, withdrawn, "990001", "1");
    add_material(store, withdrawn, "990002", "0.5");
    add_material(store, withdrawn, "100011", "2");
}

void populate(Fleet& fleet) {
    constexpr int named = int(std::size(jobs));
    // A large plan repeats the samples up to 3000 jobs. The named ones come first in either plan,
    // so their numbers and turbines don't depend on its size.
    for (int index = 0; index < (fleet.plan.large ? 3000 : named); ++index) {
        Job job = jobs[index % named];
        // A repeated sample moves to a turbine drawn from the whole fleet; the named ones keep
        // theirs.
        if (index >= named)
            job.machine = fleet.between(1, fleet.store["machines"].size());
        // With eight samples, the first is 4 * (8 - 0) = 32 days old and the last 4 * (8 - 7) = 4.
        // The repeated ones get a drawn age.
        const int age = index < named ? 4 * (named - index) : fleet.between(5, 300);
        const Row row = add_job(fleet, job, fleet.days_ago(age));
        add_materials(fleet.store, row);
        if (job.photo)
            add_photo(fleet.store, row, job.photo);
    }
    // Last, so that the odd jobs don't shift the ticket numbers of the named ones.
    add_odd_jobs(fleet);
}

const Subject subject("pending_jobs", Stage::jobs, serve, populate);

} // namespace
