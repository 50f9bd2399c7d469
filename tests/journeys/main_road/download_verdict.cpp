#include "journeys/main_road/download_verdict.h"

#include "core/modules.h"
#include "db/dao.h"
#include "db/mapping/row_view.h"
#include "db/table_entry.h"
#include "journeys/main_road/operation_round.h"
#include "modules/checklists/download/checklist_requests.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/documents/download/data_sync_repository.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/rows/template_rows.h"
#include "net/users/dao_user_auth.h"
#include "sync/download/data_sync.h"
#include "sync/download/sync_manager.h"

#include <QSet>

using nlohmann::json;

namespace Download_Verdict {
namespace {

/// The downloaded tables that are not compared, and why. Any other that cannot be compared is named as lost, so that a
/// table added later is compared or given its reason here.
const std::map<QString, QString> passed_over{
    {"DO_Tflite_Model", "the detector's files are kept outside the databases"},
    {"Do_Tflite_Labels", "the detector's files are kept outside the databases"},
    {"DO_Tflite_Scores", "the detector's files are kept outside the databases"},
    {"DO_OT", "Maximo's work orders of the stored checklists, asked for by their codes, keep no change mark"},
};

/// The database that holds the table, empty for one that no module declares.
QString file_of(const Row_Description& row) {
    for (const Table_Entry& table : Modules::all<Table_Entry>())
        if (&table.row() == &row)
            return table.file;
    return {};
}

/// Every table that a download fills: the modules' own, and those that their first answers ask for, for what the
/// device holds now.
Table_Downloads all_downloads() {
    Table_Downloads all;
    const auto add = [&all](const Table_Downloads& tables) { all.insert(all.end(), tables.begin(), tables.end()); };
    for (const Downloader& downloader : Modules::all<Downloader>())
        add(downloader.instance().tables());
    add(Data_Sync_Repository::link_tables());
    QStringList templates;
    for (const DO_OC_Template_Header& header :
         DAO::Get_All<DO_OC_Template_Header>(file_of(description_of<DO_OC_Template_Header>())))
        templates << header.template_header_uid;
    add(Data_Sync_OC::second_wave(templates));
    all.emplace_back(DAO_CLD::Request_Update<DO_OT>());
    return all;
}

QString text_of(const json& value) {
    if (value.is_string())
        return value.get<QString>();
    return value.is_null() ? QString() : QString::fromStdString(value.dump());
}

QSet<QString> keys_held(const QString& file, const QString& table, const QString& key) {
    QSet<QString> held;
    SQLiteConnection& db = database(file);
    if (!db.Has_Table(table))
        return held;
    for (const QString& value : db.Query<QString>("SELECT CAST(\"" + key + "\" AS TEXT) FROM " + table))
        held.insert(value);
    return held;
}

/// The column that names a row: the table's key, or else the one by which the server names a disabled row.
const Row_Field* naming(const Table_Download& download) {
    if (const Row_Field* key = download.row->key())
        return key;
    return download.field.isEmpty() ? nullptr : download.row->find(download.field.toStdString());
}

/// Why the download cannot be compared, or nothing.
QString uncomparable(const Table_Download& download) {
    if (download.write_object)
        return "it is kept outside the databases";
    if (download.mark == Mark::never)
        return "it keeps no change mark";
    if (download.path.isEmpty())
        return "it has no path";
    if (!naming(download))
        return "nothing names its rows";
    if (file_of(*download.row).isEmpty())
        return "no database holds it";
    return {};
}

QStringList found;
bool came_back = false;

} // namespace

QStringList missing_rows(Test_Backend& backend) {
    QStringList missing;
    // The rows of the report that she threw away are served still, and rightly gone.
    const QSet<QString> thrown_away = Operation_Round::thrown_away(backend);
    std::set<std::pair<QString, QString>> judged;
    for (const Table_Download& download : all_downloads()) {
        const QString table = table_name(*download.row);
        if (passed_over.contains(table) || !judged.insert({table, download.path}).second)
            continue;
        if (const QString why = uncomparable(download); !why.isEmpty()) {
            missing << QString("%1: not compared, for %2").arg(table, why);
            continue;
        }
        const Row_Field& key = *naming(download);
        const QString file = file_of(*download.row);
        // A table still empty was asked for whole by her first download: it holds each row that the fleet began with
        // and that she is served now.
        const QString stored = DAO::Get_Changed_At_By_Table_Name(table);
        const bool empty = stored == DAO::never_synchronised;
        const QString mark = empty ? backend.populated_at() : stored;
        const QByteArray asked = download.body({DAO_User_Auth::alias(), mark, true, std::nullopt, std::nullopt});
        const json served = backend.served(download.path, json::parse(asked.begin(), asked.end()), mark);
        if (!served.is_array()) {
            missing << QString("%1: not compared, for the server does not download %2").arg(table, download.path);
            continue;
        }
        const QSet<QString> held = keys_held(file, table, QString::fromUtf8(key.name.data(), key.name.size()));
        const std::string member(key.json_key.empty() ? key.name : key.json_key);
        QStringList lacking;
        for (const json& row : served) {
            // The server names its rows in its own case.
            for (const auto& [name, value] : row.items())
                if (QString::fromStdString(name).compare(QString::fromStdString(member), Qt::CaseInsensitive) == 0 &&
                    !held.contains(text_of(value)) && !thrown_away.contains(text_of(value)))
                    lacking << text_of(value);
        }
        if (!lacking.isEmpty())
            missing << QString("%1: %2 of the %3 rows served up to %4 are missing: %5")
                           .arg(table)
                           .arg(lacking.size())
                           .arg(served.size())
                           .arg(empty ? "the start of the day" : mark, lacking.mid(0, 10).join(", "));
    }
    return missing;
}

void take(Test_Backend& backend) {
    found = missing_rows(backend);
    // By now she has thrown her finished report away, and no download may bring it back.
    came_back = Operation_Round::the_report().has_value();
}

Losses judge() {
    Losses losses;
    losses.lost["downloads"] = std::exchange(found, {});
    if (std::exchange(came_back, false))
        losses.doubled["reports"] << "the lock-out report that she threw away, back on the device";
    return losses;
}

} // namespace Download_Verdict
