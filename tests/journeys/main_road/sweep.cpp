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

} // namespace

void Sweep::run() const {
    if (qEnvironmentVariableIsSet("SWEEP_LIST")) {
        for (const QString& point : points())
            std::cout << "point: " << point.toStdString() << std::endl;
        return;
    }

    const QString asked = qEnvironmentVariable("SWEEP_POINT");
    const QStringList tried = asked.isEmpty() ? sample_of(points(), sample_size) : QStringList{asked};
    ASSERT_FALSE(tried.isEmpty());
    for (const QString& point : tried) {
        SCOPED_TRACE("SWEEP_POINT='" + point.toStdString() + "'");
        const int lost = answers_lost_at(point);
        std::cout << "lost: " << lost << " at " << point.toStdString() << std::endl;
        EXPECT_EQ(lost, 0);
    }
}
