#pragma once

#include "core/date_time.h"
#include "core/rows/do.h"
#include "core/rows/listable.h"

/// A pending job: a service request in Maximo. Numbers and flags are texts there, and so here; "1" is yes.
struct DO_Pending : DO, IListable2 {
    ROW_BEGIN(DO_Pending, DO);
    FIELD(QString, Ticketid, .key = true); ///< the number that people see
    FIELD(QString, Ticketuid);             ///< what attachments, links and modifications refer to
    FIELD(QString, Status);
    FIELD(std::optional<Date_Time>, Statusdate);
    FIELD(QString, Reportedby);
    FIELD(std::optional<Date_Time>, Reportdate);
    FIELD(QString, Changeby);
    FIELD(std::optional<Date_Time>, Changedate); ///< the newest is where the next refresh starts
    FIELD(QString, Description);
    FIELD(QString, Description_Longdescription);
    FIELD(QString, Memo); ///< of the last change of status
    FIELD(QString, Classstructureid);
    FIELD(QString, Origrecordid); ///< code of the work order from which the job was raised,
    FIELD(QString, Woidorig);     ///< and its identifier
    FIELD(QString, Otactual);     ///< code of the work order to which it now belongs,
    FIELD(QString, Woidact);      ///< and its identifier
    FIELD(QString, Notificar);
    FIELD(QString, Notifygroup);
    FIELD(QString, Supervisor);
    FIELD(QString, Seguridad);
    FIELD(QString, Obligatorio);
    FIELD(QString, Reportedpriority);
    FIELD(QString, Duration);       ///< hours, with a point, which may come first
    FIELD(QString, Obligatoriedad); ///< "O1", "O2", "R" or empty
    FIELD(QString, Location);       ///< of the turbine, whose machine code is Siteid + "." + Location
    FIELD(QString, Locations2);     ///< a system or subsystem of it, if the job names one
    FIELD(QString, Locdes);
    FIELD(QString, Tecnologia);
    FIELD(QString, Siteid);
    FIELD(QString, Relation_Origin);
    FIELD(QString, Jpnum);
    FIELD(QString, Storeroom);
    FIELD(QString, Binnum);
    FIELD(QString, Genericloc);
    FIELD(QString, Lead);
    FIELD(QString, Persongroup);
    FIELD(QString, Worktype);
    FIELD(std::optional<Date_Time>, Targetstart); ///< UTC
    FIELD(std::optional<Date_Time>, Actualstart);
    FIELD(std::optional<Date_Time>, Actualfinish);
    FIELD(QString, Reqmat); ///< the need for materials: an option, counted from 1
    FIELD(QString, IntCreateBy);
    FIELD(QString, IntChangeBy);
    FIELD(QString, IntSenderSys);
    FIELD(QString, Rowstamp);
    FIELD(QString, requiereind); ///< "S" when the turbine must be taken out of service
    FIELD(int, Downloaded_Modules, .in_json = false);
    ROW_END();

    QString Get_UID() const override { return Ticketid; }
    QString Get_Text() const override { return Description; }
};

/// The values of `DO_Pending::Status`.
namespace Job_Status {
inline constexpr char is_new[] = "NEW"; ///< shown for a job that Maximo does not have yet
inline constexpr char pending[] = "PENDING";
inline constexpr char checked[] = "CHECKED";
inline constexpr char reviewed[] = "REVIEWED";
inline constexpr char in_progress[] = "INPROG";
inline constexpr char resolved[] = "RESOLVED";
inline constexpr char cancelled[] = "CANCEL";
} // namespace Job_Status

namespace Shared {
/// A turbine, as Maximo names it.
struct Delete_Struct {
    RECORD_BEGIN(Delete_Struct);
    FIELD(QString, Location);
    FIELD(QString, Siteid);
    RECORD_END();

    bool operator==(const Delete_Struct&) const = default;
};
} // namespace Shared
