#pragma once

#include "backend/state/store.h"

#include <QRandomGenerator>

struct Fleet_Plan {
    bool large = false;
    int turbines = 0; ///< 0 for the fleet's usual number
    quint32 seed = 1;
};

/// What a subject makes its rows with. Each subject draws from a sequence of its own, so that a
/// change to one leaves the rows of the others as they were.
class Fleet {
public:
    Fleet(Store& store, const Fleet_Plan& plan, const QString& subject);

    Store& store;
    const Fleet_Plan plan;

    QString uid();
    /// Both ends included.
    int between(int lowest, int highest);

    template <class List>
    const auto& any_of(const List& list) {
        return std::data(list)[between(0, int(std::size(list)) - 1)];
    }

    /// Some time in the working hours of that day.
    QDateTime days_ago(int days);

private:
    QRandomGenerator random_;
};

/// 7 as "007", for a width of 3.
QString padded(int number, int width);
