/*
 * Tries the signed-in user first, then the stored colleagues, and falls back on the code itself.
 */
#include "modules/assets/queries/person_names.h"

#include "core/shared.h"
#include "db/db_access.h"
#include "modules/assets/rows/do_mates.h"
#include "net/users/dao_user.h"

namespace {

QString full_name(const QString& first_name, const QString& last_name) {
    // `simplified` drops the space left over when one name is missing, and makes two blank names
    // an empty text, which the callers test for.
    return (first_name + ' ' + last_name).simplified();
}

} // namespace

QString person_name(const QString& personid) {
    if (personid.isEmpty())
        return {};
    // A matching user whose names are blank does not end the search; the colleagues are still
    // tried.
    if (const auto user = DAO_User::Instance().User_Qod(); user && user->personid == personid)
        if (const QString name = full_name(user->firstname, user->lastname); !name.isEmpty())
            return name;
    if (const auto mate = database(Shared::READ_DB_NAME).Find<DO_Mates>(personid))
        if (const QString name = full_name(mate->firstname, mate->lastname); !name.isEmpty())
            return name;
    return personid;
}
