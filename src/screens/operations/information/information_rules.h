#pragma once

#include "modules/assets/rows/do_mates.h"
#include "modules/checklists/rows/do_ot.h"
#include "net/users/do_user_auth.h"

#include <vector>

/// What the creation of a report decides, apart from any screen or table.
namespace OC_Information_Rules {

/// The colleagues of the organisation (all who have one, when it is empty), in the order in which the pickers offer
/// them: those of the user's own group by code, then those of other groups by group, then, when the user has a
/// group, those of none by code. Ties keep the order given.
std::vector<DO_Mates> offered_mates(const std::vector<DO_Mates>& all, const QString& orgid, const QString& own_group);

/// Whether a colleague is still of the organisation.
bool of_organisation(const DO_Mates& mate, const QString& orgid);

/// The picker's three filters, each a case-insensitive part of the code, the group's name or the full name. An empty
/// filter lets everyone through, a typed one only those who have that value.
struct Mate_Filter {
    QString code;
    QString group;
    QString user;
};
bool matches(const DO_Mates& mate, const Mate_Filter& filter);

/// The same for the work orders, by number and description.
struct Work_Order_Filter {
    QString code;
    QString description;
};
bool matches(const DO_OT_Search& order, const Work_Order_Filter& filter);

/// "Ferrer, Lucía (LFERRER)", without the comma when Maximo has no last name.
QString colleague_text(const DO_Mates& mate);
/// "Lucía Ferrer", or the one name known.
QString full_name(const DO_Mates& mate);

/// The user's role in the critical operations: the full-service one when the user has it by name, else that of the
/// first entry of the module.
QString role_name(const DO_User_Auth& user);

/// What a form lacks before a report can be made of it. A level that has not been told yet is absent: it is not marked,
/// though no report is made without it.
struct Form {
    QString deployment_uid; ///< empty when withdrawn
    QString machine_uid;
    QString technician;
    QString supervisor;
    QString work_order;
    bool full_service = false;
    bool date_readable = true;
};
struct Missing {
    bool deployment = false;
    bool machine = false;
    bool technician = false;
    bool supervisor = false;
    bool work_order = false;
    bool date = false;
    bool unplaced = false; ///< a level is absent
    bool any() const { return deployment || machine || technician || supervisor || work_order || date || unplaced; }
};
Missing missing(const Form& form);

} // namespace OC_Information_Rules
