#include "journeys/main_road/download_verdict.h"

#include "core/app_config.h"
#include "core/json/value.h"
#include "core/modules.h"
#include "core/shared_identifiers.h"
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

#include <QRegularExpression>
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

/// The server's mark at the start of her last download of that path that was answered: the first page of it, or the
/// whole. Empty when the journal has none.
QString last_download(Test_Backend& backend, const QString& path) {
    QString at;
    for (const Received_Request& request : backend.requests(path)) {
        if (!request.applied || request.answer_lost)
            continue;
        const json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
        const bool first_page = !body.is_object() || !body.contains("page") || body["page"] == 1 ||
                                body["page"] == "1" || body["page"].is_null();
        const bool enabled = !body.is_object() || !body.contains("enabled") || body["enabled"] != false;
        if (first_page && enabled)
            at = request.received_at;
    }
    return at;
}

/// The columns that the device keeps of its own beside what the server serves, and why they differ from it.
const std::map<QString, QString> kept_by_the_device{
    {"DO_OC_Template_Header.repository_group_status", "how far the device has fetched the template's pictures"},
    {"DO_OC_Report_Header.repository_group_status", "how far the device has fetched the report's pictures"},
    {"DO_SAT_Document.Downloaded", "whether the device has fetched the document's content"},
    // The receipts that she has made of a communication, which reach the server when it takes them; one that it did
    // not take waits for the next change of a communication.
    {"DO_KEL_notification.Status", "the receipts that she has made"},
    {"DO_KEL_notification.Date_notify", "the receipts that she has made"},
    {"DO_KEL_notification.Date_read", "the receipts that she has made"},
    {"DO_KEL_notification.Date_document_requested", "the receipts that she has made"},
    {"DO_KEL_notification.Sent_notify", "the receipts that she has made"},
    {"DO_KEL_notification.Sent_read", "the receipts that she has made"},
    {"DO_KEL_notification.Sent_date_document_requested", "the receipts that she has made"},
};

QString quoted(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

/// "TABLE.COLUMN: N of the rows held differ from those served: KEY (held X, served Y), ...": the rows served, stored
/// as the download stores them in a database of their own, against those that the device holds, column by column.
/// A value as text, so that the server's JSON and the device's column compare: null as empty, a flag as 1 or 0, a
/// number without a needless fraction.
QString normal(const QString& text) {
    const QString lower = text.trimmed().toLower();
    // A flag as the server may write it.
    if (lower == "true" || lower == "si" || lower == "sí" || lower == "y" || lower == "yes")
        return "1";
    if (lower == "false" || lower == "no" || lower == "n")
        return "0";
    // A moment to the second, kept without its whole milliseconds.
    static const QRegularExpression whole_milliseconds(R"(^(\d{4}-\d\d-\d\d[ T]\d\d:\d\d:\d\d)\.0+$)");
    if (const auto moment = whole_milliseconds.match(text); moment.hasMatch())
        return moment.captured(1);
    bool is_number = false;
    const double number = text.toDouble(&is_number);
    if (is_number && !text.trimmed().isEmpty())
        return QString::number(number, 'g', 15);
    return text;
}

QString normal(const json& value) {
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_number())
        return normal(QString::fromStdString(value.dump()));
    return value.is_string() ? normal(value.get<QString>()) : QString::fromStdString(value.dump());
}

/// The member of the served row that a column reads, in the server's own case.
const json* member_of(const json& row, const Row_Field& field) {
    for (const std::string_view name : {field.json_key, field.name}) {
        if (name.empty())
            continue;
        for (const auto& [member, value] : row.items())
            if (QString::fromStdString(member).compare(QString::fromUtf8(name.data(), name.size()),
                                                       Qt::CaseInsensitive) == 0)
                return &value;
    }
    return nullptr;
}

/// "TABLE.COLUMN: N of the rows held differ from those served: KEY (held X, served Y), ...": each column that the
/// device reads from the server's rows, against the value served, for each row that it holds.
QStringList differing_values(const Row_Description& description, const json& served, const QString& file,
                             const QString& table, const Row_Field& key) {
    QStringList differing;
    SQLiteConnection& held = database(file);
    const QString key_name = QString::fromUtf8(key.name.data(), key.name.size());
    const QStringList columns = [&] {
        const std::vector<QString> all = held.Query<QString>("SELECT name FROM pragma_table_info(?)", table);
        return QStringList(all.begin(), all.end());
    }();
    for (const Row_Field& field : description.fields) {
        const QString column = QString::fromUtf8(field.name.data(), field.name.size());
        if (!field.stored || !field.in_json || field.computed() || field.from_json || field.filter ||
            column == key_name || !columns.contains(column) || kept_by_the_device.contains(table + '.' + column))
            continue;
        std::map<QString, QString> held_values;
        for (const QString& line :
             held.Query<QString>("SELECT CAST(" + quoted(key_name) + " AS TEXT) || char(31) || IFNULL(CAST(" +
                                 quoted(column) + " AS TEXT), '') FROM " + quoted(table)))
            held_values[line.section(QChar(31), 0, 0)] = line.section(QChar(31), 1);
        // Where the server serves several rows that the device keys alike, the device holds one of them.
        std::map<QString, QStringList> served_values;
        for (const json& row : served)
            if (const json *named = member_of(row, key), *value = member_of(row, field); named && value)
                served_values[text_of(*named)] << normal(*value);
        QStringList examples;
        int count = 0;
        for (const auto& [row, values] : served_values) {
            const auto kept = held_values.find(row);
            if (kept == held_values.end() || values.contains(normal(kept->second)))
                continue;
            if (++count <= 3)
                examples
                    << QString("%1 (held %2, served %3)").arg(row, kept->second.left(80), values.join(" or ").left(80));
        }
        if (count > 0)
            differing << QString("%1.%2: %3 of the rows held differ from those served: %4")
                             .arg(table, column)
                             .arg(count)
                             .arg(examples.join(", "));
    }
    return differing;
}

/// The links to the rows of each checklist that the server holds as closed and the device no longer holds: it takes a
/// checklist off with its rows and their links once the server has accepted its closing, or no longer lists it, though
/// the server may serve those links still.
QSet<QString> links_of_closed_checklists(Test_Backend& backend) {
    const QSet<QString> held = keys_held(App_Config::DB_CheckList, "DO_CLD_Answer_Header", "Answer_header_uid");
    QSet<QString> closed;
    for (const json& checklist : backend.rows("checklists"))
        if (text_of(checklist.value("answer_header_status_uid", json())) != Shared::Answer_Header_Status_Uid_Abierto &&
            !held.contains(text_of(checklist.value("answer_header_uid", json()))))
            closed << text_of(checklist.value("answer_header_uid", json()));
    QSet<QString> rows;
    for (const json& row : backend.rows("checklist_rows"))
        if (closed.contains(text_of(row.value("answer_header_uid", json()))))
            rows << text_of(row.value("answer_row_uid", json()));
    QSet<QString> links;
    for (const json& link : backend.rows("checklist_job_links"))
        if (rows.contains(text_of(link.value("row_Uid", json()))))
            links << text_of(link.value("row_pending_jobs_uid", json()));
    return links;
}

} // namespace

QStringList missing_rows(Test_Backend& backend) {
    QStringList missing;
    // The rows of the report that she threw away, and the links of her closed checklists, are served still, and
    // rightly gone.
    const QSet<QString> rightly_gone = Operation_Round::thrown_away(backend) + links_of_closed_checklists(backend);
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
        // Every row that the server had for her choice when her last download of the table began; with no download of
        // it in the journal, those up to the table's change mark, or those that the fleet began with.
        const QString stored = DAO::Get_Changed_At_By_Table_Name(table);
        const bool empty = stored == DAO::never_synchronised;
        const QString downloaded = last_download(backend, download.path);
        const QString mark = !downloaded.isEmpty() ? downloaded : empty ? backend.populated_at() : stored;
        const QByteArray asked = download.body({DAO_User_Auth::alias(), mark, true, std::nullopt, std::nullopt});
        const json served = backend.served(download.path, json::parse(asked.begin(), asked.end()), mark);
        if (!served.is_array()) {
            missing << QString("%1: not compared, for the server does not download %2").arg(table, download.path);
            continue;
        }
        const QString key_name = QString::fromUtf8(key.name.data(), key.name.size());
        const QSet<QString> held = keys_held(file, table, key_name);
        const std::string member(key.json_key.empty() ? key.name : key.json_key);
        QStringList lacking;
        json kept = json::array();
        for (const json& row : served) {
            bool is_rightly_gone = false;
            // The server names its rows in its own case.
            for (const auto& [name, value] : row.items())
                if (QString::fromStdString(name).compare(QString::fromStdString(member), Qt::CaseInsensitive) == 0) {
                    is_rightly_gone = rightly_gone.contains(text_of(value));
                    if (!held.contains(text_of(value)) && !is_rightly_gone)
                        lacking << text_of(value);
                }
            if (!is_rightly_gone)
                kept.push_back(row);
        }
        if (!lacking.isEmpty())
            missing << QString("%1: %2 of the %3 rows served up to %4 are missing: %5")
                           .arg(table)
                           .arg(lacking.size())
                           .arg(served.size())
                           .arg(empty && downloaded.isEmpty() ? "the start of the day" : mark,
                                lacking.mid(0, 10).join(", "));
        missing += differing_values(*download.row, kept, file, table, key);
    }
    return missing;
}

void take(Test_Backend& backend) {
    found = missing_rows(backend);
    // By now she has thrown her finished report away, and no download may bring it back.
    came_back = Operation_Round::the_report().has_value();
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    losses.lost["downloads"] = std::exchange(found, {});
    // The successor's, once the device is his.
    if (const QString alias = DAO_User_Auth::alias(); !alias.isEmpty() && alias != Users::lucia.alias)
        for (const QString& missing : missing_rows(backend))
            losses.lost["downloads"] << "for " + alias + ", " + missing;
    if (std::exchange(came_back, false))
        losses.doubled["reports"] << "the lock-out report that she threw away, back on the device";
    return losses;
}

} // namespace Download_Verdict
