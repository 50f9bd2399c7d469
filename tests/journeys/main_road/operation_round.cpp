#include "journeys/main_road/operation_round.h"

#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/operation_work.h"
#include "support/journey/capture.h"

#include <QBuffer>
#include <QImage>

using nlohmann::json;

namespace Operation_Round {
namespace {

const QString technician = "Ferrer, Lucía (LFERRER)";
const QString known_work_order = "0004200001";
const QString supervisor = "Navarro, Elena (ENAVARRO)";

/// The one that asks for the check of the protective equipment: the lock-out of medium voltage.
DO_OC_Template_Header lock_out_template() {
    const auto templates = operations_db().Table<DO_OC_Template_Header>().Where("epi_validation = 1").ToList();
    if (templates.size() != 1)
        throw std::logic_error("The device should hold one template of a lock-out that checks the equipment");
    return templates.front();
}

/// She works on the turbine of the lock-out that she has under way there, whose work orders Maximo knows.
DO_OC_Report_Header report_under_way() {
    for (const DO_OC_Report_Header& report : DAO_OC_Report_Header::Select_Report_Headers())
        if (report.in_progress() && report.report_header_explanation != explanation)
            return report;
    throw std::logic_error("The device should hold the lock-out under way on the server");
}

/// As the device keeps it: a short number with the leading zeros that Maximo writes.
QString as_stored(const QString& code) {
    return code.size() < 10 ? code.rightJustified(10, '0') : code;
}

QByteArray jpeg_in_base64(QSize size) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    Samples::photo(size).save(&file, "JPEG");
    return file.data().toBase64();
}

Report_Rows steps_of_the_report() {
    const auto report = the_report();
    return report ? DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report->report_header_uid)
                  : Report_Rows();
}

std::optional<DO_OC_Report_Row> stored_step(size_t index) {
    const Report_Rows rows = steps_of_the_report();
    if (rows.size() != steps.size())
        return std::nullopt;
    return rows[index];
}

Safety_Round::Task create() {
    const auto perform = [](Journey&) {
        const DO_OC_Report_Header under_way = report_under_way();
        Operation_Work::create({.template_header_uid = lock_out_template().template_header_uid,
                                .deployment_uid = under_way.deployment_uid,
                                .machine_uid = under_way.machine_uid,
                                .workorder_code = workorder_code,
                                .explanation = explanation,
                                .technician = technician,
                                .supervisor = supervisor});
    };
    return {"open the lock-out report", perform, [] { return the_report().has_value(); }};
}

/// The detector finds all of her equipment but her helmet, and she says why.
Safety_Round::Task check_equipment() {
    const auto perform = [](Journey&) {
        const auto report = the_report();
        if (!report)
            throw std::logic_error("The check needs its report");
        std::vector<VDO_OC_Epi> items = DAO_OC_EPI::Select_VDO_Epi_Tool_By_Header_Uid(report->template_header_uid);
        QStringList results;
        for (VDO_OC_Epi& item : items) {
            if (!item.detectable)
                continue;
            item.detection_Status = item.epi_code == missing_item ? 2 : 1;
            if (item.detection_Status == 1)
                results += item.tag_digital_hub + " 0.91";
        }
        Operation_Work::record_ppe_check(report->report_header_uid, {.items = items,
                                                                     .photo = jpeg_in_base64(equipment_photo),
                                                                     .detector_results = results,
                                                                     .justification_type = justification_type,
                                                                     .justification = justification});
    };
    const auto is_stored = [] {
        const auto report = the_report();
        return report && operations_db()
                             .Table<DO_DS_Verification>()
                             .Where("report_header_uid = ?", report->report_header_uid)
                             .FirstOrDefault()
                             .has_value();
    };
    return {"check the protective equipment", perform, is_stored};
}

Safety_Round::Task keep(size_t index) {
    const auto perform = [index](Journey&) {
        const auto row = stored_step(index);
        if (!row)
            throw std::logic_error("The report should have a step for each of the round's");
        const Step& step = steps[index];
        const bool wants_image = row->template_row_photo_option || row->signature;
        if (step.image.has_value() != wants_image)
            throw std::logic_error("The template asks otherwise of \"" + row->report_row_description.toStdString() +
                                   '"');
        Operation_Work::store_step(row->report_row_uid, {.done = step.done,
                                                         .comment = step.done ? QString() : not_done_comment,
                                                         .image = step.image ? jpeg_in_base64(*step.image) : ""});
    };
    const auto is_stored = [index] {
        const auto row = stored_step(index);
        const Step& step = steps[index];
        return row && row->completed && row->report_row_accomplished == step.done &&
               (step.done || row->report_row_comment == not_done_comment) &&
               row->photo_uid.isEmpty() != step.image.has_value();
    };
    return {steps[index].name, perform, is_stored};
}

Safety_Round::Task finish() {
    const auto perform = [](Journey&) {
        if (const auto report = the_report())
            Operation_Work::finish(report->report_header_uid);
    };
    return {"finish the lock-out report", perform, [] {
                const auto report = the_report();
                return report && report->finished();
            }};
}

QString text(const json& row, const char* member) {
    return row.contains(member) && row[member].is_string() ? row[member].get<QString>() : QString();
}

bool flag(const json& row, const char* member) {
    return row.contains(member) && row[member].is_boolean() && row[member].get<bool>();
}

/// The device writes some numbers as text.
int number(const json& row, const char* member) {
    if (!row.contains(member))
        return -1;
    return row[member].is_number() ? row[member].get<int>() : text(row, member).toInt();
}

std::vector<json> where(Test_Backend& backend, const QString& table, const char* member, const QStringList& values) {
    std::vector<json> rows;
    for (const json& row : backend.rows(table))
        if (values.contains(text(row, member)))
            rows.push_back(row);
    return rows;
}

QSize picture_size(Test_Backend& backend, const QString& uid) try {
    return QImage::fromData(backend.file(uid)).size();
} catch (const std::runtime_error&) {
    return {};
}

/// Of the steps of her report on the server, in the order of their phases, then their own.
std::vector<json> steps_on_server(Test_Backend& backend, const std::vector<json>& groups) {
    QStringList uids;
    std::map<QString, int> order_of_group;
    for (const json& group : groups) {
        uids += text(group, "report_group_uid");
        order_of_group[uids.last()] = number(group, "report_group_order");
    }
    std::vector<json> rows = where(backend, "oc_report_rows", "report_group_uid", uids);
    std::ranges::sort(rows, std::less{}, [&](const json& row) {
        return std::pair{order_of_group[text(row, "report_group_uid")], number(row, "report_row_order")};
    });
    return rows;
}

QStringList lost_steps(Test_Backend& backend, const std::vector<json>& rows) {
    QStringList lost;
    const std::vector<json> records = where(backend, "oc_report_photos", "report_row_uid", [&] {
        QStringList uids;
        for (const json& row : rows)
            uids += text(row, "report_row_uid");
        return uids;
    }());
    EXPECT_LE(records.size(), std::ranges::count_if(steps, [](const Step& step) { return step.image.has_value(); }))
        << "an image is there twice";
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (index >= rows.size()) {
            lost << "the step \"" + step.name + '"';
            continue;
        }
        const json& row = rows[index];
        const QString template_step =
            text(backend.row("oc_template_rows", "template_row_uid", text(row, "template_row_uid")),
                 "template_row_description");
        if (!flag(row, "completed") || flag(row, "report_row_accomplished") != step.done ||
            text(row, "report_row_comment") != (step.done ? QString() : not_done_comment) ||
            text(row, "report_row_description") != template_step)
            lost << "the step \"" + step.name + '"';
        if (!step.image)
            continue;
        const QString image = text(row, "photo_uid");
        const auto is_its_record = [&](const json& record) {
            return text(record, "binary_uid") == image && text(record, "report_row_uid") == text(row, "report_row_uid");
        };
        if (image.isEmpty() || picture_size(backend, image) != *step.image ||
            std::ranges::none_of(records, is_its_record))
            lost << "the image of \"" + step.name + '"';
    }
    return lost;
}

/// As a mail's HTML must carry a text.
QString escaped(const QString& text) {
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += "&amp;"; break;
        case u'<': out += "&lt;"; break;
        case u'>': out += "&gt;"; break;
        case u'"': out += "&quot;"; break;
        case u'\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

/// Of the template's items, those that the detector looks for.
std::vector<json> detectable_items(Test_Backend& backend, const QString& template_uid) {
    std::vector<json> items;
    for (const json& link : where(backend, "oc_template_epis", "template_header_uid", {template_uid}))
        if (const json item = backend.row("oc_epis", "epi_uid", text(link, "epi_uid")); flag(item, "detectable"))
            items.push_back(item);
    return items;
}

QStringList lost_check(Test_Backend& backend, const json& report, const json& check) {
    QStringList lost;
    if (text(check, "verification_result") != "KO" || text(check, "justification_type") != justification_type ||
        text(check, "justification") != justification ||
        number(check, "report_header_id") != number(report, "report_header_id"))
        lost << "the check of the equipment";

    const QString photo = text(check, "epi_validation_photo_uid");
    if (photo.isEmpty() || picture_size(backend, photo) != equipment_photo ||
        where(backend, "oc_ppe_photos", "binary_uid", {photo}).empty())
        lost << "the photo of the equipment";

    const std::vector<json> results =
        where(backend, "oc_ppe_items", "kel_ds_verification_uid", {text(check, "kel_ds_verification_uid")});
    for (const json& item : detectable_items(backend, text(report, "template_header_uid"))) {
        const QString expected = text(item, "epi_code") == missing_item ? "KO" : "OK";
        const auto is_its_result = [&](const json& result) {
            return text(result, "epi_uid") == text(item, "epi_uid") &&
                   text(result, "verification_epi_result") == expected;
        };
        if (std::ranges::count_if(results, is_its_result) != 1)
            lost << "the check of " + text(item, "epi_code");
    }
    return lost;
}

/// What each mail must say, escaped: as the server keeps the report, and as she typed it.
QStringList told_in_every_mail(Test_Backend& backend, const json& report) {
    return {text(backend.row("oc_templates", "template_header_uid", text(report, "template_header_uid")),
                 "template_header_name"),
            as_stored(workorder_code)};
}

/// The outcome of the check of the work order. One that could not be made for want of Maximo is told as incorrect,
/// though a later one may confirm it.
bool tells_the_outcome(const QString& body, const json& report) {
    const QString code = escaped(as_stored(workorder_code));
    return body.contains(code + " (Incorrecta)") ||
           (number(report, "wo_validated") == 1 && body.contains(code + " (Correcta)"));
}

QStringList told_in_the_justification(Test_Backend& backend, const json& report) {
    QStringList told{technician, supervisor, justification_type, justification};
    for (const json& item : detectable_items(backend, text(report, "template_header_uid")))
        if (text(item, "epi_code") == missing_item)
            told << text(item, "epi_description");
    return told;
}

/// The mail's recipients: those who follow the detector, or those in charge of the turbine.
QStringList addressed_to(Test_Backend& backend, const json& report, bool results) {
    QStringList addresses;
    if (results) {
        for (const json& recipient : backend.rows("oc_mail_recipients"))
            if (flag(recipient, "enabled") && !text(recipient, "Ds_output_mail").trimmed().isEmpty())
                addresses << text(recipient, "Ds_output_mail").trimmed();
        return addresses;
    }
    const json machine = backend.row("machines", "machine_uid", text(report, "machine_uid"));
    for (const json& in_charge : backend.rows("ds_email"))
        if (text(in_charge, "location") == text(machine, "_location") &&
            text(in_charge, "siteid") == text(machine, "_siteid"))
            for (const char* member : {"jbmail", "jpmail", "staffmail", "staff2mail", "staff3mail"})
                if (!text(in_charge, member).isEmpty())
                    addresses << text(in_charge, member);
    return addresses;
}

/// Whether a mail that the server applied, and whose answer was lost, had that subject.
bool answer_lost_of(Test_Backend& backend, const QString& subject) {
    const QString path = answer_lost_at.section(' ', 0, 0);
    const int nth = answer_lost_at.section(' ', 1, 1).toInt();
    const std::vector<Received_Request> sent = backend.requests(path);
    if (path != "common/mail/send/mail_ds" || nth < 1 || nth > int(sent.size()))
        return false;
    const json body = sent[nth - 1].json();
    return text(body, "email_subject") == subject;
}

QStringList lost_mails(Test_Backend& backend, const json& report) {
    QStringList lost;
    const QString number_text = QString::number(number(report, "report_header_id"));
    for (const bool results : {true, false}) {
        const QString subject = results ? "KEL: Resultado validación EPIs - OPC " + number_text
                                        : "KEL: Validación EPIs NO encontradas – OPC " + number_text;
        const QString name = results ? "the mail of the results" : "the mail of the missing equipment";
        const std::vector<json> copies = where(backend, "oc_ppe_mails", "email_subject", {subject});
        EXPECT_LE(copies.size(), answer_lost_of(backend, subject) ? 2U : 1U) << name.toStdString() << " came twice";
        if (copies.empty()) {
            lost << name;
            continue;
        }
        QStringList told = told_in_every_mail(backend, report);
        if (!results)
            told += told_in_the_justification(backend, report);
        const QStringList recipients = addressed_to(backend, report, results);
        for (const json& mail : copies) {
            const QString body = text(mail, "email_body");
            const QString senders = text(mail, "email_senders");
            const bool says_all = std::ranges::all_of(told, [&](const QString& value) {
                return body.contains(escaped(value)) && (escaped(value) == value || !body.contains(value));
            });
            const bool reaches_all = !recipients.isEmpty() && std::ranges::all_of(recipients, [&](const QString& to) {
                return senders.contains(to);
            });
            const bool has_photo =
                mail.contains("files") && std::ranges::any_of(mail["files"], [&](const json& file) {
                    return QImage::fromData(QByteArray::fromBase64(text(file, "data").toLatin1())).size() ==
                           equipment_photo;
                });
            if (!says_all || !tells_the_outcome(body, report) || !reaches_all || !has_photo || body.contains("****"))
                lost << name;
        }
    }
    return lost;
}

} // namespace

const std::vector<Safety_Round::Task>& tasks() {
    static const std::vector<Safety_Round::Task> all = [] {
        std::vector<Safety_Round::Task> listed{create(), check_equipment()};
        for (size_t index = 0; index < steps.size(); ++index)
            listed.push_back(keep(index));
        listed.push_back(finish());
        return listed;
    }();
    return all;
}

std::optional<DO_OC_Report_Header> the_report() {
    for (DO_OC_Report_Header& report : DAO_OC_Report_Header::Select_Report_Headers())
        if (report.report_header_explanation == explanation)
            return std::move(report);
    return std::nullopt;
}

bool needs_finishing_again() {
    const auto report = the_report();
    return report && report->in_progress() && report->wo_validated != DO_OC_Report_Header::invalid &&
           std::ranges::all_of(steps_of_the_report(), &DO_OC_Report_Row::completed);
}

void finish_again() {
    Operation_Work::finish(the_report()->report_header_uid);
}

QStringList lost_on_server(Test_Backend& backend) {
    const json* report = nullptr;
    const json reports = backend.rows("oc_reports");
    for (const json& row : reports)
        if (text(row, "report_header_explanation") == explanation)
            report = &row;
    if (!report)
        return {"the lock-out report"};

    QStringList lost;
    const QString uid = text(*report, "report_header_uid");
    const json chosen = backend.row("oc_templates", "template_header_uid", text(*report, "template_header_uid"));
    // A work order that Maximo refuses sends the report back to be mended.
    const bool refused = as_stored(workorder_code) != known_work_order;
    const QString status = refused ? Shared::Report_Status_Commissioning : Shared::Report_Status_Finished_No_OK;
    if (text(*report, "report_status_uid") != status || number(*report, "wo_validated") != (refused ? 0 : 1) ||
        text(*report, "workorder_code") != as_stored(workorder_code) ||
        text(*report, "report_header_name") != text(chosen, "template_header_name") ||
        !flag(chosen, "epi_validation") || !flag(*report, "has_epi_validation") ||
        number(*report, "report_header_id") <= 0 || text(*report, "user_uid") != "lferrer" ||
        text(*report, "technician") != technician || text(*report, "supervisor") != supervisor)
        lost << "the lock-out report's header";

    std::vector<json> groups = where(backend, "oc_report_groups", "report_header_uid", {uid});
    if (groups.size() != 2)
        lost << "the lock-out report's phases";
    lost += lost_steps(backend, steps_on_server(backend, groups));

    const std::vector<json> checks = where(backend, "oc_ppe_checks", "report_header_uid", {uid});
    EXPECT_LE(checks.size(), 1U) << "the check of the equipment is there twice";
    if (checks.empty())
        lost << "the check of the equipment";
    else
        lost += lost_check(backend, *report, checks.front());
    return lost + lost_mails(backend, *report);
}

} // namespace Operation_Round
