/*
 * Turns the raw fields of a request into the texts its cells show. The stored date goes through
 * Date_Tools, and the two place names go through one shared lookup by structure level and id.
 */
#include "screens/support/list/sat_cell_texts.h"

#include "core/dates.h"
#include "core/shared.h"
#include "modules/assets/queries/dao_listable.h"

namespace {

// The lookup gives a list; the first item is the one taken, and an id that matches nothing gives
// an empty text.
QString name_of(Structure_Level level, int id) {
    const auto items = DAO_Listable::Get_Listable_Data_By_Filter_And_Id(level, id);
    return items.empty() ? QString() : items.front().Text;
}

} // namespace

namespace SAT_Cell_Texts {

QString local_date(const QString& stored) {
    const auto date = Date_Tools::SQL_String_To_DateTime(stored);
    return date ? date->to_local().to_string(Shared::Hour_Format()) : QString();
}

QString wind_farm(const DO_SAT& request) {
    return name_of(Structure_Level::deployment, request.Deployment_id);
}

QString turbine(const DO_SAT& request) {
    return name_of(Structure_Level::machine, request.Machine_id);
}

} // namespace SAT_Cell_Texts
