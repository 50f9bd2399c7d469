// The uploads of the links between pending jobs and the rows of checklists and critical operations.

#include "backend/api/subject.h"
#include "backend/subjects/users.h"

namespace {

struct Origin {
    QString name;
    QString path;
    QString table;
    QString row; ///< what the body's members call a row of this origin
};

/// A link to a job that Maximo does not have is answered, but not stored.
Row store_link(const Record& body, const Origin& origin, Store& store) {
    user_with_alias(store, body.text("user_uid"));
    const Row link{{"row_pending_jobs_uid", body.text(origin.row + "_pending_jobs_uid")},
                   {"ticket_Uid", body.text("ticket_uid")},
                   {"row_Uid", body.text(origin.row + "_uid")},
                   {"enabled", body.number("enabled")},
                   {"relation_Origin", origin.name},
                   {"user_uid", body.text("user_uid")}};
    const bool inserted = !store["pending_jobs"].where("ticketuid", link["ticket_Uid"]).isEmpty();
    return merged(inserted ? store[origin.table].put(link) : link, {{"inserted", inserted}, {"closed", false}});
}

void serve_origin(Api& api, const Origin& origin) {
    api.post(origin.path + "/pending_jobs/create/single",
             [origin](const Call& call) { return items(served({store_link(call.body(), origin, call.store)})); });
    api.post(origin.path + "/pending_jobs/create/multiple", [origin](const Call& call) {
        QList<Row> links;
        for (const Record& body : call.records())
            links.append(store_link(body, origin, call.store));
        return items(served(links));
    });
}

void serve(Api& api) {
    serve_origin(api, {"CLD", "kel/checklist/answer/row", "checklist_job_links", "answer_row"});
    serve_origin(api, {"OC", "kel/instruction/report/row", "operation_job_links", "report_row"});
}

const Subject subject("pending_job_links", Stage::jobs, serve);

} // namespace
