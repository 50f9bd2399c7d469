#include "journeys/main_road/operation_round.h"

#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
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

} // namespace

const std::vector<Safety_Round::Task>& tasks() {
    static const std::vector<Safety_Round::Task> all = [] {
        std::vector<Safety_Round::Task> listed{create()};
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
        !flag(chosen, "epi_validation") || text(*report, "user_uid") != "lferrer" ||
        text(*report, "technician") != technician || text(*report, "supervisor") != supervisor)
        lost << "the lock-out report's header";

    std::vector<json> groups = where(backend, "oc_report_groups", "report_header_uid", {uid});
    if (groups.size() != 2)
        lost << "the lock-out report's phases";
    return lost + lost_steps(backend, steps_on_server(backend, groups));
}

} // namespace Operation_Round
