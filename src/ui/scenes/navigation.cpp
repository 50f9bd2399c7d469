/*
 * Each change of scene ends in `go`, and the callers differ in the tracker they hand it: grown by
 * the actual scene, unchanged, cut back or emptied. The load is only requested there, so until it
 * runs `Get_Actual_Scene` still names the scene being left, while the tracker is already the new
 * one.
 */
#include "ui/scenes/navigation.h"

#include "core/app_config.h"
#include "core/log.h"
#include "ui/scenes/stage.h"
#include "ui/scenes/templates.h"

namespace Navigation {
namespace {

/// Loads a scene, and leaves `tracker` to go back to.
void go(const QString& scene, QStringList tracker) {
    // The stage dereferences what `find_scene` gives it, so an unknown name has to stop here,
    // before the tracker changes.
    if (!is_installed(scene))
        return report_error("The scene \"" + scene + "\" is not installed");
    Stage::Instance().load(scene);
    Scene_Tracker = std::move(tracker);
}

qsizetype last_position_with(const char* fragment) {
    qsizetype position = Scene_Tracker.size() - 1;
    while (position >= 0 && !Scene_Tracker[position].contains(fragment))
        --position;
    return position;
}

} // namespace

void To_Next_Scene(const QString& scene_name) {
    const QString actual = Get_Actual_Scene();
    go(scene_name, actual.isEmpty() ? Scene_Tracker : Scene_Tracker + QStringList{actual});
}

void To_Next_Scene_Whitout_Tracking(const QString& scene_name) {
    go(scene_name, Scene_Tracker);
}

void To_Previous_Scene() {
    if (!Scene_Tracker.isEmpty())
        To_Specific_Scene(Scene_Tracker.constLast());
}

void To_Specific_Scene(const QString& scene) {
    // With A, B, A, C tracked, going to A finds position 2 and keeps A, B. A scene not tracked
    // gives -1, which is raised to 0 and keeps none.
    go(scene, Scene_Tracker.first(std::max<qsizetype>(Scene_Tracker.lastIndexOf(scene), 0)));
}

void Reload_Scene() {
    To_Next_Scene_Whitout_Tracking(Get_Actual_Scene());
}

void To_Login() {
    go(App_Config::Login, {});
}

void Set_Tracker_If_Starts_In_App() {
    if (Scene_Tracker.isEmpty() && Get_Actual_Scene() != App_Config::BV_Home)
        Scene_Tracker = QStringList{App_Config::BV_Home};
}

QString Get_Actual_Scene() {
    return Stage::Instance().scene_name();
}

bool Check_If_Scene_Is_In_Tracker(const QString& scene) {
    return Scene_Tracker.contains(scene);
}

bool Check_If_Scene_Is_Last_In_Tracker(const QString& scene) {
    return Scene_Tracker.endsWith(scene);
}

Shared::PJ_Types Get_PJ_Type_By_Scene_Tracker() {
    // The later visit decides. A tie, as when neither is tracked and both are -1, counts as CLD.
    return last_position_with("CLD") >= last_position_with("OC") ? Shared::PJ_Types::CLD : Shared::PJ_Types::OC;
}

bool is_installed(const QString& scene) {
    return find_scene(scene) != nullptr;
}

void on_scene_loaded(QObject* owner, std::function<void(const QString&)> callback) {
    QObject::connect(&Stage::Instance(), &Stage::scene_loaded, owner, std::move(callback));
}

} // namespace Navigation
