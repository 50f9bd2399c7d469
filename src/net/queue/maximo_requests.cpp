/*
 * Builds the JSON bodies of the Maximo list requests. The paged ones keep their body as a struct,
 * and for each further page they raise its number and write the whole JSON again.
 */
#include "net/queue/maximo_requests.h"

#include "core/json/quoted_writer.h"
#include "core/shared.h"

using Extension_Tools::ToModifyJson;

namespace {

constexpr int page_size = 3000;

QString request_date(Date_Time date) {
    return date.to_string(Shared::APEX_REQUEST_TIME_FORMAT);
}

} // namespace

WebRequest_Init::WebRequest_Init(const QString& path, const Server_Config::WebRequest_Struct& body)
    : WebRequest(path, ToModifyJson(body)) {}

// The base class is built before `body_`, so it starts with an empty text, and the JSON is set
// once the struct is filled.
Webrequest_First_Login_Header::Webrequest_First_Login_Header(const QString& path, const Maximo_Person& person,
                                                             Date_Time begin_date, Date_Time end_date, int page_end)
    : WebRequest(path, {}),
      body_{.user_uid = person.user_uid,
            .item = person.personid,
            .date_init = request_date(begin_date),
            .date_end = request_date(end_date),
            .timezone = person.timezone,
            .pagesize = page_size,
            .page = 1},
      page_end_(page_end) {
    JSON = ToModifyJson(body_);
}

// The queue calls this only after `HasMoreData`, which sees the page just answered. With
// `page_end` 4, pages 1, 2 and 3 are fetched: at page 3 the test 3 + 1 < 4 fails. Page 1 is sent
// whatever the limit.
void Webrequest_First_Login_Header::Request_Next_Page() {
    ++body_.page;
    JSON = ToModifyJson(body_);
}

Webrequest_Sync_Header::Webrequest_Sync_Header(const QString& path, const Maximo_Person& person, Date_Time begin_date)
    : WebRequest(path, {}),
      body_{.user_uid = person.user_uid,
            .item = person.personid,
            .date = request_date(begin_date),
            .timezone = person.timezone,
            .pagesize = page_size,
            .page = 1} {
    JSON = ToModifyJson(body_);
}

// A page of 3000 rows leads here and one of 2999 ends the list, so a total of exactly 3000 costs
// one more, empty page.
void Webrequest_Sync_Header::Request_Next_Page() {
    ++body_.page;
    JSON = ToModifyJson(body_);
}
