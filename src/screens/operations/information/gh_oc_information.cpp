/*
 * Fills the creation form with its starting values and marks the fields that are still lacking.
 * The marks come from a ready-made verdict, and two of the framed buttons belong to the filter
 * panel passed in, not to this form.
 */
#include "screens/operations/information/gh_oc_information.h"

#include "core/date_time.h"
#include "core/shared.h"
#include "net/users/dao_user_auth.h"
#include "screens/assets/filter/item_filter_manager.h"

void GH_OC_Information::Default_Values() {
    dateTime_Now_ = Date_Time::now_local().to_string(Shared::time_Format());
    if_OC_Accomplishment_Date.set_text(dateTime_Now_);
    const auto user = DAO_User_Auth::Instance().User();
    // With no user signed in, the name and the role are left blank, yet both stay read-only.
    if_OC_User.set_text(user ? user->AliasUsuario.toLower() : QString());
    if_OC_User.set_read_only(true);
    if_OC_Rol.set_text(user ? OC_Information_Rules::role_name(*user) : QString());
    if_OC_Rol.set_read_only(true);
    if_OC_Work_Order.set_visible(!Shared::full_Service_Rol);
    Activate_Error(false);
}

Control* GH_OC_Information::Set_OC_Fields_Colors(const OC_Information_Rules::Missing& missing,
                                                 Item_Filter_Manager& structure) {
    Control* first = nullptr;
    const auto frame = [&first](auto* field, bool lacking) {
        if (!field)
            return;
        // Every field found is written on each call, so one that has since been filled loses its
        // mark. The order of the calls below decides which field is returned: with the date and
        // the supervisor lacking, it is the date.
        field->set_invalid(lacking);
        if (lacking && !first)
            first = field;
    };
    frame(structure.findChild<Button*>("Btn_Parque"), missing.deployment);
    frame(structure.findChild<Button*>("Btn_Maquina"), missing.machine);
    frame(&if_OC_Accomplishment_Date, missing.date);
    frame(&if_OC_Work_Order, missing.work_order);
    frame(&if_OC_Operator, missing.technician);
    frame(&if_OC_Supervisor, missing.supervisor);
    return first;
}

void GH_OC_Information::Activate_Error(bool shown) {
    txt_OC_Error.set_visible(shown);
}
