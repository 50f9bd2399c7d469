/*
 * Fills a table's request from its stored change mark and page size, and turns the pages by
 * writing the body anew.
 */
#include "sync/download/webrequest_master.h"

#include "db/dao.h"
#include "db/system/system_rows.h"
#include "net/users/dao_user_auth.h"

namespace {

Page_Query first_page(const Table_Download& table, bool enabled) {
    Page_Query query{DAO_User_Auth::alias(), DAO::Get_Changed_At_By_Table_Name(table_name(*table.row)), enabled};
    // Disabled rows are not paged: their query has no page size, so HasMoreData ends it after one
    // answer.
    const auto paging = enabled && table.paged ? DAO::Get_Table_Page_By_Path(table.path) : std::nullopt;
    // With a size of 0 every page would count as full, for ever.
    if (paging && paging->page_size > 0) {
        query.page = 1;
        query.page_size = paging->page_size;
    }
    return query;
}

} // namespace

WebRequest_Master::WebRequest_Master(const Table_Download& table, bool enabled)
    : WebRequest(table.path, {}), body_(table.body), query_(first_page(table, enabled)) {
    JSON = body_(query_);
    Return_Type = enabled ? table.answer_type : Answer_Types::list_of<DO_Uid>();
    Wrapping = false;
    Ignore_Fields = true;
    caller_turns_pages = true;
}

void WebRequest_Master::Request_Next_Page() {
    // Needs a paged query, as page is empty otherwise. The mark stays that of the first page, so
    // the page numbers keep counting through the same selection.
    ++*query_.page;
    JSON = body_(query_);
    Reset_Start_Time();
}
