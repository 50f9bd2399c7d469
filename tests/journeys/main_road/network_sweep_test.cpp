#include "core/modules.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/sweep.h"
#include "modules/checklists/rows/do_ot.h"

#include <iostream>

namespace {

const std::map<QString, Fault> faults{
    {"fails", Fault::fail()}, {"unanswered", Fault::drop_after_applying()}, {"garbage", Fault::garbage()}};

/// "PATH RECORD N FAULT", for each time that a record reached the server at that path in every play of the day
/// (`each_record_sent`), from the turn `first_turn` on.
std::vector<Sweep::Point> each_request_with_each_fault(bool goes_offline, const QString& first_turn) {
    const QStringList records = records_sent_every_time([&] {
        Main_Road road;
        std::optional<int> earlier;
        road.technician.goes_offline = goes_offline;
        road.technician.on_turn = [&](const QString& turn) {
            if (turn == first_turn && !earlier)
                earlier = road.backend.count();
        };
        road.play();
        return each_record_sent(road.backend, earlier.value());
    });
    std::vector<Sweep::Point> points;
    for (const QString& record : records)
        for (const auto& [name, fault] : faults)
            points.push_back({record + ' ' + name, module_of_request(path_of_record(record))});
    return points;
}

/// Her work is held at the base as on the day whose sends were listed, since a pass may send again only what it finds
/// on its way. At a held path the spoiling fault is set over the base's each time that they are set or let go, so that
/// it stays the one that its send meets.
Spoilt_Play play_spoilt(Main_Road& road, const QString& point) {
    const QString path = path_of_record(point);
    const Fault& fault = faults.at(point.section(' ', 3));
    road.backend.set_fault(path, on_record(point, fault));
    if (In_Flight::held_paths.contains(path)) {
        In_Flight::spoil(path, point.section(' ', 1, 1), point.section(' ', 2, 2).toInt());
        const auto fault_on_top = [&road, point, fault] { set_again(road.backend, point, fault); };
        road.technician.at_the_base = [fault_on_top, hold = road.technician.at_the_base] {
            hold();
            fault_on_top();
        };
        road.technician.after_first_pass = [fault_on_top, release = road.technician.after_first_pass] {
            release();
            fault_on_top();
        };
    }
    const Losses losses = road.play();
    EXPECT_THAT(road.technician.diary(), testing::Contains("pictures downloaded"));
    std::cout << "diary: " << road.technician.diary().join(", ").toStdString() << std::endl;
    return {.struck = record_sent(road.backend, point).has_value(), .losses = losses};
}

/// "FILE TABLE ROWS" for every table but the work orders, which are asked for by the codes of the checklists and
/// reports held at that moment: a download made again after the reports have come brings the work order of her
/// inspection under way too.
QStringList census() {
    QStringList lines;
    for (const Table_Entry& table : Modules::all<Table_Entry>()) {
        const QString name = QString::fromUtf8(table.row().name.data(), table.row().name.size());
        if (name == DO_OT::described_name)
            continue;
        const int rows = database(table.file).Scalar<int>("SELECT COUNT(*) FROM " + name);
        lines << QStringList{table.file, name, QString::number(rows)}.join(' ');
    }
    return lines;
}

QStringList census_of_a_sound_download() {
    Main_Road road;
    road.reach_home();
    return census();
}

TEST(Network_Sweep, no_spoilt_request_loses_an_answer_or_a_part_of_the_download) {
    const QStringList sound = census_of_a_sound_download();
    const auto losses_at = [&](const QString& point) {
        return played_until_struck([&] {
            Main_Road road;
            road.technician.on_turn = [&](const QString& turn) {
                // As the download left it, before any of her work.
                if (turn != "go to the checklists" || road.technician.diary().contains("open the checklist"))
                    return;
                for (int table = 0; const QString& line : census())
                    EXPECT_EQ(line, sound.value(table++));
            };
            return play_spoilt(road, point);
        });
    };
    Sweep{[] { return each_request_with_each_fault(true, "launch"); }, losses_at}.run();
}

/// With a signal in the turbine, an answer may still be waiting for its resend when it is corrected.
TEST(Online_Network_Sweep, no_spoilt_request_loses_an_answer) {
    const auto losses_at = [](const QString& point) {
        return played_until_struck([&] {
            Main_Road road;
            road.technician.goes_offline = false;
            return play_spoilt(road, point);
        });
    };
    Sweep{[] { return each_request_with_each_fault(false, "pictures downloaded"); }, losses_at}.run();
}

} // namespace
