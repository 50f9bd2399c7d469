#include "journeys/main_road/contents.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "db/mapping/table_mapping.h"
#include "journeys/main_road/checklist_verdict.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/step_job_task.h"
#include "journeys/main_road/support_tasks.h"
#include "net/endpoints.h"
#include "platform/device.h"
#include "support/db/full_disk.h"

#include "modules/operations/printer/file_access.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>

#include <sqlite3.h>

using nlohmann::json;

namespace Contents {
namespace {

QString text(const json& row, const char* member) {
    if (!row.contains(member))
        return {};
    if (row[member].is_number())
        return QString::number(row[member].get<double>());
    return row[member].is_string() ? row[member].get<QString>() : QString();
}

std::vector<json> rows_where(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    std::vector<json> rows = backend.rows(table);
    std::erase_if(rows, [&](const json& row) { return text(row, member) != value; });
    return rows;
}

using Rows::escaped;

/// The body tells the value as text: escaped, and not also as markup.
bool tells(const QString& body, const QString& value) {
    const QString as_text = escaped(value);
    return body.contains(as_text) && (as_text == value || !body.contains(value));
}

/// The cell that follows the one of that caption, in a mail laid out as a table.
QString cell_after(const QString& body, const QString& caption) {
    const qsizetype at = body.indexOf(caption);
    if (at < 0)
        return {};
    const qsizetype start = body.indexOf("<td>", at + caption.size());
    const qsizetype end = body.indexOf("</td>", start);
    return start < 0 || end < 0 ? QString() : body.mid(start + 4, end - start - 4).trimmed();
}

} // namespace

Losses request_mail(Test_Backend& backend) {
    Losses losses;
    QStringList& lost = losses.lost["requests"];
    const Support_Tasks::Request& request = Support_Tasks::request;
    const std::vector<json> sent = rows_where(backend, "sat_requests", "title", request.title);
    if (sent.empty())
        return losses; // lost whole, which the request's own judge tells
    const QString uid = text(sent.front(), "report_uid");
    const QString number = text(sent.front(), "report_id");
    // As the server dated it, which only its answer to the request tells the device.
    const QString date =
        QDateTime::fromString(text(sent.front(), "date"), "yyyy-MM-dd HH:mm:ss.zzz").toString("dd/MM/yyyy HH:mm:ss");
    const json type = backend.row("sat_types", "type_uid", request.type_uid);
    QStringList recipients;
    for (const json& recipient : rows_where(backend, "sat_recipients", "type_uid", request.type_uid))
        if (text(recipient, "enabled") == "1")
            recipients << text(recipient, "email");
    for (const json& mail : rows_where(backend, "sat_mails", "report_uid", uid)) {
        const QString body = text(mail, "body");
        QStringList wrong;
        // What she chose on the form: no security risk, the machine stopped, high urgency.
        const std::pair<const char*, QString> cells[] = {
            {"Título:", escaped(request.title)},
            {"Descripción del SAT:", escaped(request.description)},
            {"Riesgo de Seguridad:", "NO"},
            {"Máquina Parada:", "SI"},
            {"Urgencia:", "ALTA"},
            {"Fecha:", date},
        };
        for (const auto& [caption, value] : cells)
            if (cell_after(body, caption) != value)
                wrong << QString(caption) + ' ' + cell_after(body, caption).left(80);
        if (!tells(body, request.type_name))
            wrong << "its type";
        if (!body.contains("SAT-ID" + number) || !body.contains("report_uid=" + uid))
            wrong << "its number or link";
        if (text(mail, "subject") != "Solicitud Abierta -" + text(type, "type_acronym") + "-SAT-ID" + number)
            wrong << "the subject " + text(mail, "subject");
        QStringList to;
        for (const json& address : mail.value("to", json::array()))
            to << (address.is_string() ? address.get<QString>() : QString());
        if (to != recipients)
            wrong << "its recipients " + to.join(',');
        if (text(mail, "sender_uid") != Users::lucia.alias || text(mail, "type_uid") != request.type_uid)
            wrong << "its sender or type";
        if (text(mail, "from") != App_Config::email() || text(mail, "sender") != App_Config::sender() ||
            !mail.value("email_uid", json()).is_null())
            wrong << "its sender's address, name or mail number";
        if (!wrong.isEmpty())
            lost << "in the mail of the request: " + wrong.join(" | ");
    }
    return losses;
}

Losses equipment_mails(Test_Backend& backend) {
    Losses losses;
    QStringList& lost = losses.lost["reports"];
    // Her report as the server keeps it, when it has it once at least.
    const std::vector<json> reports =
        rows_where(backend, "oc_reports", "report_header_explanation", Operation_Round::explanation);
    if (reports.empty())
        return losses;
    const json& report = reports.front();
    const QString number = text(report, "report_header_id");
    const json machine = backend.row("machines", "machine_uid", text(report, "machine_uid"));
    const json farm = backend.row("deployments", "deployment_uid", text(report, "deployment_uid"));
    const json person = backend.row("persons", "personid", Users::lucia.personid);
    const QString her_name = text(person, "lastname") + ", " + text(person, "firstname");
    QStringList results_files;
    for (const json& check :
         rows_where(backend, "oc_ppe_checks", "report_header_uid", text(report, "report_header_uid")))
        results_files << "ResultsFromTensor_" + text(check, "kel_ds_verification_uid") + ".txt";

    for (const bool results : {true, false}) {
        const QString subject = results ? "KEL: Resultado validación EPIs - OPC " + number
                                        : "KEL: Validación EPIs NO encontradas – OPC " + number;
        const QString name = results ? "the mail of the results" : "the mail of the missing equipment";
        for (const json& mail : rows_where(backend, "oc_ppe_mails", "email_subject", subject)) {
            const QString body = text(mail, "email_body");
            QStringList wrong;
            if (!tells(body, text(machine, "machine_txt")))
                wrong << "the turbine";
            if (!tells(body, text(farm, "deployment_txt")))
                wrong << "the farm";
            if (!results && (!tells(body, her_name) || !body.contains('(' + Users::lucia.personid + ')')))
                wrong << "her name";
            // The photo in each, and the detector's results in the first, each once.
            int photos = 0;
            int logs = 0;
            const json files = mail.value("files", json::array());
            for (const json& file : files) {
                if (!QImage::fromData(QByteArray::fromBase64(text(file, "data").toLatin1())).isNull())
                    ++photos;
                else if (results_files.contains(text(file, "name")))
                    ++logs;
                else
                    wrong << "a file " + text(file, "name").left(80);
            }
            if (photos != 1)
                wrong << QString("%1 photos").arg(photos);
            if (logs != (results ? 1 : 0))
                wrong << QString("%1 files of the detector's results").arg(logs);
            if (!wrong.isEmpty())
                lost << "in " + name + ": " + wrong.join(" | ");
        }
    }
    return losses;
}

Losses job_fields(Test_Backend& backend) {
    Losses losses;
    std::vector<json> tickets = backend.rows("pending_jobs");
    std::erase_if(tickets,
                  [](const json& job) { return !job.contains("_created_from") || Step_Job_Task::is_its_ticket(job); });
    if (tickets.empty())
        return losses;
    const json& job = tickets.front();
    // What the classification that the question proposes gives the job, and where her checklist is.
    const QString proposed = text(
        backend.row("checklist_classifications", "question_row_uid", "question of " + Job_Task::row), "classification");
    const json task = backend.row("classification", "clasificacion", proposed);
    const json checklist = backend.row("checklists", "answer_header_uid", Demo::safety.uid);
    const std::pair<const char*, QString> fields[] = {
        {"description", Job_Task::description},
        {"description_longdescription", Job_Task::details},
        {"classstructureid", proposed},
        {"reportedpriority", text(task, "priority")},
        {"duration", text(task, "duration")},
        {"seguridad", text(task, "seguridad")},
        {"obligatoriedad", 'O' + text(task, "obligatorio")},
        {"reqmat", "1"},
        {"siteid", text(checklist, "siteid")},
        {"location", text(checklist, "location")},
        {"origrecordid", text(checklist, "workorder_code")},
        {"otactual", text(checklist, "workorder_code")},
        {"reportedby", Users::lucia.personid},
        {"intcreateby", Users::lucia.personid},
    };
    QStringList wrong;
    for (const auto& [member, value] : fields)
        if (text(job, member) != value || value.isEmpty())
            wrong << QString(member) + '=' + text(job, member).left(80);
    if (!wrong.isEmpty())
        losses.lost["jobs"] << "in the job: " + wrong.join(" | ");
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
