#include "journeys/main_road/sweep.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace {

QStringList sample_of(QStringList points, int size) {
    constexpr unsigned seed = 20260310;
    points.sort();
    QStringList sample;
    std::ranges::sample(points, std::back_inserter(sample), size, std::mt19937(seed));
    return sample;
}

int failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

} // namespace

void Sweep::run() const {
    if (qEnvironmentVariableIsSet("SWEEP_LIST")) {
        for (const QString& point : points())
            std::cout << "point: " << point.toStdString() << std::endl;
        return;
    }

    const QString asked = qEnvironmentVariable("SWEEP_POINT");
    const QStringList tried = asked.isEmpty() ? sample_of(points(), sample_size) : asked.split('\n');
    ASSERT_FALSE(tried.isEmpty());
    for (const QString& point : tried) {
        SCOPED_TRACE("SWEEP_POINT='" + point.toStdString() + "'");
        const int failures_before = failures();
        const int lost = answers_lost_at(point);
        EXPECT_EQ(lost, 0);
        std::cout << (failures() == failures_before ? "passed" : "failed") << '\t' << lost << '\t'
                  << point.toStdString() << std::endl;
    }
}
