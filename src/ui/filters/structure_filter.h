#pragma once

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class Filter_Panel;

/// Registry entry: the choice of wind farm, turbine and so on that all filters share, which the
/// asset screens own.
struct Structure_Filter {
    /// The chosen item's identifier by level; -1 or no entry is no choice.
    using Selection = std::map<int, int>;

    std::function<Selection()> selection;
    std::function<void(const Selection&)> restore;

    /// The names of the chosen items.
    std::function<QStringList()> names;

    /// Gives a panel a row for each of these levels (`add_level`), and drives their buttons.
    std::function<void(Filter_Panel&, const std::vector<int>& levels)> attach;

    /// Null when the asset screens are not installed.
    static const Structure_Filter* installed();

    /// Drops the choice at every level.
    static void clear() {
        if (const Structure_Filter* filter = installed())
            filter->restore({});
    }
};
