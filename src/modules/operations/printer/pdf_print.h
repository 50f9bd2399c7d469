#pragma once

#include <QString>

/// The five texts of a lock-out label, in the order in which the label's boxes hold them.
struct PDF_Print {
    QString Agent_Name;                        ///< the report's technician
    QString Wind_Farm_And_Machine;             ///< wind farm, three spaces, turbine
    QString Header_Name_And_Status;            ///< report, ": ", its phase
    QString Step_Index_And_Header_Description; ///< description, " (", step, "/", steps, ")"
    QString Print_Date;                        ///< local time of the request to print

    bool operator==(const PDF_Print&) const = default;
};
