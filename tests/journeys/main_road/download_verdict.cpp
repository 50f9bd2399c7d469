#include "journeys/main_road/download_verdict.h"

#include "core/app_config.h"
#include "core/json/value.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "db/dao.h"
#include "db/mapping/row_view.h"
#include "db/system/system_rows.h"
#include "db/table_entry.h"
#include "journeys/main_road/operation_round.h"
#include "modules/checklists/download/checklist_requests.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/documents/download/data_sync_repository.h"
#include "modules/operations/download/data_sync_oc.h"
#include "modules/operations/rows/template_rows.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "net/endpoints.h"
#include "net/queue/web_request.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "sync/download/data_sync.h"
#include "sync/download/sync_manager.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

using nlohmann::json;

namespace Download_Verdict {
namespace {

/// The tables on the device that are not compared, and why. Any other that is not compared is named as lost, so that a
/// table added later, downloaded or made on the device, is compared or given its reason here.
const std::map<QString, QString> passed_over{
    {"DO_Tflite_Model", "the detector's files are kept outside the databases"},
    {"Do_Tflite_Labels", "the detector's files are kept outside the databases"},
    {"DO_Tflite_Scores", "the detector's files are kept outside the databases"},
    {"DO_OT", "Maximo's work orders of the stored checklists, asked for by their codes, keep no change mark"},
    {"DO_KEL_Last_Sync_Dates", "the downloads' own change marks, from which each comparison here takes its rows"},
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
    {"DO_CLD_Answer_Header.Percentage", "the device's own count of the answers that it holds, which the server keeps "
                                        "with the checklist's counters"},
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

/// The tables that this reading has compared, or found that it cannot: any other on the device must be named in
/// `passed_over`.
QSet<QString> compared_tables;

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

/// The member of that name, in whatever case the server writes it.
QString member_text(const json& row, const char* member) {
    if (!row.is_object())
        return {};
    for (const auto& [name, value] : row.items())
        if (QString::fromStdString(name).compare(QString::fromUtf8(member), Qt::CaseInsensitive) == 0)
            return text_of(value);
    return {};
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

/// "TABLE: N of the M rows served up to WHEN are missing: KEY, ...", and the columns that hold otherwise than served,
/// of the rows that the server serves for a table of `file`, but for those rightly gone.
QStringList compared(const Row_Description& description, const Row_Field& key, const json& served_as_is,
                     const QString& file, const QString& when, const QSet<QString>& rightly_gone) {
    const QString table = table_name(description);
    const QString key_name = QString::fromUtf8(key.name.data(), key.name.size());
    const QSet<QString> held = keys_held(file, table, key_name);
    // A key that the device makes from the row's members, made from those served.
    json served = served_as_is;
    if (key.computed()) {
        const auto made = made_keys.find(table);
        if (made == made_keys.end())
            return {QString("%1: not compared, for the device makes its key").arg(table)};
        for (json& row : served)
            row[key_name.toStdString()] = made->second(row);
    }
    QStringList lacking;
    json kept = json::array();
    for (const json& row : served) {
        const json* named = member_of(row, key);
        const bool is_rightly_gone = named && rightly_gone.contains(text_of(*named));
        if (named && !is_rightly_gone && !held.contains(text_of(*named)))
            lacking << text_of(*named);
        if (!is_rightly_gone)
            kept.push_back(row);
    }
    QStringList missing;
    if (!lacking.isEmpty())
        missing << QString("%1: %2 of the %3 rows served up to %4 are missing: %5")
                       .arg(table)
                       .arg(lacking.size())
                       .arg(served.size())
                       .arg(when, lacking.mid(0, 10).join(", "));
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

    /// The keys of the rows served for that table that belong to those jobs.
    QSet<QString> of(const QString& table, const json& served) const {
        QSet<QString> keys;
        for (const json& row : served) {
            if (table == "DO_Pending" && tickets.contains(member_text(row, "ticketid")))
                keys << member_text(row, "ticketid");
            if (table == "DO_Pending_Materials" && tickets.contains(member_text(row, "ticketid")))
                keys << member_text(row, "srmaterialid");
            if (table == "DO_Attach_Document" && owners.contains(member_text(row, "ownerid")))
                keys << made_keys.at(table)(row);
        }
        return keys;
    }
};

/// What the server answers at that path for the body of a request of the device, from its first row and on one page.
json answered(Test_Backend& backend, const WebRequest& request) {
    json body = json::parse(request.JSON.begin(), request.JSON.end(), nullptr, false);
    if (!body.is_object())
        body = json::object();
    // From the first row stamp, or up to the end of time, on one page.
    if (body.contains("date"))
        body["date"] = "0";
    if (body.contains("date_end"))
        body["date_end"] = "31/12/9999 23:59:59";
    if (body.contains("page"))
        body["page"] = "1";
    if (body.contains("pagesize"))
        body["pagesize"] = "1000000";
    const json answer = backend.answer(QUrl(request.URL).path().mid(1), body);
    return answer.is_object() && answer.contains("items") ? answer["items"] : answer;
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
            jobs = answered(backend, *list.request);
    const Jobs_Left_Out left_out(backend, jobs);
    QStringList missing;
    for (const List& list : lists) {
        const QString table = table_name(*list.row);
        if (passed_over.contains(table) || compared_tables.contains(table))
            continue;
        compared_tables.insert(table);
        if (!list.row->key()) {
            missing << QString("%1: not compared, for nothing names its rows").arg(table);
            continue;
        }
        const json served = answered(backend, *list.request);
        if (!served.is_array()) {
            missing << QString("%1: not compared, for the server does not list %2").arg(table, list.request->URL);
            continue;
        }
        missing += compared(*list.row, *list.row->key(), served, list.file, "now", left_out.of(table, served));
    }
    return missing;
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
    compared_tables.clear();
    std::set<std::pair<QString, QString>> judged;
    for (const Table_Download& download : all_downloads()) {
        const QString table = table_name(*download.row);
        if (passed_over.contains(table) || !judged.insert({table, download.path}).second)
            continue;
        compared_tables.insert(table);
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
        missing += compared(*download.row, key, served, file,
                            empty && downloaded.isEmpty() ? "the start of the day" : mark, rightly_gone);
    }
    missing += maximo_lists(backend);
    for (const auto& [file, table] : tables_on_the_device())
        if (!compared_tables.contains(table) && !passed_over.contains(table))
            missing << QString("%1: not compared, for nothing compares or names that table of %2").arg(table, file);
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
