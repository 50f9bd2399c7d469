#include "core/shared.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/words.h"

namespace Shared {
namespace {

QVariantMap* filter_set(const QString& type) {
    if (type == "ot")
        return &Filter_List;
    return type == "pending" ? &Filter_List_Pending : nullptr;
}

} // namespace

QString to_string(modules module) {
    static constexpr const char* names[] = {"CLD", "SAT", "NOT",   "OC",    "STR", "REP",   "SPR", "ALM",
                                            "QOD", "COM", "OTHER", "SINCR", "PJ",  "ERROR", "SN",  "EMAIL"};
    return names[int(module)];
}

void Update_Filter(const QVariant& x, const QString& filter_name, const QString& type) {
    if (QVariantMap* filters = filter_set(type))
        filters->insert(filter_name, x);
}

void Remove_Filter(const QString& filter_name, const QString& type) {
    if (QVariantMap* filters = filter_set(type))
        filters->remove(filter_name);
}

QVariantMap Get_Filters(const QString& type) {
    const QVariantMap* filters = filter_set(type);
    return filters ? *filters : QVariantMap();
}

bool User_12() {
    return User_CodigoRol == "1" || User_CodigoRol == "2";
}

bool User_123() {
    return User_12() || User_CodigoRol == "3";
}

QString Date_Format() {
    return LocalizationManager::is_spanish() ? App_Config::DB_DATETIME_ONLY_DATE
                                             : App_Config::DB_DATETIME_ONLY_DATE_ENG;
}

QString time_Format() {
    return Date_Format() + " HH:mm:ss";
}

QString Hour_Format() {
    return Date_Format() + " HH:mm";
}

void Reset_Default() {
    for (bool* flag :
         {&login_devpre_hack, &change_User, &update_Instalation, &is_First_Instalation, &from_Profile_Configuration,
          &Downloaded_KEL, &Downloaded_Pending_Jobs, &Updating_Materials, &from_Checklist_Menu, &Color_Change_Status,
          &To_Add_Dependence_Rows, &error_send_rows, &From_APP_To_Pending_Jobs, &From_Pending_Jobs})
        *flag = false;
    for (QString* text : {&Expiration_Token, &header_Colors_Counter, &group_Colors_Counter, &comment_Step,
                          &Web_Request_Group_Uid, &location_Description, &Where_Pending_Job_Came_From})
        *text = "";
    Date_Expiration_Token = Date_Time::max();
    Current_Pending_Enum = Current_Pending::NEW_MODULE;
    Filter_List.clear();

    for (const Reset_Step& step : Modules::all<Reset_Step>())
        step.run();
}

} // namespace Shared
