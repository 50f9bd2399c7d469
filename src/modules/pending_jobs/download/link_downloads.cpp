/*
 * Describes the two downloads of links between jobs and rows, one for operations and one for
 * checklists. They share a table, the way of storing and the step after each page, and differ in
 * path, request body and paging. A page is stored without the links that have unsent local
 * changes, and then the checklists are told through the writer's queue.
 */
#include "modules/pending_jobs/download/link_downloads.h"

#include "core/json/writer.h"
#include "core/shared_identifiers.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "sync/download/page_writer.h"

namespace {

QByteArray operation_links_body(const Page_Query& query) {
    // No page is sent, in keeping with the unpaged download below. `enabled` goes as a number
    // here, while the checklists' body passes it on as it is.
    return Json::Object().add("user_uid", query.user).add("date", query.mark).add("enabled", int(query.enabled)).text();
}

QByteArray checklist_links_body(const Page_Query& query) {
    return Json::Object(Json::Nulls::left_out)
        .add("user_uid", query.user)
        .add("date", query.mark)
        .add("answer_header_status_uid", Shared::Answer_Header_Status_Uid_Abierto)
        .add("enabled", query.enabled)
        .add("page", query.page)
        .add("page_size", query.page_size)
        .text();
}

/// A link that is still to be sent, or whose removal is, knows more than the server does.
void store_links(SQLiteConnection& db, std::vector<DO_Row_Pending_Job>& links) {
    // If a page brings links A, B and C and B is still pending here, A and C are stored and the
    // local B stays as it is.
    const auto uids =
        db.Query<QString>("SELECT row_pending_jobs_uid FROM DO_Row_Pending_Job WHERE pending OR pending_Cancel");
    const QSet<QString> unsent(uids.begin(), uids.end());
    std::erase_if(links, [&](const DO_Row_Pending_Job& link) { return unsent.contains(link.row_pending_jobs_uid); });
    db.InsertOrReplaceAll(links);
}

/// That looks at every checklist, so it is left to the writer. The block's completion comes behind it.
void tell_checklists(const std::vector<DO_Row_Pending_Job>&, bool) {
    Row_Owner* checklists = &Row_Owner::of(Shared::PJ_Types::CLD);
    // Going through the writer's queue puts this behind the work already added to it. The empty
    // handler means that a failure here is passed over and does not hold up the download.
    Page_Writer::Instance().add([checklists] { checklists->links_downloaded(); }, [](const QString&) {});
}

// Pages of operation links tell the checklists too, since both downloads are built here with the
// same last step.
Table_Download links_from(const QString& path, QByteArray (*body)(const Page_Query&), bool paged) {
    return Download<DO_Row_Pending_Job>{.path = path,
                                        .field = "row_pending_jobs_uid",
                                        .body = body,
                                        .paged = paged,
                                        .mark = Mark::at_completion,
                                        .store = store_links,
                                        .after_page = tell_checklists};
}

} // namespace

Link_Downloads link_downloads() {
    return {.of_operations = links_from(Server_Config::OC_Report_Row_Pending_Jobs, operation_links_body, false),
            .of_checklists = links_from(Server_Config::CLD_Answer_Row_Pending_Jobs, checklist_links_body, true)};
}
