#pragma once

#include "core/run_state.h"
#include "core/shared_enums.h"

#include <QStringList>

#include <functional>

class QObject;

/// The one place where screens change, and the stack of the scenes to go back to. A scene is loaded
/// after the caller has returned; one that is not installed changes nothing.
namespace Navigation {

/// The scenes to go back to, oldest first.
RUN_STATE(QStringList, Scene_Tracker);

/// The checklist is being returned to from the pending-job editor.
RUN_STATE(bool, from_Pending_Jobs, false);

/// The tab on which the critical-operation menu opens next.
RUN_STATE(bool, from_OC_To_Sent, false);
RUN_STATE(bool, from_OC_To_Inprogress, false);

void To_Next_Scene(const QString& scene_name);
void To_Next_Scene_Whitout_Tracking(const QString& scene_name);
void To_Previous_Scene();

/// Goes back to the last visit of a scene. If there was none, nothing is left to go back to.
void To_Specific_Scene(const QString& scene);
void Reload_Scene();
void To_Login();

/// Gives a module that was opened straight from the launcher the home scene to go back to.
void Set_Tracker_If_Starts_In_App();

QString Get_Actual_Scene();
bool Check_If_Scene_Is_In_Tracker(const QString& scene);
bool Check_If_Scene_Is_Last_In_Tracker(const QString& scene);

/// Whether the pending-job screens were reached from a checklist or from a critical operation.
Shared::PJ_Types Get_PJ_Type_By_Scene_Tracker();

bool is_installed(const QString& scene);

/// Calls back with the name of each scene once it has started, for as long as the owner lives.
void on_scene_loaded(QObject* owner, std::function<void(const QString&)> callback);

} // namespace Navigation
