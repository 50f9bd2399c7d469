/*
 * Answers Maximo's reference tables by keeping the rows whose stamp is above the body's mark, on
 * one path for shared data and on another that also looks up the person.
 */
#include "backend/subjects/maximo.h"

#include "backend/subjects/users.h"

namespace {

QJsonValue stamped_later(const Call& call, const QString& table) {
    call.body().needs({"item", "page", "pagesize"});
    const qint64 mark = call.body().number("date");
    QList<Row> rows;
    // Stamps are kept as text, so they are compared as numbers: as text, "9" would rank above
    // "10".
    for (const Row& row : call.store[table].rows())
        if (row["rowstamp"].toString().toLongLong() > mark)
            rows.append(row);
    return items(served(rows));
}

} // namespace

void serve_master(Api& api, const QString& domain, const QString& key) {
    api.table(domain, key, Mark::rowstamp);
    api.post("kel/common/maximo/master/" + domain, [domain](const Call& call) { return stamped_later(call, domain); });
}

void serve_person_data(Api& api, const QString& name, const QString& key) {
    api.table(name, key, Mark::rowstamp);
    api.post("kel/common/maximo/person/" + name + "/", [name](const Call& call) {
        call.body().needs({"timezone"});
        user_with_person_id(call.store, call.body().text("item"));
        return stamped_later(call, name);
    });
}
