/*
 * Downloads a group of lists page by page and reports when the last has ended. A page goes from
 * the request to the writer, and once it is stored `count` asks for the next one or ticks the list
 * off. Failed requests and failed writes are both tried again after a delay, so completion waits
 * until every list has come through. The functions at the end build the requests, which start from
 * the highest Rowstamp held locally.
 */
#include "modules/pending_jobs/download/maximo_batch.h"

#include "modules/pending_jobs/queries/tables.h"
#include "net/queue/request_manager.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "sync/download/page_writer.h"

namespace {

Request_Ptr stamped_request(const QString& path, const Row_Description& row, QString item, QString timezone) {
    // The cast makes the comparison numeric: as text, "9" would rank above "10".
    const auto stamp = read_db().Scalar<qint64>("SELECT MAX(CAST(Rowstamp AS INT)) FROM " + table_name(row));
    return std::make_shared<WebRequest_Init>(
        path, Server_Config::WebRequest_Struct{
                  .item = item, .date = QString::number(stamp), .timezone = timezone, .page = 1, .pagesize = 1000});
}

} // namespace

void Maximo_Batch::add(const Maximo_List& added) {
    // The callbacks keep this reference, so the container must not move its elements as further
    // lists are added.
    const Maximo_List& list = lists_.emplace_back(added);
    list.request->Ignore_Fields = true;
    // The next page is asked for in `count`, after the current one is stored, so a failed write
    // cannot leave a gap.
    list.request->caller_turns_pages = true;
    list.request->On_OK =
        owned(this, [this, &list](const Request_Ptr&, const Answer& page, bool ended) { write(list, page, ended); });
    list.request->on_failure(
        this, [this](const Error_Package&, const Request_Ptr& failed) { Wait_And_Make_Request(failed); });
    ++Requests_Left_;
    Request_Manager::Instance().Create_Request(list.request);
}

void Maximo_Batch::write(const Maximo_List& list, const Answer& page, bool ended) {
    // The work holds copies and not the batch, so it can still run when the batch is gone. The
    // page is stored whole or not at all.
    const auto work = [store = list.store, page] { read_db().RunInTransaction([&] { store(read_db(), page); }); };
    const auto done = [this, &list, page, ended](const QString& error) {
        if (error.isNull())
            count(list, page, ended);
        else
            Wait_And_Make_Request(list.request);
    };
    Page_Writer::Instance().add(work, owned(this, done));
}

void Maximo_Batch::count(const Maximo_List& list, const Answer& page, bool ended) {
    // The handler may destroy the batch, so no member may be touched until this has been checked.
    const QPointer alive(this);
    handlers_.on_page(list, page);
    if (!alive)
        return;
    if (!ended) {
        list.request->Request_Next_Page();
        Request_Manager::Instance().Create_Request(list.request);
    } else if (--Requests_Left_ == 0) {
        // The handler is moved out before it is called, so it stays alive even if it destroys the
        // batch that held it.
        std::exchange(handlers_.on_complete, {})();
    }
}

// The request is taken by value because the coroutine outlives the call while it waits.
Routine Maximo_Batch::Wait_And_Make_Request(Request_Ptr request) {
    co_await wait(handlers_.retry_delay(*request));
    Request_Manager::Instance().Create_Request(request);
}

Maximo_Person maximo_person() {
    return {DAO_User_Auth::alias(), DAO_User::personid(), DAO_User::timezone()};
}

Request_Ptr domain_request(const QString& domain, const Row_Description& row) {
    return stamped_request(Server_Config::JDBC_MASTER_URL + domain, row, "", QString());
}

Request_Ptr person_request(const QString& path, const Row_Description& row) {
    return stamped_request(path, row, DAO_User::personid(), DAO_User::timezone());
}
