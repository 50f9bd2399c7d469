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

/// The kind of work of a package's rows, from its type: "com.torvale.kel.DO_SAT", "com.torvale.kel.DAO_Pending+...".
QString kind_of(const QString& type) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"CLD_Answer_Row_Photo", "photos"}, {"CLD", "answers"}, {"DAO_Attach", "jobs"}, {"DAO_Pending", "jobs"},
        {"Row_Pending_Job", "jobs"},        {"OC_", "reports"}, {"SAT", "requests"},    {"Service_Now", "incidents"}};
    for (const auto& [part, kind] : kinds) {
        if (type.contains(part))
            return kind;
    }
    return type;
}

void add_given_up(const json& notification, Losses& losses) {
    const QByteArray text = notification.value("package_uids", QString()).toUtf8();
    for (const json& package : json::parse(text.begin(), text.end())) {
        const QString type = package.value("type", QString());
        for (const QString& uid : package.value("uids", std::vector<QString>()))
            losses.lost[kind_of(type)] << "given up at the change of user: " + type + ' ' + uid;
    }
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

Losses judge(Test_Backend& backend) {
    Losses losses;
    for (const json& notification : backend.rows("user_changes"))
        add_given_up(notification, losses);
    EXPECT_THAT(traces_on_device(), IsEmpty()) << "the successor sees the first user's work";
    return losses;
}

} // namespace User_Change
