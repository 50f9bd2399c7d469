#include "journeys/main_road/verdict.h"

#include "core/modules.h"
#include "core/shared.h"
#include "journeys/main_road/job_task.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/user_change.h"
#include "net/unsent/unsent_work.h"

#include <QImage>

using nlohmann::json;
using testing::IsEmpty;

namespace {

QString text(const json& row, const char* member) {
    return row.contains(member) && row[member].is_string() ? row[member].get<QString>() : QString();
}

std::vector<json> enabled_rows(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    std::vector<json> rows = backend.rows(table);
    std::erase_if(rows, [&](const json& row) { return text(row, member) != value || text(row, "enabled") != "1"; });
    return rows;
}

/// Null when the server has no such file.
QImage picture(Test_Backend& backend, const QString& uid) try {
    return QImage::fromData(backend.file(uid), "JPEG");
} catch (const std::runtime_error&) {
    return {};
}

QStringList lost_answers(Test_Backend& backend) {
    QStringList lost;
    for (const auto& [uid, value, comment] : Safety_Round::answers) {
        const json row = backend.row("checklist_rows", "answer_row_uid", uid);
        if (text(row, "answer_value_1") != value || text(row, "answer_category_1") != Colour::green ||
            text(row, "answer_comment") != comment)
            lost << "the answer " + uid;
    }
    return lost;
}

QStringList lost_photos(Test_Backend& backend) {
    const auto rows = enabled_rows(backend, "checklist_photos", "answer_row_uid", Demo::extinguisher);
    EXPECT_LE(rows.size(), Safety_Round::photos.size()) << "a photo is there twice";
    QStringList lost;
    for (const Safety_Round::Photo& photo : Safety_Round::photos) {
        const auto is_it = [&](const json& row) {
            return text(row, "answer_row_photo_name") == photo.name + ".jpg" &&
                   picture(backend, text(row, "answer_row_photo_uid")).size() == photo.size;
        };
        if (std::ranges::none_of(rows, is_it))
            lost << "the photo " + photo.name;
    }
    return lost;
}

/// What the correction of the descender took away, and the server still has.
QStringList left_of_earlier_visit(Test_Backend& backend) {
    QStringList left;
    const json row = backend.row("checklist_rows", "answer_row_uid", Safety_Round::descender_use);
    if (!text(row, "answer_value_1").isEmpty() || !text(row, "answer_category_1").isEmpty())
        left << "the emptying of " + Safety_Round::descender_use;
    if (!enabled_rows(backend, "checklist_photos", "answer_row_uid", Safety_Round::descender_use).empty())
        left << "the withdrawal of the " + Safety_Round::earlier_photo;
    return left;
}

bool has_signature(Test_Backend& backend) {
    const auto rows = enabled_rows(backend, "checklist_signatures", "answer_header_uid", Demo::safety.uid);
    return rows.size() == 1 && text(rows[0], "user_name") == Safety_Round::signer &&
           !picture(backend, text(rows[0], "binary_uid")).isNull();
}

bool is_closed(Test_Backend& backend) {
    const json header = backend.row("checklists", "answer_header_uid", Demo::safety.uid);
    return text(header, "answer_header_status_uid") == Shared::Answer_Header_Status_Uid_Cerrado;
}

int reported_progress(Test_Backend& backend) {
    for (const json& counter : backend.rows("checklist_counters")) {
        if (text(counter, "answer_header_uid") == Demo::safety.uid)
            return counter["percentage"];
    }
    return 0;
}

} // namespace

QStringList unsent_on_device() {
    QStringList unsent;
    for (const Unsent_Work& work : Modules::all<Unsent_Work>()) {
        for (const Unsent_Kind& kind : work.kinds) {
            if (kind.count() > 0)
                unsent << kind.name;
        }
    }
    return unsent;
}

int verdict(Test_Backend& backend) {
    QStringList lost =
        lost_answers(backend) + lost_photos(backend) + left_of_earlier_visit(backend) + Support_Tasks::lost(backend);
    lost += Job_Task::lost(backend);
    if (!has_signature(backend))
        lost << "the signature";
    if (!is_closed(backend))
        lost << "the close";
    lost += Operation_Round::lost_on_server(backend);
    lost += User_Change::lost(backend);
    EXPECT_THAT(lost, IsEmpty());
    EXPECT_EQ(reported_progress(backend), 100);
    EXPECT_THAT(unsent_on_device(), IsEmpty());
    EXPECT_THAT(backend.refusals(), IsEmpty());
    return int(lost.size());
}
