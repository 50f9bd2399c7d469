#include "journeys/main_road/checklist_verdict.h"

#include "journeys/main_road/job_task.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/rows.h"
#include "journeys/main_road/safety_round.h"
#include "net/endpoints.h"
#include "support/db/full_disk.h"

#include <QImage>

#include <cmath>

using nlohmann::json;

namespace {

using Rows::text;

/// A number, or a number as text.
int number(const json& row, const char* member) {
    if (!row.contains(member))
        return -1;
    if (row[member].is_number())
        return row[member].get<int>();
    bool is_number = false;
    const int value = text(row, member).toInt(&is_number);
    return is_number ? value : -1;
}

/// A member that holds a list, sent as one or as its JSON text.
json list(const json& row, const char* member) {
    return Record_Check::structured(row.value(member, json::array()));
}

/// The colour that counts for each of her answers, by row: the second reading's where there is one.
std::map<QString, QString> colours_she_gave() {
    std::map<QString, QString> colours;
    for (const Safety_Round::Answer& answer : Safety_Round::answers)
        colours[answer.row] = Colour::green;
    colours[Job_Task::row] = Colour::red;
    colours[Safety_Round::coolant_readings.row] = Safety_Round::coolant_readings.second_colour;
    return colours;
}

/// "green=4 red=1 ...", in a fixed order, with the rows left unanswered last.
QString counted(const std::map<QString, int>& counts) {
    QStringList said;
    for (const QString& colour :
         {Colour::green, Colour::red, Colour::blue, Colour::yellow, Colour::white, QString("sin_responder")})
        said << colour + '=' + QString::number(counts.contains(colour) ? counts.at(colour) : 0);
    return said.join(' ');
}

QString counted(const json& categories) {
    std::map<QString, int> counts;
    if (categories.is_array())
        for (const json& category : categories)
            counts[text(category, "color")] += number(category, "number");
    return counted(counts);
}

void judge_readings(Test_Backend& backend, QStringList& lost) {
    const Safety_Round::Two_Readings& readings = Safety_Round::coolant_readings;
    const json row = backend.row("checklist_rows", "answer_row_uid", readings.row);
    const QStringList sent{text(row, "answer_value_1"), text(row, "answer_category_1"), text(row, "answer_value_2"),
                           text(row, "answer_category_2")};
    if (sent != QStringList{readings.first, readings.first_colour, readings.second, readings.second_colour})
        lost << "both readings of " + readings.row + ", sent as " + sent.join(' ');
}

/// The close's counters and those of each title, as her answers give them. The descender's use, which the correction
/// emptied, depends on the descender and counts nowhere.
void judge_counters(Test_Backend& backend, QStringList& lost) {
    const std::map<QString, QString> colours = colours_she_gave();
    std::map<QString, int> whole;
    std::map<QString, std::map<QString, int>> by_title;
    for (const auto& [row, colour] : colours) {
        ++whole[colour];
        ++by_title[text(backend.row("checklist_rows", "answer_row_uid", row), "answer_group_uid")][colour];
    }

    const auto counters = backend.rows("checklist_counters");
    const auto counter = std::ranges::find_if(
        counters, [](const json& row) { return text(row, "answer_header_uid") == Demo::safety.uid; });
    if (counter == counters.end())
        return void(lost << "the counters of the close");
    const int answered = int(colours.size());
    const QString expected = QString("%1 of %2, %3, %4 job").arg(answered).arg(answered).arg(counted(whole)).arg(1);
    const QString sent = QString("%1 of %2, %3, %4 job")
                             .arg(number(*counter, "completed_question"))
                             .arg(number(*counter, "total_question"))
                             .arg(counted(list(*counter, "count_categories_data")))
                             .arg(number(*counter, "count_pending_jobs"));
    if (sent != expected)
        lost << "the counters of the close: " + sent + " where she gave " + expected;
    if (const json jobs = list(*counter, "pending_jobs_data"); !jobs.is_array() || jobs.size() != 1)
        lost << "the job among the counters of the close";

    const auto titles = backend.rows("checklist_title_counters");
    for (const auto& [group, counts] : by_title) {
        const auto title =
            std::ranges::find_if(titles, [&](const json& row) { return text(row, "answer_group_uid") == group; });
        if (title == titles.end()) {
            lost << "the counters of the title " + group;
            continue;
        }
        if (const QString sent_of_title = counted(list(*title, "count_categories_data"));
            sent_of_title != counted(counts) || number(*title, "percentage") != 100)
            lost << QString("the counters of the title %1: %2, %3 %")
                        .arg(group, sent_of_title)
                        .arg(number(*title, "percentage"));
    }
}

/// The one that she drew, as the checklist's only enabled signature.
void judge_signature(Test_Backend& backend, Losses& losses) {
    std::vector<json> rows = backend.rows("checklist_signatures");
    std::erase_if(rows, [](const json& row) {
        return text(row, "answer_header_uid") != Demo::safety.uid || text(row, "enabled") != "1";
    });
    if (rows.empty())
        losses.lost["signatures"] << "the signature";
    for (const json& row : rows)
        if (!is_her_stroke(Rows::stored_picture(backend, text(row, "binary_uid"))))
            losses.lost["signatures"] << "the signature that she drew, sent as another";
    if (rows.size() > 1)
        losses.doubled["signatures"] << QString("the signature, there %1 times").arg(rows.size());
}

/// An answer goes once for each change of it that was applied, and once more for each applied send whose answer was
/// lost; a send that repeats the one before it, which the server had applied and answered, is doubled. While the disk
/// refuses to record an answer, the sender sends it again at each pass, as it must.
void judge_answer_sends(Test_Backend& backend, QStringList& doubled) {
    if (Full_Disk::writes_refused() > 0)
        return;
    std::map<QString, std::vector<std::pair<json, bool>>> sends; // by row: the answer and whether it was heard
    for (const Received_Request& request : backend.requests()) {
        if (!request.applied ||
            (request.path != Server_Config::Send_Checklist_Row && request.path != Server_Config::Send_Checklist_Rows))
            continue;
        json body = request.json();
        if (!body.is_array())
            body = json::array({body});
        for (json& answer : body) {
            const QString row = text(answer, "answer_row_uid");
            answer.erase("answer_row_uid");
            sends[row].emplace_back(answer, !request.answer_lost);
        }
    }
    for (const auto& [row, answers] : sends) {
        int repeated = 0;
        for (size_t index = 1; index < answers.size(); ++index)
            if (answers[index].first == answers[index - 1].first && answers[index - 1].second)
                ++repeated;
        if (repeated > answers_unheard_per_row)
            doubled << QString("the answer %1, sent %2 times").arg(row).arg(answers.size());
    }
}

/// The stroke that she drew on the pad, at `t` from 0 to 1, in parts of the pad.
QPointF stroke(double t) {
    return {0.15 + 0.7 * t + 0.06 * std::sin(30 * t), 0.5 + (0.28 - 0.2 * t) * std::cos(30 * t)};
}

} // namespace

bool is_her_stroke(const QImage& picture) {
    if (picture.isNull())
        return false;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const double near = 0.04 * std::hypot(grey.width(), grey.height());
    std::vector<QPointF> path;
    for (int step = 0; step <= 180; ++step)
        path.push_back({stroke(step / 180.0).x() * grey.width(), stroke(step / 180.0).y() * grey.height()});
    std::vector<QPointF> ink;
    for (int y = 0; y < grey.height(); y += 2)
        for (int x = 0; x < grey.width(); x += 2)
            if (qGray(grey.pixel(x, y)) < 128)
                ink.push_back({double(x), double(y)});
    const auto close_to = [near](const QPointF& point, const std::vector<QPointF>& points) {
        return std::ranges::any_of(points, [&](const QPointF& other) {
            return std::hypot(point.x() - other.x(), point.y() - other.y()) <= near;
        });
    };
    const auto share = [&](const std::vector<QPointF>& of, const std::vector<QPointF>& near_to) {
        return double(std::ranges::count_if(of, [&](const QPointF& point) { return close_to(point, near_to); })) /
               double(std::max<size_t>(of.size(), 1));
    };
    return !ink.empty() && share(path, ink) > 0.9 && share(ink, path) > 0.9;
}

Losses judge_checklist_contents(Test_Backend& backend) {
    Losses losses;
    judge_readings(backend, losses.lost["answers"]);
    judge_counters(backend, losses.lost["answers"]);
    judge_answer_sends(backend, losses.doubled["answers"]);
    judge_signature(backend, losses);
    return losses;
}
