#include "journeys/main_road/user_change.h"

#include "core/modules.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/support_tasks.h"

using nlohmann::json;
using testing::IsEmpty;

namespace User_Change {
namespace {

/// Of the packages that a notification lists, by their types.
QStringList given_up(const json& notification) {
    const QByteArray text = notification.value("package_uids", QString()).toUtf8();
    QStringList types;
    for (const json& package : json::parse(text.begin(), text.end()))
        types << "given up: " + package.value("type", QString());
    return types;
}

/// What she typed during her day, but for the job that she raised, which the site's technicians all see: none of it
/// is the successor's.
QStringList her_traces() {
    QStringList traces{Safety_Round::signer, Operation_Round::explanation, Operation_Round::not_done_comment,
                       Support_Tasks::request.title, Support_Tasks::incident.summary};
    for (const Safety_Round::Photo& photo : Safety_Round::photos)
        traces << photo.name + ".jpg";
    return traces;
}

/// "TABLE.COLUMN" for each text on the device that is one of hers.
QStringList traces_on_device() {
    QStringList found;
    const QStringList traces = her_traces();
    for (const Table_Entry& table : Modules::all<Table_Entry>()) {
        const QString name = QString::fromUtf8(table.row().name.data(), table.row().name.size());
        SQLiteConnection& db = database(table.file);
        for (const QString& column : db.Column_Names(name)) {
            for (const QString& trace : traces) {
                if (db.Exists("SELECT 1 FROM " + name + " WHERE \"" + column + "\" = ? COLLATE NOCASE", trace))
                    found << name + '.' + column + " = " + trace;
            }
        }
    }
    return found;
}

} // namespace

QStringList lost(Test_Backend& backend) {
    QStringList lost;
    for (const json& notification : backend.rows("user_changes"))
        lost += given_up(notification);
    EXPECT_THAT(lost, IsEmpty());
    EXPECT_THAT(traces_on_device(), IsEmpty()) << "the successor sees the first user's work";
    return lost;
}

} // namespace User_Change
