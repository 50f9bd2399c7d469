#include "journeys/main_road/contents.h"

#include "core/shared.h"
#include "db/mapping/table_mapping.h"
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/support_tasks.h"
#include "net/endpoints.h"
#include "platform/device.h"
#include "support/db/full_disk.h"

#include "modules/operations/printer/file_access.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPdfDocument>

#include <sqlite3.h>

using nlohmann::json;

namespace Contents {

using Record_Check::text;
using Record_Check::where;

Losses request_mail(Test_Backend& backend) {
    Losses losses;
    const std::vector<json> sent = where(backend, "sat_requests", "title", Support_Tasks::request.title);
    if (sent.empty())
        return losses; // lost whole, which the request's own judge tells
    // Each of her mails as the stand-in keeps it, expected as the journal's judge expects the body that the device
    // sent: one for another request, or for none, is told by its `report_uid`.
    const Record_Check::Shape mail = Desk_Answers::mail_shape(backend);
    for (const json& stored : where(backend, "sat_mails", "sender_uid", Users::lucia.alias))
        losses.lost["requests"] +=
            Record_Check::differences("the mail of the request", mail.expected, stored,
                                      {{"_id", "the stand-in's own number for a row of a table without a key"},
                                       {"_sent_at", "the stand-in's own note of its arrival, by its own clock"}});
    return losses;
}

Losses equipment_mails(Test_Backend& backend) {
    Losses losses;
    // Her report as the server keeps it, when it has it once at least.
    const std::vector<json> reports =
        where(backend, "oc_reports", "report_header_explanation", Operation_Round::explanation);
    if (reports.empty())
        return losses;
    const json& report = reports.front();
    const json person = backend.row("persons", "personid", Users::lucia.personid);
    const QStringList told{
        text(backend.row("machines", "machine_uid", text(report, "machine_uid")), "machine_txt"),
        text(backend.row("deployments", "deployment_uid", text(report, "deployment_uid")), "deployment_txt"),
        text(person, "lastname") + ", " + text(person, "firstname")};
    // What each mail tells is compared with her check (`whole_records.cpp`): here, that a text that HTML must escape
    // is not told as markup beside its escaped form.
    for (const json& mail : backend.rows("oc_ppe_mails"))
        for (const QString& value : told)
            if (text(mail, "email_subject").endsWith("OPC " + text(report, "report_header_id")) &&
                Rows::escaped(value) != value && text(mail, "email_body").contains(value))
                losses.lost["reports"] << "in the mail " + text(mail, "email_subject") + ": " + value.left(80) +
                                              ", told as markup";
    return losses;
}

Losses sends(Test_Backend& backend) {
    Losses losses;
    struct Kept_Once {
        const char* path;
        const char* key;
        QString kind;
        QString what;
    };
    const Kept_Once kept_once[] = {
        {Server_Config::SN_Incident, "incident_id", "incidents", "the incident"},
        {Server_Config::SN_Attachment, "attachment_id", "incidents", "the file of the incident"},
        {Server_Config::Create_SAT, "report_uid", "requests", "the request"},
        {Server_Config::SAT_Create_Document, "document_uid", "requests", "the photo of the request"},
    };
    // Their senders send each again at every pass while the disk refuses to record its answer; the server applies
    // it once.
    if (Full_Disk::writes_refused() > 0)
        return losses;
    for (const Kept_Once& kept : kept_once) {
        // By key: the sends that the server applied, and those of them whose answers the application never had.
        std::map<QString, std::pair<int, int>> sent;
        for (const Received_Request& request : backend.requests(kept.path)) {
            if (!request.applied)
                continue;
            const json body = json::parse(request.body.begin(), request.body.end(), nullptr, false);
            auto& [times, answers_lost] = sent[body.is_object() ? text(body, kept.key) : QString()];
            ++times;
            answers_lost += request.answer_lost;
        }
        for (const auto& [key, counts] : sent)
            if (counts.first > 1 + counts.second + answers_unheard_per_row)
                losses.doubled[kept.kind] << QString("%1, sent %2 times with %3 answers lost")
                                                 .arg(kept.what)
                                                 .arg(counts.first)
                                                 .arg(counts.second);
    }
    return losses;
}

QByteArray label_printed() {
    for (const QString& candidate : File_Access::SDPath_Candidates()) {
        if (!QFileInfo(candidate).isDir())
            continue;
        QFile page(QDir(candidate).filePath("EtiquetaResized.pdf"));
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }
    return {};
}

Losses label_texts(const PDF_Print& expected, const QByteArray& pdf) {
    Losses losses;
    QStringList& lost = losses.lost["reports"];
    QBuffer bytes;
    bytes.setData(pdf);
    bytes.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&bytes);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() != 1) {
        lost << QString("the page of the label, in %1 pages").arg(document.pageCount());
        return losses;
    }
    // Lines are broken where the box ends, and what the printer cannot show is left out. Pictographs are drawn from
    // whatever font has them, and read back as that font names them: only the words are compared.
    const auto simplified = [](const QString& text) {
        QString words;
        for (const char32_t c : text.toUcs4())
            if (QChar::isLetterOrNumber(c) || QChar::isPunct(c) || (QChar::isSymbol(c) && c < 0x2000))
                words += QString::fromUcs4(&c, 1);
        return words;
    };
    const std::pair<const char*, QString> texts[] = {
        {"her name", expected.Agent_Name},
        {"the farm and turbine", expected.Wind_Farm_And_Machine},
        {"the operation and its phase", expected.Header_Name_And_Status},
        {"the step", expected.Step_Index_And_Header_Description},
        {"the moment of the print", expected.Print_Date},
    };
    // A box holds two lines of its text, and leaves out the rest of a longer one.
    constexpr int held = 30;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QString on_page = simplified(document.getAllText(page).text());
        for (const auto& [what, text] : texts)
            if (!on_page.contains(simplified(text).left(held)))
                lost << QString("on the label, %1: %2").arg(what, text.left(80));
    }
    return losses;
}

namespace {

/// What she typed that day, but for the job that she raised.
QStringList typed_by_her() {
    QStringList typed{Safety_Round::signer,
                      Operation_Round::explanation,
                      Operation_Round::not_done_comment,
                      Operation_Round::justification,
                      Support_Tasks::request.title,
                      Support_Tasks::request.description,
                      Support_Tasks::request.technician,
                      Support_Tasks::request.phone,
                      Support_Tasks::request.document_name + ".jpg",
                      Support_Tasks::incident.summary,
                      Support_Tasks::incident.description,
                      Support_Tasks::incident.phone,
                      Support_Tasks::incident.file_name + ".txt",
                      Conflict_Task::note};
    for (const Safety_Round::Answer& answer : Safety_Round::answers)
        typed << answer.comment;
    for (const Safety_Round::Photo& photo : Safety_Round::photos)
        typed << photo.name + ".jpg";
    typed.removeAll(QString());
    return typed;
}

/// Rows of every table of the database file, read apart from the application's own connections.
struct Read_Only {
    explicit Read_Only(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            close();
    }
    ~Read_Only() { close(); }
    void close() {
        sqlite3_close_v2(db);
        db = nullptr;
    }
    Q_DISABLE_COPY_MOVE(Read_Only)

    /// The first column of each row of the query, as text.
    QStringList column(const QString& query, const QStringList& arguments = {}) const {
        QStringList values;
        sqlite3_stmt* statement = nullptr;
        if (!db || sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return values;
        std::vector<QByteArray> bound;
        for (const QString& argument : arguments)
            bound.push_back(argument.toUtf8());
        for (size_t at = 0; at < bound.size(); ++at)
            sqlite3_bind_text(statement, int(at + 1), bound[at].constData(), int(bound[at].size()), SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return values;
    }

    sqlite3* db = nullptr;
};

} // namespace

QStringList hers_on_the_device() {
    QStringList found;
    // Her alias is her person's code, but for the case.
    const QStringList her_names{Users::lucia.alias, Users::lucia.upn};
    const QStringList typed = typed_by_her();
    QDirIterator files(device().folders().data, {"*.db"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // What Maximo serves whoever works on the site, her jobs and her name among her colleagues' included.
        if (QFileInfo(path).fileName() == Shared::READ_DB_NAME)
            continue;
        const Read_Only db(path);
        for (const QString& table : db.column("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            // The links of the job that she raised to the checklist's row, which stay with the job.
            if (table == "DO_Row_Pending_Job")
                continue;
            for (const QString& column : db.column("SELECT name FROM pragma_table_info(?)", {table})) {
                const QString from = " FROM " + quoted_name(table) + " WHERE ";
                const QString value = "CAST(" + quoted_name(column) + " AS TEXT)";
                const QString where = QFileInfo(path).fileName() + ' ' + table + '.' + column + ": ";
                for (const QString& name : her_names)
                    if (!db.column("SELECT 1" + from + value + " = ? COLLATE NOCASE LIMIT 1", {name}).isEmpty())
                        found << where + name;
                for (const QString& text : typed)
                    if (!db.column("SELECT 1" + from + "instr(" + value + ", ?) > 0 LIMIT 1", {text}).isEmpty())
                        found << where + text.left(80);
            }
        }
    }
    return found;
}

} // namespace Contents
