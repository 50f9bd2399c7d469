/*
 * Looks up a turbine's code and, when its form allows, asks DAO_OC for its work orders, turning an
 * error into a plain failure call.
 */
#include "screens/operations/information/work_order_search.h"

#include "modules/assets/queries/asset_lookups.h"
#include "modules/operations/queries/dao_oc.h"

namespace {

std::optional<QString> code_of(const QString& machine_uid) {
    if (machine_uid.isEmpty())
        return std::nullopt;
    const auto machine = DAO_KEL_Machine::Select_Machine_By_Uid(machine_uid);
    // At least three parts between dots are needed: A.B.C passes, while A.B gives no code, and
    // searchable and request then both say false.
    if (!machine || machine->Machine_Code.split('.').size() < 3)
        return std::nullopt;
    return machine->Machine_Code;
}

} // namespace

namespace Work_Order_Search {

bool searchable(const QString& machine_uid) {
    return code_of(machine_uid).has_value();
}

bool request(QObject* owner, const QString& machine_uid, On_Found found, On_Failed failed) {
    const auto code = code_of(machine_uid);
    if (!code)
        return false;
    return DAO_OC::Request_OT_Find(
        owner, std::move(found), [failed = std::move(failed)](const Error_Package&) { failed(); },
        DAO_OC::Struct_OT_List_Search::of_machine(*code).body());
}

} // namespace Work_Order_Search
