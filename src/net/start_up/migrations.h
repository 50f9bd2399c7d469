#pragma once

#include <QString>

#include <functional>

/// Registry entry: a module's share of bringing the data of an older version up to date. It runs only on a device
/// whose last version was older than the step's, and before missing columns are added.
struct Version_Migration {
    enum Step {
        mates_and_machines, ///< from before 3.211.00
        report_header,      ///< from before 3.090
        pendings,           ///< from before 3.224.00
    };

    Step step;
    std::function<void()> run;
};

/// Registry entry: a migration that looks at its own table at every start, and may show its progress. The start-up
/// waits until it has called `done`.
struct Layout_Migration {
    std::function<bool()> needed;
    std::function<void(std::function<void()> done)> run;
};

namespace Data_Tools {

void MigrateMatesAndMachines();
void MigrateReportHeader();
void MigratePendings();

} // namespace Data_Tools
