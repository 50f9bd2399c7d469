/*
 * Decides in memory whether a document, alarm or spare part meets the filter's fields.
 * GH_Documents calls the overload for its row type after the query has applied the structure
 * selection.
 */
#include "screens/documents/filter/field_conditions.h"

#include "core/app_config.h"
#include "modules/assets/rows/do_kel_sparepart.h"
#include "modules/documents/rows/do_kel_alarm.h"
#include "modules/documents/rows/do_kel_repository.h"
#include "ui/filters/field_selection.h"

using enum App_Config::Documentation_Fields;

// The field called Document_Code is compared with the name, not with Repository_code. Type and
// maintenance are picked from a list of stored values and so have to be equal, while the others
// are typed text.
bool passes(const DO_KEL_repository& document, const Field_Selection& fields) {
    return fields.contained_in(Document_Code, document.Repository_name) &&
           fields.equals(Document_Type, document.Repository_type) &&
           fields.equals(Maintenance_Type, document.Repository_maintenance) &&
           fields.contained_in(Version, document.Repository_version, Qt::CaseSensitive) &&
           fields.contained_in(Document_Description, document.Repository_description);
}

// The whole code is tested, so text after the dash can match although the row does not show it.
bool passes(const DO_KEL_alarm& alarm, const Field_Selection& fields) {
    return fields.contained_in(Alarm_Code, alarm.Alarm_code) &&
           fields.contained_in(Alarm_Description, alarm.Alarm_description, Qt::CaseSensitive);
}

bool passes(const DO_KEL_sparepart& part, const Field_Selection& fields) {
    return fields.contained_in(Code_AE, part.Sparepart_code) &&
           fields.contained_in(Sparepart_Description, part.Sparepart_description);
}
