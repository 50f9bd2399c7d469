/*
 * Refreshes the stored mail list from Maximo when its recorded date is old enough.
 * `request_if_due` asks `is_due`, sends the request and hands the rows of the answer to the insert
 * queue, whose callback records the new date. That date alone paces the requests, so a request
 * that fails leaves it as it was and the next call asks again.
 */
#include "modules/operations/download/mail_list.h"

#include "core/log.h"
#include "db/dao.h"
#include "db/queues/thread_db_insert_manager.h"
#include "modules/assets/rows/do_ds_email.h"
#include "modules/pending_jobs/download/maximo_batch.h"
#include "net/endpoints.h"
#include "net/queue/maximo_requests.h"
#include "net/queue/request_manager.h"

namespace {

const QString table = "DO_DS_Email";
const QString mark_format = "yyyy-MM-dd HH:mm:ss";

} // namespace

namespace Operation_Mail_List {

// A list dated 1 March 10:00 UTC is due from 8 March 10:00 UTC on, and not a second earlier.
bool is_due() {
    const auto last = Date_Time::parse_any(DAO::Get_Changed_At_By_Table_Name(table));
    if (!last)
        return true;
    return Date_Time::now_utc() - *last >= std::chrono::days(7);
}

void request_if_due() {
    if (!is_due())
        return;
    const Maximo_Person person = maximo_person();
    // The date sent is the fixed "0", not the recorded one, which only decides whether to ask at
    // all.
    const auto request = std::make_shared<WebRequest_Init>(
        Server_Config::JDBC_USER_DS_MAIL,
        Server_Config::WebRequest_Struct{
            .item = person.personid, .date = "0", .timezone = person.timezone, .page = 1, .pagesize = 1000});
    request->Ignore_Fields = true;
    request->expect_list<DO_DS_Email>(&Request_Manager::Instance(), [](std::vector<DO_DS_Email>& rows) {
        Debug_Handler::Debug_Message_Show("PJ-REQUEST: DO_DS_Email -> " + QString::number(rows.size()),
                                          Shared::modules::PJ);
        // The date moves once they are stored, so that a list that could not be is asked for again.
        Thread_DB_Insert_Manager::Instance().Add_list_to_insert(std::move(rows), [](bool stored) {
            if (stored)
                DAO::Set_Changed_At_By_Table_Name(table, Date_Time::now_utc().to_string(mark_format));
        });
    });
    Request_Manager::Instance().Create_Request(request);
}

} // namespace Operation_Mail_List
