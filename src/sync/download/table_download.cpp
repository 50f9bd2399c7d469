/*
 * Builds the JSON body of a table's request; the two public functions differ only in the key that
 * carries the user.
 */
#include "sync/download/table_download.h"

#include "core/json/writer.h"

namespace {

QByteArray body_with(std::string_view user_key, const Page_Query& query) {
    // Leaves out page and page_size while their optionals are empty.
    return Json::Object(Json::Nulls::left_out)
        .add(user_key, query.user)
        .add("date", query.mark)
        .add("enabled", query.enabled)
        .add("page", query.page)
        .add("page_size", query.page_size)
        .text();
}

} // namespace

QByteArray standard_body(const Page_Query& query) {
    return body_with("user_uid", query);
}

QByteArray catalogue_body(const Page_Query& query) {
    return body_with("user", query);
}
