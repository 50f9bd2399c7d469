/*
 * Forwards usage events and user properties to the device's analytics, but only once
 * `Initialize_Firebase` has set the flag that both functions check. Until then they log a line and
 * drop what they were given. The login registration goes through the same two functions, so it
 * needs the flag set and the user stored beforehand.
 */
#include "net/analytics/firebase_manager.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/run_state.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"

namespace {
RUN_STATE(bool, firebaseInitialized, false);
}

void Firebase_Manager::Initialize_Firebase() {
    firebaseInitialized = true;
}

void Firebase_Manager::Set_Property(const std::vector<std::pair<QString, QString>>& properties) {
    if (!firebaseInitialized) {
        qInfo() << "Analytics has not started: user properties dropped";
        return;
    }
    for (const auto& [name, value] : properties)
        device().analytics().set_user_property(name, value);
}

void Firebase_Manager::Log_Event(const QString& event_name, const QVariantMap& event_parameters) {
    if (!firebaseInitialized) {
        qInfo() << "Analytics has not started: dropped" << event_name;
        return;
    }
    device().analytics().log_event(event_name, event_parameters);
}

void IH_Firebase::Register_first_properties_and_login() {
    const auto user = DAO_User_Auth::Instance().User();
    if (!user)
        return;

    // The result may be null when the user lacks this module; a missing module and an empty role
    // name both end as "no_rol" below.
    const DO_User_Auth::Modulo* granted = user->find_module(App_Config::codigo_Modulo);
    Firebase_Manager::Set_Property({
        {"Dispositivo", device().facts().model},
        {"Proyecto", "KEL"},
        {"Area", "APP"},
        {"Rol", granted && !granted->NombreRol.isEmpty() ? granted->NombreRol : "no_rol"},
        {"Usuario", user->AliasUsuario},
        {"Version", App_Config::Version},
    });

    const QString now = Date_Time::now_utc().to_string(App_Config::DB_DATETIME_FORMAT);
    // The two events differ in the name of their parameter as well as their own; the time is UTC
    // in both.
    if (user->first_login)
        Firebase_Manager::Log_Event("Evento_First_Login", {{"First_Login_Fecha", now}});
    else
        Firebase_Manager::Log_Event("Evento_Login", {{"Login_Fecha", now}});
}
