#pragma once

#include "net/analytics/firebase_manager.h"
#include "ui/scenes/navigation.h"

/// Opens a module's scene, and counts the visit under the name by which the analytics know that module.
inline void open_module(const QString& analytics_name, const QString& scene) {
    Firebase_Manager::Log_Event("Evento_KEL_APP_Acceso_Modulo", {{"KEL_APP_Acceso_Modulo_Nombre", analytics_name}});
    Navigation::To_Next_Scene(scene);
}
