#include "journeys/main_road/user_change.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/support_tasks.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "net/user_change/ih_user_change.h"

#include <set>

using nlohmann::json;
using testing::IsEmpty;
using namespace std::chrono_literals;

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

const QString brushes = "Escobillas de fase cerca del límite de desgaste";
QString second_note = "Escobillas medidas otra vez: 21 mm.";
const QString noting = "note the brushes again";

using Given_Up = std::set<std::pair<QString, QString>>; ///< each row's package type and identifier

const QString job_writes = "com.torvale.kel.DAO_Pending+Pending_Write_Data";

Given_Up listed_in(const json& notification) {
    const QByteArray text = notification.value("package_uids", QString()).toUtf8();
    const json packages = json::parse(text.begin(), text.end(), nullptr, false);
    Given_Up listed;
    if (!packages.is_array())
        return {{"not a list of packages", QString::fromUtf8(text.left(120))}};
    for (const json& package : packages) {
        const QString type = package.is_object() ? package.value("type", QString()) : QString();
        const json uids = package.is_object() ? package.value("uids", json()) : json();
        if (!package.is_object() || package.size() != 2 || !uids.is_array())
            listed.insert({"not a package", QString::fromStdString(package.dump()).left(120)});
        else
            for (const json& uid : uids)
                listed.insert({type, uid.is_string() ? uid.get<QString>() : QString::fromStdString(uid.dump())});
    }
    return listed;
}

/// The brushes' job, by the identifier that Maximo gave it, once she has noted it again: nothing else can become of a
/// note that Maximo refuses on her last day with the device.
Given_Up given_up_by_her(Test_Backend& backend) {
    if (Record_Check::every_tap(noting).empty())
        return {};
    const json job = backend.row("pending_jobs", "description", brushes);
    return {{job_writes, job.value("ticketuid", QString())}};
}

bool is_noted_again() {
    return std::ranges::any_of(write_db().Table<Pending_Write_Data>().ToList(), [](const Pending_Write_Data& write) {
        return write.Description_Longdescription == second_note;
    });
}

void note_the_brushes_again(Journey& app) {
    app.tap_text(brushes);
    app.wait_for_scene(App_Config::Pending_Job_OT);
    app.draw();
    app.enter("IF_Details", second_note);
    second_note = app.read("IF_Details"); // what would reach the server is what the field holds
    Record_Check::tapped(noting, app);
    app.tap("btn_Add_Pending");
    app.advance(200ms);
}

/// What she typed during her day, but for the job that she raised, which the site's technicians all see: none of it
/// is the successor's.
QStringList her_traces() {
    QStringList traces{second_note,
                       Safety_Round::signer,
                       Operation_Round::explanation,
                       Operation_Round::not_done_comment,
                       Support_Tasks::request.title,
                       Support_Tasks::incident.summary};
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

Safety_Round::Task task() {
    return {.name = noting,
            .perform = note_the_brushes_again,
            // Given up at the hand-over, it is on the device no more.
            .is_stored = [] { return is_noted_again(); },
            .scene = App_Config::Pending_Jobs_List,
            .way = {"btn_CheckList", "btn_PendingJob"},
            .look = [](Journey& app) { return app.page().read_all("txt_Write_State").join('|'); }};
}

bool only_refusals_left() {
    int refused = int(DAO_Write_Saved_Data::Get_Pending_Conflicts().size());
    for (const char* owner : {"SR", "WORKORDER"})
        refused += DAO_Write_Saved_Data::Count_Attach_Conflicts(owner);
    return refused > 0 && IH_User_Change::Get_All_Request_Num_By_Module() == refused;
}

void give_up(Journey& app) {
    Record_Check::tapped(handed_over, app);
    app.tap("accept_Button");
}

QString not_what_she_gave_up(Test_Backend& backend, const json& value) {
    if (!value.is_string())
        return "sent " + QString::fromStdString(value.dump()).left(120) + ", not a text";
    const Given_Up listed = listed_in(json{{"package_uids", value}});
    const Given_Up expected = given_up_by_her(backend);
    QStringList wrong;
    for (const auto& [type, uid] : listed)
        if (!expected.contains({type, uid}))
            wrong << "names " + type + ' ' + uid;
    for (const auto& [type, uid] : expected)
        if (!listed.contains({type, uid}))
            wrong << "leaves out " + type + ' ' + uid;
    return wrong.join(", ");
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    const Given_Up hers = given_up_by_her(backend);
    Given_Up unnamed = hers;
    // A run killed while its change of user was under way leaves her work on the device, and the next run's change
    // gives it up again, in a notice of its own.
    std::map<std::pair<QString, QString>, int> notices;
    for (const json& notification : backend.rows("user_changes")) {
        for (const auto& [type, uid] : listed_in(notification)) {
            unnamed.erase({type, uid});
            if (!hers.contains({type, uid}))
                losses.lost[kind_of(type)] << "given up at the change of user: " + type + ' ' + uid;
            else if (++notices[{type, uid}] > 1 + answers_unheard_per_row)
                losses.doubled[kind_of(type)] << "named again at a change of user: " + type + ' ' + uid;
        }
    }
    for (const auto& [type, uid] : unnamed)
        losses.lost[kind_of(type)] << "given up at the change of user, and named to nobody: " + type + ' ' + uid;
    EXPECT_THAT(traces_on_device(), IsEmpty()) << "the successor sees the first user's work";
    return losses;
}

} // namespace User_Change
