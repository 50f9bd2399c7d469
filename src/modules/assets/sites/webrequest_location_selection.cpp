/*
 * Builds the JSON body of one page at a time: the constructor prepares the first, and
 * `Request_Next_Page` moves on and replaces it.
 */
#include "modules/assets/sites/webrequest_location_selection.h"

#include "core/json/writer.h"

WebRequest_Location_Selection::WebRequest_Location_Selection(Locations machines, QString personid, QString user_uid)
    : WebRequest(Server_Config::KEL_machine_set_sites, {}),
      machines_(std::move(machines)),
      personid_(std::move(personid)),
      user_uid_(std::move(user_uid)) {
    Get_Json_For_Page();
}

void WebRequest_Location_Selection::Request_Next_Page() {
    first_ += Elements_Pagination;
    Get_Json_For_Page();
}

void WebRequest_Location_Selection::Get_Json_For_Page() {
    // 450 machines make pages of 200, 200 and 50, the third marked as last; an empty list makes
    // one empty last page. `first_` must not exceed the size, or the unsigned subtraction wraps
    // round.
    const size_t count = std::min(Elements_Pagination, machines_.size() - first_);
    QStringList entries;
    for (const Location_Filter& machine : std::span(machines_).subspan(first_, count))
        entries << machine.location + '-' + machine.siteid + '-' + machine.visualiza;
    JSON = Json::Object()
               .add("usuario", personid_)
               .add("user_uid", user_uid_)
               .add("maquinas", entries.join(','))
               .add("last_package", is_last_page())
               .text();
}
