#pragma once

#include <QString>

/// The five texts of a lock-out label, in the order of its boxes. They are stamped as they stand.
struct PDF_Print {
    QString Agent_Name;                        ///< the report's technician
    QString Wind_Farm_And_Machine;             ///< wind farm, three blanks, turbine
    QString Header_Name_And_Status;            ///< report name, ": ", the phase it is in
    QString Step_Index_And_Header_Description; ///< report description, " (", step, "/", steps, ")"
    QString Print_Date;                        ///< local date and time of printing

    bool operator==(const PDF_Print&) const = default;
};
