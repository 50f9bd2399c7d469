#include "journeys/main_road/download_verdict.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/modules.h"
#include "core/numbers.h"
#include "core/rows/field_access.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "db/dao.h"
#include "db/mapping/table_mapping.h"
#include "db/system/system_rows.h"
#include "db/table_entry.h"
#include "journeys/main_road/disabled_report.h"
#include "journeys/main_road/operation_round.h"
#include "modules/checklists/download/checklist_requests.h"
#include "modules/checklists/rows/colours.h"
#include "modules/checklists/rows/do_cld_answer_group.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/documents/download/data_sync_repository.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/rows/detector_rows.h"
#include "modules/operations/rows/template_rows.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "net/endpoints.h"
#include "net/queue/web_request.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "sync/download/sync_manager.h"

#include <QDirIterator>
#include <QSet>
#include <QUrl>

using nlohmann::json;

namespace Download_Verdict {
namespace {

/// The tables on the device that are not compared, and why. Any other that is not compared is named as lost, so that a
/// table added later, downloaded or made on the device, is compared or given its reason here.
const std::map<QString, QString> passed_over{
    {"DO_Version_History", "the versions that started on the device, which no server holds"},
    {"DO_KEL_repository_raw", "it is never filled: the documents' contents go to their own file"},
    {"DO_Location", "no download fills it in this version"},
    // Contents, by the uid of their record: what she sent is compared from the journal, and the pictures and
    // documents that she fetched with what she saw of them.
    {"DO_Binary", "the contents of pictures, photos, signatures and documents, named by their records"},
    {"DO_SAT_Binary", "the contents of the support desk's documents, named by their records"},
    {"DO_Attach_Document_Content", "the contents of Maximo's attachments, fetched when she opens them"},
    {"DO_SAT_Pdf", "the reports drawn on the device for a request, which have no key"},
    {"DO_CLD_Content_Left", "contents whose records are gone, kept until their own file takes the removal"},
    {"DO_OC_Image_Left", "images whose records are gone, kept until their own file takes the removal"},
    {"DO_OC_Thrown_Away", "the parts of the report that she threw away, which the report's comparison leaves out"},
    {"DO_OC_EPI_Group", "made on the device from the templates' pictures, as one group to fetch"},
    // Her own work, each kept until the server takes it: the journal's bodies and the server's records are compared
    // with what she did (`whole_records.cpp`), and what a change of user gave up is lost there.
    {"DO_CLD_Header_Signature_Metadate", "her signature's record, until it is sent"},
    {"DO_DS_Send_Email", "the mails of her equipment checks, until they are sent"},
    {"DO_DS_Verification", "her equipment checks, until they are sent"},
    {"DO_DS_Verification_Epi", "the items of her equipment checks, until they are sent"},
    {"DO_EPI_Photo_Metadata", "the photos of her equipment checks, until they are sent"},
    {"DO_Login_Offline", "her sign-ins without a signal, until they are sent"},
    {"DO_Row_Pending_Job_Temporal", "links of her jobs that wait for Maximo to take the job"},
    {"DO_SAT_Email", "the mail of her support request, until it is sent"},
    {"DO_SAT_Feedback", "her answers to a request for closure, until they are sent"},
    {"DO_Service_Now_Attachment", "the files of her incident, until they are sent"},
    {"DO_Service_Now_Incident", "her incident, until it is sent"},
    {"DO_Service_Now_Telephone", "her new contact phone, until it is sent"},
    {"DO_User_Change_Notification", "the notice of a change of user, until it is sent"},
    {"Pending_Write_Data", "her writes to Maximo's jobs, until Maximo takes them"},
    {"Attach_Write_Data", "her files for Maximo's jobs, until Maximo takes them"},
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
    // The questions of each checklist that she downloaded by itself, asked for by its uid: one with rows has them.
    for (const QString& header :
         database(App_Config::DB_CheckList).Query<QString>("SELECT DISTINCT Answer_header_uid FROM DO_CLD_Answer_Row"))
        add({DAO_CLD::Request_Update<DO_CLD_Answer_Row>(header),
             DAO_CLD::Request_Update<DO_CLD_Answer_Row_Image>(header),
             DAO_CLD::Request_Update<DO_CLD_Answer_Row_Photo>(header),
             DAO_CLD::Request_Update<DO_CLD_Answer_Group>(header),
             DAO_CLD::Request_Update<DO_CLD_Answer_Row_Repository>(header)});
    return all;
}

QString text_of(const json& value) {
    if (value.is_string())
        return value.get<QString>();
    return value.is_null() ? QString() : QString::fromStdString(value.dump());
}

/// The rows of an answer, which may come as they are or wrapped in "items".
json items_of(const json& answer) {
    return answer.is_object() && answer.contains("items") ? answer["items"] : answer;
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

QStringList found, report_found;

/// What the journal tells of the mark that a download keeps for its table (`DO_KEL_Last_Sync_Dates`).
struct Mark_Bounds {
    /// The newest change of the fleet's rows that her last download served, and the newest change served her now; both
    /// empty for a moment of the device's clock.
    QString low, high;
    bool answered = false; ///< a download of hers was answered, so the mark must be there
};
std::map<QString, Mark_Bounds> mark_bounds;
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
    {"DO_CLD_Answer_Header.Percentage", "the device's own count of her answers, compared with them (`percentages`)"},
};

/// The columns that the device keeps of its own for her own rows only (`her_rows`), and why: of every other row, they
/// hold what the server serves.
const std::map<QString, QString> kept_for_her_rows{
    // Of the photo that she attached to a job, the device's moment of it, until a refresh brings the job again.
    {"DO_Attach_Document.Createdate", "the device's own moment of the photos that she attached"},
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

/// By table, the keys of her own rows: the communications that she sent a receipt of, the attachments that she added.
std::map<QString, QSet<QString>> her_rows;

/// What the device stores in that field's column for a served member, as the field types it, or nothing for null: a
/// text as served, with its spaces and leading zeros, and null apart from ""; a flag as 1 or 0, read as a lenient flag
/// ("Si", "y", "yes", and null as no) only where the field is one; a whole number as its digits, and a lenient
/// number's null as 0; a real as a number; a moment to the second.
std::optional<QString> stored_as(const Row_Field& field, const json& value) {
    const QString text = text_of(value);
    const bool absent = value.is_null() || (value.is_string() && text.isEmpty());
    switch (plain_kind(field)) {
    case Value_Kind::boolean: {
        const QString lower = text.trimmed().toLower();
        if (field.tolerant)
            return lower == "true" || lower == "yes" || lower == "y" || lower == "1" || lower == "si" ? "1" : "0";
        if (value.is_number())
            return value.get<double>() != 0 ? "1" : "0";
        return lower == "true" ? "1" : lower == "false" ? std::optional<QString>("0") : std::nullopt;
    }
    case Value_Kind::int32:
    case Value_Kind::int64:
        if (absent)
            return field.tolerant ? std::optional<QString>("0") : std::nullopt;
        return QString::number(value.is_number() ? value.get<qint64>() : text.toLongLong());
    case Value_Kind::float32:
    case Value_Kind::float64:
        if (absent)
            return field.tolerant ? std::optional<QString>("0") : std::nullopt;
        return QString::number(value.is_number() ? value.get<double>() : text.toDouble(), 'g', 15);
    case Value_Kind::date_time: {
        for (const char* format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
                                   "yyyy-MM-ddTHH:mm:ss", "dd/MM/yyyy HH:mm:ss"})
            if (const QDateTime moment = QDateTime::fromString(text, format); moment.isValid())
                return moment.toString("yyyy-MM-dd HH:mm:ss");
        return absent ? std::nullopt : std::optional(text);
    }
    default: return value.is_null() ? std::nullopt : std::optional(text);
    }
}

/// As the column holds it, in the form of `stored_as`: a real as a number, anything else as SQLite writes it as text.
std::optional<QString> held_as(const Row_Field& field, const QString& type, const QString& text) {
    if (type == "null")
        return std::nullopt;
    const Value_Kind kind = plain_kind(field);
    if (kind == Value_Kind::float32 || kind == Value_Kind::float64)
        return QString::number(text.toDouble(), 'g', 15);
    return text;
}

QString shown(const std::optional<QString>& value) {
    return value ? '"' + value->left(80) + '"' : "null";
}

/// The member of that name, in whatever case the server writes it.
const json* member_named(const json& row, const QString& name) {
    if (row.is_object())
        for (const auto& [member, value] : row.items())
            if (QString::fromStdString(member).compare(name, Qt::CaseInsensitive) == 0)
                return &value;
    return nullptr;
}

/// The member of the served row that a column reads.
const json* member_of(const json& row, const Row_Field& field) {
    for (const std::string_view name : {field.json_key, field.name})
        if (const json* value = name.empty() ? nullptr : member_named(row, QString::fromUtf8(name.data(), name.size())))
            return value;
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
        std::map<QString, std::optional<QString>> held_values;
        for (const QString& line : held.Query<QString>(
                 "SELECT CAST(" + quoted_name(key_name) + " AS TEXT) || char(31) || typeof(" + quoted_name(column) +
                 ") || char(31) || IFNULL(CAST(" + quoted_name(column) + " AS TEXT), '') FROM " + quoted_name(table)))
            held_values[line.section(QChar(31), 0, 0)] =
                held_as(field, line.section(QChar(31), 1, 1), line.section(QChar(31), 2));
        // Where the server serves several rows that the device keys alike, the device holds one of them.
        std::map<QString, std::vector<std::optional<QString>>> served_values;
        for (const json& row : served)
            if (const json *named = member_of(row, key), *value = member_of(row, field); named && value)
                served_values[text_of(*named)].push_back(stored_as(field, *value));
        const bool only_hers = kept_for_her_rows.contains(table + '.' + column);
        QStringList examples;
        int count = 0;
        for (const auto& [row, values] : served_values) {
            if (only_hers && her_rows[table].contains(row))
                continue;
            const auto kept = held_values.find(row);
            if (kept == held_values.end() || std::ranges::find(values, kept->second) != values.end())
                continue;
            QStringList served_as;
            for (const std::optional<QString>& value : values)
                served_as << shown(value);
            if (++count <= 3)
                examples << QString("%1 (held %2, served %3)").arg(row, shown(kept->second), served_as.join(" or "));
        }
        if (count > 0)
            differing << QString("%1.%2: %3 of the rows held differ from those served: %4")
                             .arg(table, column)
                             .arg(count)
                             .arg(examples.join(", "));
    }
    return differing;
}

/// The tables that this reading has compared, or found that it cannot: any other on the device must be named in
/// `passed_over`.
std::set<std::pair<QString, QString>> compared_tables;

/// Whether the table of that file is one that `passed_over` names: in the file that its module declares for it.
bool is_passed_over(const QString& file, const QString& table) {
    if (!passed_over.contains(table))
        return false;
    bool declared = false;
    for (const Table_Entry& entry : Modules::all<Table_Entry>())
        if (table_name(entry.row()) == table && (declared = true) && entry.file == file)
            return true;
    return !declared;
}

/// Every table of every database in the device's data folder, read from the files themselves, as (file, table).
std::set<std::pair<QString, QString>> tables_on_the_device() {
    std::set<std::pair<QString, QString>> tables;
    QDirIterator files(device().folders().data, {"*.db"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = QFileInfo(files.next()).fileName();
        for (const QString& table :
             database(file).Query<QString>("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                           "'sqlite\\_%' ESCAPE '\\'"))
            tables.insert({file, table});
    }
    return tables;
}

QString member_text(const json& row, const char* member) {
    const json* value = member_named(row, QString::fromUtf8(member));
    return value ? text_of(*value) : QString();
}

/// The key that the device makes of those members of a row, as it makes it.
std::function<QString(const json&)> made_of(std::vector<const char*> members, std::vector<const char*> between) {
    return [members, between](const json& row) {
        QString key = member_text(row, members.front());
        for (size_t at = 1; at < members.size(); ++at)
            key += QString::fromUtf8(between[at - 1]) + member_text(row, members[at]);
        return key;
    };
}

/// The keys that the device makes of a row's members, as it makes them of those served.
const std::map<QString, std::function<QString(const json&)>> made_keys{
    {"DO_Attach_Document", made_of({"ownertable", "docinfoid", "doctype", "ownerid"}, {"_", "_", "__"})},
    {"DO_SAT_Document_Relation", made_of({"document_uid", "report_uid"}, {"_"})},
    {"DO_DS_Email", made_of({"siteid", "location"}, {"_"})},
    {"DO_Inventory", made_of({"itemnum", "location"}, {"_"})},
    {"DO_Classification_Material", made_of({"classstructureid", "itemnum"}, {"_"})},
};

/// "TABLE: N of the M rows served up to WHEN are missing: KEY, ...", "TABLE: N rows held were never served her: KEY,
/// ..." and the columns that hold otherwise than served, of the rows that the server serves for a table of `file`, but
/// for those rightly gone. Beside those served, the device may hold those that the server serves her now (`now`): the
/// rows that her own sends made since, or that the server changed since.
QStringList compared(const Row_Description& description, const Row_Field& key, const json& served_as_is,
                     const QString& file, const QString& when, const QSet<QString>& rightly_gone,
                     const json& now = json::array()) {
    const QString table = table_name(description);
    const QString key_name = QString::fromUtf8(key.name.data(), key.name.size());
    const QSet<QString> held = keys_held(file, table, key_name);
    // A key that the device makes from the row's members, made from those served.
    json served = served_as_is;
    json served_now = now.is_array() ? now : json::array();
    if (key.computed()) {
        const auto made = made_keys.find(table);
        if (made == made_keys.end())
            return {QString("%1: not compared, for the device makes its key").arg(table)};
        for (json* rows : {&served, &served_now})
            for (json& row : *rows)
                row[key_name.toStdString()] = made->second(row);
    }
    QStringList lacking;
    QSet<QString> may_hold;
    json kept = json::array();
    for (const json& row : served) {
        const json* named = member_of(row, key);
        const bool is_rightly_gone = named && rightly_gone.contains(text_of(*named));
        if (named && !is_rightly_gone && !held.contains(text_of(*named)))
            lacking << text_of(*named);
        if (named)
            may_hold << text_of(*named);
        if (!is_rightly_gone)
            kept.push_back(row);
    }
    // What is rightly gone may rightly stay too.
    may_hold += rightly_gone;
    for (const json& row : served_now)
        if (const json* named = member_of(row, key))
            may_hold << text_of(*named);
    QStringList strangers;
    for (const QString& row : held)
        if (!may_hold.contains(row))
            strangers << row;
    strangers.sort();
    QStringList missing;
    if (!lacking.isEmpty())
        missing << QString("%1: %2 of the %3 rows served up to %4 are missing: %5")
                       .arg(table)
                       .arg(lacking.size())
                       .arg(served.size())
                       .arg(when, lacking.mid(0, 10).join(", "));
    if (!strangers.isEmpty())
        missing << QString("%1: %2 rows held were never served her: %3")
                       .arg(table)
                       .arg(strangers.size())
                       .arg(strangers.mid(0, 10).join(", "));
    return missing + differing_values(description, kept, file, table, key);
}

/// The server's mark, in milliseconds, at the start of her last download of Maximo's jobs: a job changed later is
/// rightly held as it was.
qint64 last_job_download(Test_Backend& backend) {
    QString at;
    for (const char* path : {Server_Config::PENDING_JOBS_LIST, Server_Config::PENDING_JOBS_LIST_UPDATE})
        for (const Received_Request& request : backend.requests(path))
            if (request.applied && !request.answer_lost)
                at = std::max(at, request.received_at);
    const QDateTime moment = QDateTime::fromString(at, "yyyy-MM-dd HH:mm:ss.zzz");
    return moment.isValid() ? QDateTime(moment.date(), moment.time(), Qt::UTC).toMSecsSinceEpoch() : 0;
}

/// The jobs that the device rightly holds as they were or not at all, with their materials and attachments: those
/// that the server changed after her last download of them began, and those of a turbine whose last checklist has
/// left the device, which takes them off with it.
struct Jobs_Left_Out {
    QSet<QString> tickets, owners;

    Jobs_Left_Out(Test_Backend& backend, const json& jobs) {
        const qint64 downloaded = last_job_download(backend);
        QSet<QString> turbines_taken_off;
        // Her checklists that the server holds as closed.
        for (const json& checklist : backend.rows("checklists"))
            if (member_text(checklist, "user_uid") == DAO_User_Auth::alias() &&
                member_text(checklist, "answer_header_status_uid") != Shared::Answer_Header_Status_Uid_Abierto)
                turbines_taken_off << member_text(checklist, "siteid") + '/' + member_text(checklist, "location");
        for (const QString& turbine : database(App_Config::DB_CheckList)
                                          .Query<QString>("SELECT Siteid || '/' || Location FROM DO_CLD_Answer_Header"))
            turbines_taken_off.remove(turbine);
        for (const json& job : jobs)
            if (member_text(job, "rowstamp").toLongLong() > downloaded ||
                turbines_taken_off.contains(member_text(job, "siteid") + '/' + member_text(job, "location"))) {
                tickets << member_text(job, "ticketid");
                owners << member_text(job, "ticketuid");
            }
    }

    /// The keys of the rows served for that table that belong to those jobs, and of those that the device holds of
    /// them, as they were.
    QSet<QString> of(const QString& table, const json& served, const QString& file, const Row_Field& key) const {
        const bool attachments = table == "DO_Attach_Document";
        if (!attachments && table != "DO_Pending" && table != "DO_Pending_Materials")
            return {};
        // The column, and the member, that names the job of a row.
        const char* owner = attachments ? "ownerid" : "ticketid";
        const QSet<QString>& jobs = attachments ? owners : tickets;
        QSet<QString> keys;
        if (!jobs.isEmpty() && database(file).Has_Table(table))
            for (const QString& held : database(file).Query<QString>(
                     "SELECT CAST(" + quoted_name(QString::fromUtf8(key.name.data(), key.name.size())) +
                         " AS TEXT) FROM " + table + " WHERE " + owner + " IN (?)",
                     QStringList(jobs.begin(), jobs.end())))
                keys << held;
        for (const json& row : served)
            if (jobs.contains(member_text(row, owner)))
                keys << (attachments ? made_keys.at(table)(row)
                                     : member_text(row, table == "DO_Pending" ? "ticketid" : "srmaterialid"));
        return keys;
    }
};

/// What Maximo answers her at that path when asked as the protocol asks, whatever the device asked: by her alias, her
/// person and its zone, each domain and list of her person's from its first row, and her jobs of the twelve months
/// before her last first download of them began, to the end of time, on one page.
json answered(Test_Backend& backend, const QString& path) {
    const QString alias = DAO_User_Auth::alias();
    const QString person = backend.row("users", "AliasUsuario", alias).value("_personid", QString());
    QString first_download;
    for (const Received_Request& request : backend.requests(Server_Config::PENDING_JOBS_LIST))
        if (request.applied)
            first_download = request.received_at;
    const QDateTime from = first_download.isEmpty() ? QDateTime::currentDateTimeUtc()
                                                    : QDateTime::fromString(first_download, "yyyy-MM-dd HH:mm:ss.zzz");
    const QString zone = backend.row("persons", "personid", person).value("timezone", QString());
    json body = json::object();
    if (path.contains("/pending_jobs/"))
        body = {{"user_uid", alias},
                {"item", person},
                {"date_init", from.addMonths(-12).toString("dd/MM/yyyy HH:mm:ss")},
                {"date_end", "31/12/9999 23:59:59"},
                {"timezone", zone},
                {"pagesize", "1000000"},
                {"page", "1"}};
    else if (path.contains("/classification_material/"))
        body = {{"user", person}};
    else if (path.contains("/maximo/master/"))
        body = {{"item", ""}, {"date", "0"}, {"page", "1"}, {"pagesize", "1000000"}};
    else if (path.contains("/maximo/person/"))
        body = {{"item", person}, {"date", "0"}, {"timezone", zone}, {"page", "1"}, {"pagesize", "1000000"}};
    return items_of(backend.answer(path, body));
}

/// Maximo's lists and the page sizes, which come outside the modules' downloads, each compared with what the server
/// answers its request now from its first row: the whole domain, the whole year of her jobs for her choice of
/// turbines, every page size.
QStringList maximo_lists(Test_Backend& backend) {
    struct List {
        const Row_Description* row;
        Request_Ptr request;
        QString file;
    };
    std::vector<List> lists;
    for (const Maximo_List& list : Maximo_Master_Manager::lists())
        lists.push_back({list.row, list.request, Shared::READ_DB_NAME});
    lists.push_back(
        {&description_of<DO_Tables_Page>(), make_request(Server_Config::Tables_Pag, "{}"), App_Config::DB_KEL});
    json jobs = json::array();
    for (const List& list : lists)
        if (list.row == &description_of<DO_Pending>())
            jobs = answered(backend, QUrl(list.request->URL).path().mid(1));
    const Jobs_Left_Out left_out(backend, jobs);
    QStringList missing;
    for (const List& list : lists) {
        const QString table = table_name(*list.row);
        if (is_passed_over(list.file, table) || !compared_tables.insert({list.file, table}).second)
            continue;
        if (!list.row->key()) {
            missing << QString("%1: not compared, for nothing names its rows").arg(table);
            continue;
        }
        const QString path = QUrl(list.request->URL).path().mid(1);
        const json served = answered(backend, path);
        // Of the device's clock, as it stored the list; the page sizes keep none.
        mark_bounds[table].answered |= !last_download(backend, path).isEmpty() && list.file == Shared::READ_DB_NAME;
        if (!served.is_array()) {
            missing << QString("%1: not compared, for the server does not list %2").arg(table, list.request->URL);
            continue;
        }
        missing += compared(*list.row, *list.row->key(), served, list.file, "now",
                            left_out.of(table, served, list.file, *list.row->key()));
    }
    return missing;
}

/// The links to the rows of each checklist that the server holds as closed and the device no longer holds, and its
/// groups: it takes a checklist off with its rows and their links once the server has accepted its closing, or no
/// longer lists it, though the server may serve those links still; and it keeps the groups, which the removal leaves.
QSet<QString> of_closed_checklists(Test_Backend& backend) {
    const QSet<QString> held = keys_held(App_Config::DB_CheckList, "DO_CLD_Answer_Header", "Answer_header_uid");
    QSet<QString> closed;
    for (const json& checklist : backend.rows("checklists"))
        if (text_of(checklist.value("answer_header_status_uid", json())) != Shared::Answer_Header_Status_Uid_Abierto &&
            !held.contains(text_of(checklist.value("answer_header_uid", json()))))
            closed << text_of(checklist.value("answer_header_uid", json()));
    // The `member` of each row of the server's table whose `by` is among those.
    const auto of_rows = [&backend](const QString& table, const char* by, const QSet<QString>& among,
                                    const char* member) {
        QSet<QString> found;
        for (const json& row : backend.rows(table))
            if (among.contains(member_text(row, by)))
                found << member_text(row, member);
        return found;
    };
    const QSet<QString> rows = of_rows("checklist_rows", "answer_header_uid", closed, "answer_row_uid");
    return of_rows("checklist_job_links", "row_Uid", rows, "row_pending_jobs_uid") +
           of_rows("checklist_groups", "answer_header_uid", closed, "answer_group_uid");
}

/// "DO_CLD_Answer_Header.Percentage: ..." for each checklist whose share of answered questions is not the one that her
/// answers on the device give, as the device counts them: of the questions that are not information, those completed,
/// but for the dependent ones that their parent's answer leaves out (one that follows a red answer, while its parent is
/// not red; one whose ranges hang on a green parent, while it is not green), to a tenth, and below 100 at most 99.9.
QStringList percentages() {
    const QString counted =
        "FROM DO_CLD_Answer_Row r LEFT JOIN DO_CLD_Answer_Row p ON p.Answer_row_uid = "
        "r.Dependence_answer_row_uid AND r.Dependence_answer_row_uid <> '' "
        "WHERE r.Answer_header_uid = h.Answer_header_uid AND r.Question_type_uid IS NOT :information";
    const QString left_out = "p.rowid IS NOT NULL AND ((r.Question_row_screen_type_uid = :simple AND "
                             "p.Answer_category_1 IS NOT :red) OR (r.Question_row_screen_type_uid IN (:table, :double) "
                             "AND p.Answer_category_1 IS NOT :green))";
    QString query = "SELECT h.Answer_header_uid || char(31) || IFNULL(h.Percentage, '') || char(31) || "
                    "(SELECT COUNT(*) " +
                    counted + ") || char(31) || (SELECT IFNULL(SUM(r.IsCompleted), 0) " + counted +
                    ") || char(31) || (SELECT COUNT(*) " + counted + " AND " + left_out +
                    ") || char(31) || (SELECT COUNT(*) " + counted + " AND r.IsCompleted AND " + left_out +
                    ") FROM DO_CLD_Answer_Header h";
    for (const auto& [name, value] :
         std::map<QString, QString>{{":information", Shared::Question_Type_Informa_Uid},
                                    {":simple", Shared::Question_Row_Screen_Simple_D_Uid},
                                    {":table", Shared::Question_Row_Screen_Simple_D_Tabla_Uid},
                                    {":double", Shared::Question_Row_Screen_Doble_D_Tabla_Uid},
                                    {":red", Colour::red},
                                    {":green", Colour::green}})
        query.replace(name, '\'' + value + '\'');
    QStringList differing;
    for (const QString& line : database(App_Config::DB_CheckList).Query<QString>(query)) {
        const QStringList part = line.split(QChar(31));
        const double total = part[2].toDouble() - part[4].toDouble();
        const double share = total == 0 ? 0 : (part[3].toDouble() - part[5].toDouble()) * 100 / total;
        const double tenths = std::round(share * 10) / 10;
        const QString expected = QString::number(share < 100 ? std::min(tenths, 99.9) : tenths)
                                     .replace('.', Data_Tools::decimal_separator());
        if (part[1] != expected)
            differing << QString("DO_CLD_Answer_Header.Percentage: %1 holds %2, not the %3 of her answers")
                             .arg(part[0], part[1], expected);
    }
    return differing;
}

/// Her own rows of the tables of `kept_for_her_rows`, from what the server has of her.
std::map<QString, QSet<QString>> rows_of_hers(Test_Backend& backend) {
    std::map<QString, QSet<QString>> hers;
    for (const char* path : {Server_Config::Send_Read, Server_Config::Send_Document_Read, Server_Config::Send_Notify})
        for (const Received_Request& request : backend.requests(path))
            hers["DO_KEL_notification"] << member_text(request.json(), "communication_uid");
    const QString alias = DAO_User_Auth::alias();
    const QString person = backend.row("users", "AliasUsuario", alias).value("_personid", QString());
    for (const json& attachment : backend.rows("job_attachments"))
        if (const QString by = member_text(attachment, "createby");
            by.compare(person, Qt::CaseInsensitive) == 0 || by.compare(alias, Qt::CaseInsensitive) == 0)
            hers["DO_Attach_Document"] << made_keys.at("DO_Attach_Document")(attachment);
    return hers;
}

/// The files of the detector, which the device keeps in its data folder, each as its download serves it.
QStringList detector_files(Test_Backend& backend, const Table_Download& download) {
    const std::map<const Row_Description*, QString> files{
        {&description_of<DO_Tflite_Model>(), DO_Tflite_Model::file_name},
        {&description_of<Do_Tflite_Labels>(), Do_Tflite_Labels::file_name},
        {&description_of<DO_Tflite_Scores>(), DO_Tflite_Scores::file_name}};
    const auto file = files.find(download.row);
    if (file == files.end())
        return {QString("%1: not compared, for nothing names the file that it is written to")
                    .arg(table_name(*download.row))};
    // From no copy of its own: the whole file.
    const json answer = backend.answer(download.path, json{{"changed_at", ""}});
    const QByteArray served = QByteArray::fromBase64(QByteArray::fromStdString(answer.value("data", std::string())));
    QFile held(device().folders().in_data(file->second));
    const QByteArray kept = held.open(QIODevice::ReadOnly) ? held.readAll() : QByteArray();
    if (kept == served)
        return {};
    return {QString("%1: the device's %2 holds %3 bytes, not the %4 served")
                .arg(table_name(*download.row), file->second)
                .arg(kept.size())
                .arg(served.size())};
}

/// "TABLE: its change mark ..." for each mark of `DO_KEL_Last_Sync_Dates` that the downloads keep otherwise than the
/// journal tells, both ways: no earlier than the newest change of the fleet's rows that her last download of the table
/// served, and no later than the newest change served her now; of the device's clock (Maximo's lists, the detector's
/// files), no later than now; none for a table that no download of hers filled, and one for each that one filled.
QStringList marks() {
    compared_tables.insert({App_Config::DB_KEL, "DO_KEL_Last_Sync_Dates"});
    QStringList wrong;
    std::set<QString> marked;
    const QString now = Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss");
    for (const QString& line : database(App_Config::DB_KEL)
                                   .Query<QString>("SELECT Table_Name || char(31) || IFNULL(Table_Date, '') FROM "
                                                   "DO_KEL_Last_Sync_Dates")) {
        const QString table = line.section(QChar(31), 0, 0), mark = line.section(QChar(31), 1);
        marked.insert(table);
        const auto bounds = mark_bounds.find(table);
        const QString of = table + ": its change mark " + mark + ' ';
        if (bounds == mark_bounds.end() || (!bounds->second.answered && mark != DAO::never_synchronised)) {
            wrong << of + "is kept, though no download of hers filled that table";
            continue;
        }
        const Mark_Bounds& of_table = bounds->second;
        if (!of_table.answered)
            continue;
        if (of_table.low.isEmpty()) {
            if (!QDateTime::fromString(mark, "yyyy-MM-dd HH:mm:ss").isValid() || mark > now)
                wrong << of + "is no moment of the device's clock up to now, " + now;
        } else if (mark < of_table.low || mark > of_table.high) {
            wrong << of + "is not from " + of_table.low + ", the newest change of the fleet's rows served her, to " +
                         of_table.high + ", the newest change served her";
        }
    }
    for (const auto& [table, bounds] : mark_bounds)
        if (bounds.answered && !marked.contains(table))
            wrong << table + ": no change mark is kept, though her download of it was answered";
    return wrong;
}

} // namespace

QStringList missing_rows(Test_Backend& backend, const QString& only) {
    QStringList missing;
    // The rows of the report that she threw away, and the links of her closed checklists, are served still, and
    // rightly gone; the groups of those checklists rightly stay. The inspection that the server disabled may stay whole
    // until a download follows her last send of its work.
    const QSet<QString> rightly_gone = Operation_Round::thrown_away(backend) + of_closed_checklists(backend) +
                                       Disabled_Report::held_until_the_next_download(backend);
    compared_tables.clear();
    mark_bounds.clear();
    her_rows = rows_of_hers(backend);
    const QString populated = backend.populated_at();
    // A table that several paths fill holds the rows of all of them.
    struct Served {
        const Row_Description* row;
        const Row_Field* key;
        json rows = json::array(), now = json::array();
        QStringList when;
    };
    std::map<std::pair<QString, QString>, Served> tables;
    std::set<std::pair<QString, QString>> judged;
    for (const Table_Download& download : all_downloads()) {
        const QString table = table_name(*download.row);
        const QString file = file_of(*download.row);
        if (!table.startsWith(only) || is_passed_over(file, table) || !judged.insert({table, download.path}).second)
            continue;
        compared_tables.insert({file, table});
        if (download.write_object) {
            missing += detector_files(backend, download);
            mark_bounds[table].answered |= !last_download(backend, download.path).isEmpty();
            continue;
        }
        const bool by_codes = download.mark == Mark::never && download.body && !download.path.isEmpty();
        if (const QString why = uncomparable(download); !why.isEmpty() && !by_codes) {
            missing << QString("%1: not compared, for %2").arg(table, why);
            continue;
        }
        // Every row that the server had for her choice when her last download of the table began; with no download of
        // it in the journal, those up to the table's change mark, or those that the fleet began with. What is asked
        // for by codes, with no mark, is what the server answers now for the codes that the device holds.
        const QString stored = DAO::Get_Changed_At_By_Table_Name(table);
        const bool empty = stored == DAO::never_synchronised;
        const QString downloaded = last_download(backend, download.path);
        const QString mark = !downloaded.isEmpty() ? downloaded : empty ? populated : stored;
        const QByteArray asked = download.body({DAO_User_Auth::alias(), mark, true, std::nullopt, std::nullopt});
        const json body = json::parse(asked.begin(), asked.end());
        const json served =
            items_of(by_codes ? backend.answer(download.path, body) : backend.served(download.path, body, mark));
        if (!served.is_array()) {
            missing << QString("%1: not compared, for the server does not download %2").arg(table, download.path);
            continue;
        }
        Served& of_table = tables.try_emplace({file, table}, Served{download.row, naming(download)}).first->second;
        of_table.rows.insert(of_table.rows.end(), served.begin(), served.end());
        // Beside the rows served, those that the server serves her now; and of the work orders, asked for by the codes
        // of what she holds, any that she held before, since nothing takes them off.
        const auto every_code = [&backend] {
            json every = json::object();
            for (const json& order : backend.rows("work_orders"))
                every["workorder_code"].push_back(order.value("workorder_code", json()));
            return every;
        };
        const json now = items_of(by_codes ? backend.answer(download.path, every_code())
                                           : backend.served(download.path, body, "9999-12-31"));
        if (now.is_array())
            of_table.now.insert(of_table.now.end(), now.begin(), now.end());
        if (download.mark != Mark::never && !by_codes) {
            // The device's mark is the newest change among the rows that it held when it stored its last page: of the
            // fleet's rows served then, all, but for those rightly gone; of those changed that day by her own sends or
            // the office, any, since each may have reached it before that page or after.
            Mark_Bounds& bounds = mark_bounds[table];
            bounds.answered |= !downloaded.isEmpty();
            bounds.low = std::max(bounds.low, QString(DAO::never_synchronised));
            for (const json& row : served)
                if (const json* named = member_of(row, *naming(download));
                    named && !rightly_gone.contains(text_of(*named)) && member_text(row, "changed_at") <= populated)
                    bounds.low = std::max(bounds.low, member_text(row, "changed_at"));
            bounds.high = std::max(bounds.high, bounds.low);
            for (const json* rows : {&served, &now})
                for (const json& row : rows->is_array() ? *rows : json::array())
                    bounds.high = std::max(bounds.high, member_text(row, "changed_at"));
        }
        of_table.when << (by_codes ? "now" : empty && downloaded.isEmpty() ? "the start of the day" : mark);
        // The work orders that a check of her reports brought are kept in another file too, each as the server has it.
        for (const Table_Entry& copy : Modules::all<Table_Entry>()) {
            if (!by_codes || &copy.row() != download.row || copy.file == file)
                continue;
            const Row_Field& code = *naming(download);
            const QSet<QString> codes =
                keys_held(copy.file, table, QString::fromUtf8(code.name.data(), code.name.size()));
            const json orders =
                items_of(backend.answer(download.path, {{"workorder_code", QStringList(codes.begin(), codes.end())}}));
            compared_tables.insert({copy.file, table});
            tables.try_emplace({copy.file, table}, Served{download.row, &code, orders, json::array(), {"now"}});
        }
    }
    for (const auto& [where, served] : tables)
        missing += compared(*served.row, *served.key, served.rows, where.first, served.when.join(" and "), rightly_gone,
                            served.now);
    if (!only.isEmpty())
        return missing;
    missing += percentages();
    missing += maximo_lists(backend);
    missing += marks();
    for (const auto& [file, table] : tables_on_the_device())
        if (!compared_tables.contains({file, table}) && !is_passed_over(file, table))
            missing << QString("%1: not compared, for nothing compares or names that table of %2").arg(table, file);
    return missing;
}

void take(Test_Backend& backend) {
    found = missing_rows(backend);
    // By now she has thrown her finished report away, and no download may bring it back.
    came_back = Operation_Round::the_report().has_value();
}

void look_at_the_report(Test_Backend& backend) {
    report_found.clear();
    for (const QString& missing : missing_rows(backend, "DO_OC_Report_"))
        report_found << "before she threw her report away, " + missing;
}

Losses judge(Test_Backend& backend) {
    Losses losses;
    losses.lost["downloads"] = std::exchange(found, {}) + std::exchange(report_found, {});
    // The successor's, once the device is his.
    if (const QString alias = DAO_User_Auth::alias(); !alias.isEmpty() && alias != Users::lucia.alias)
        for (const QString& missing : missing_rows(backend))
            losses.lost["downloads"] << "for " + alias + ", " + missing;
    if (std::exchange(came_back, false))
        losses.doubled["reports"] << "the lock-out report that she threw away, back on the device";
    return losses;
}

} // namespace Download_Verdict
