/*
 * Builds the JSON text that each download posts, out of the user, the mark and the enabled value
 * of a page query. The builders that start from `without_nulls()` leave a null value's key out of
 * the text; `of_documents` uses a plain object and `of_file` joins its text by hand.
 * `of_documents` also reads the device's own document table, and `of_templates` returns a builder
 * instead of a text.
 */
#include "modules/operations/download/download_bodies.h"

#include "core/json/writer.h"
#include "core/shared_identifiers.h"
#include "db/dao.h"
#include "modules/documents/rows/do_kel_repository.h"
#include "net/users/dao_user_auth.h"

namespace {

Json::Object without_nulls() {
    return Json::Object(Json::Nulls::left_out);
}

std::vector<QString> listed(const QStringList& texts) {
    return {texts.begin(), texts.end()};
}

} // namespace

namespace Operation_Bodies {

QByteArray of_company(const Page_Query& query) {
    const auto user = DAO_User_Auth::Instance().User();
    return without_nulls()
        .add("user_uid", query.user)
        .add("date", query.mark)
        .add("outsource_id", user ? user->Empresa_Cod : QString())
        .add("enabled", query.enabled)
        .text();
}

QByteArray of_user(const Page_Query& query) {
    return without_nulls().add("user_uid", query.user).add("date", query.mark).add("enabled", query.enabled).text();
}

QByteArray of_user_whole(const Page_Query& query) {
    return without_nulls().add("user_uid", query.user).add("enabled", query.enabled).text();
}

QByteArray of_date(const Page_Query& query) {
    return without_nulls().add("date", query.mark).add("enabled", query.enabled).text();
}

// The table is read at each call, so the ids follow what the device holds at that moment. They are
// sent as strings, in ascending order of the number.
QByteArray of_documents(const Page_Query& query) {
    std::vector<QString> ids;
    for (const DO_KEL_repository& document :
         database(App_Config::DB_KEL).Table<DO_KEL_repository>().OrderBy("Repository_id").ToList())
        if (document.From_cld != u"1")
            ids.push_back(QString::number(document.Repository_id));
    return Json::Object()
        .add("repository_ids", ids)
        .add("template_status_uid", Shared::Template_Statud_Uid)
        .add("enabled", query.enabled)
        .text();
}

// The list is converted once and kept inside the returned function, so each page asks for the same
// templates; the query gives only `enabled`.
std::function<QByteArray(const Page_Query&)> of_templates(QStringList template_header_uids) {
    return [uids = listed(template_header_uids)](const Page_Query& query) {
        return without_nulls().add("template_header_uids", uids).add("enabled", query.enabled).text();
    };
}

// `Json::write` supplies the quotes around the mark, so none are typed here.
QByteArray of_file(const Page_Query& query) {
    return R"({ "changed_at":)" + Json::write(query.mark) + '}';
}

} // namespace Operation_Bodies
