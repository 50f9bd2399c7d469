#include "journeys/main_road/download_verdict.h"

#include "core/modules.h"
#include "db/dao.h"
#include "db/mapping/row_view.h"
#include "db/table_entry.h"
#include "net/users/dao_user_auth.h"
#include "sync/download/data_sync.h"
#include "sync/download/sync_manager.h"

#include <QSet>

using nlohmann::json;

namespace Download_Verdict {
namespace {

/// The database that holds the table, empty for one that no module declares.
QString file_of(const Row_Description& row) {
    for (const Table_Entry& table : Modules::all<Table_Entry>())
        if (&table.row() == &row)
            return table.file;
    return {};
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

QStringList found;

} // namespace

QStringList missing_rows(Test_Backend& backend) {
    QStringList missing;
    for (const Downloader& downloader : Modules::all<Downloader>()) {
        for (const Table_Download& download : downloader.instance().tables()) {
            // An object kept outside the databases has no rows, and a table without its own mark none to compare.
            if (download.write_object || download.mark == Mark::never || download.path.isEmpty())
                continue;
            const Row_Field* key = download.row->key();
            const QString table = table_name(*download.row), file = file_of(*download.row);
            const QString mark = DAO::Get_Changed_At_By_Table_Name(table);
            if (!key || file.isEmpty() || mark == DAO::never_synchronised)
                continue;
            const QByteArray asked = download.body({DAO_User_Auth::alias(), mark, true, std::nullopt, std::nullopt});
            const json served = backend.served(download.path, json::parse(asked.begin(), asked.end()));
            if (!served.is_array())
                continue;
            const QSet<QString> held = keys_held(file, table, QString::fromUtf8(key->name.data(), key->name.size()));
            const std::string member(key->json_key.empty() ? key->name : key->json_key);
            QStringList lacking;
            for (const json& row : served) {
                // The server names its rows in its own case.
                for (const auto& [name, value] : row.items())
                    if (QString::fromStdString(name).compare(QString::fromStdString(member), Qt::CaseInsensitive) ==
                            0 &&
                        !held.contains(text_of(value)))
                        lacking << text_of(value);
            }
            if (!lacking.isEmpty())
                missing << QString("%1: %2 of the %3 rows served up to %4 are missing: %5")
                               .arg(table)
                               .arg(lacking.size())
                               .arg(served.size())
                               .arg(mark, lacking.mid(0, 10).join(", "));
        }
    }
    return missing;
}

void take(Test_Backend& backend) {
    found = missing_rows(backend);
}

Losses judge() {
    Losses losses;
    losses.lost["downloads"] = std::exchange(found, {});
    return losses;
}

} // namespace Download_Verdict
