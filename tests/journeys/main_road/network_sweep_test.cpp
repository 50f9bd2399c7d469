#include "journeys/main_road/main_road.h"
#include "journeys/main_road/sweep.h"

#include <iostream>

namespace {

const std::map<QString, Fault> faults{
    {"fails", Fault::fail()}, {"unanswered", Fault::drop_after_applying()}, {"garbage", Fault::garbage()}};

/// "PATH N FAULT", for the Nth request to each path. Requests to different paths overtake each other, so a number alone
/// would not name the same one twice.
QStringList each_request_with_each_fault() {
    Main_Road road;
    road.play();
    QStringList points;
    QMap<QString, int> seen;
    for (const QString& path : road.backend.paths()) {
        const QString nth = QString::number(++seen[path]);
        for (const auto& [name, fault] : faults)
            points << QStringList{path, nth, name}.join(' ');
    }
    return points;
}

int answers_lost_at(const QString& point) {
    const QStringList parts = point.split(' ');
    const QString path = parts.value(0);
    const int nth = parts.value(1).toInt();

    Main_Road road;
    road.backend.set_fault(path, faults.at(parts.value(2)).on_request(nth));
    const int lost = road.play();
    EXPECT_GE(road.backend.count(path), nth) << "the fault never struck";
    std::cout << "diary: " << road.technician.diary().join(", ").toStdString() << std::endl;
    return lost;
}

TEST(Network_Sweep, no_spoilt_request_loses_an_answer) {
    Sweep{.points = each_request_with_each_fault, .answers_lost_at = answers_lost_at}.run();
}

} // namespace
