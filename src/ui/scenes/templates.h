#pragma once

#include "ui/scenes/handler.h"

#include <QString>

#include <functional>
#include <memory>

/// A handler and the QML file that shows it.
struct Blueprint {
    QString name;
    QString qml; ///< Module and file: "Ui/MessageDialog.qml".
    std::function<std::unique_ptr<Handler>()> make_handler;
};

/// Registry entry: a full screen, loaded by name.
struct Scene_Entry : Blueprint {};

/// Registry entry: a pop-up or a cell, loaded by path.
struct Template_Entry : Blueprint {};

/// `modules.add(scene_entry<SH_Home>("01_BV_Home", "Shell/HomeScene.qml"))`
template <class T>
Scene_Entry scene_entry(const QString& name, const QString& qml) {
    return {{name, qml, [] { return std::make_unique<Guarded<T>>(); }}};
}

/// `modules.add(template_entry<GH_PopUp_Info>("Prefabs/popUp_Info", "Ui/InfoDialog.qml"))`
template <class T>
Template_Entry template_entry(const QString& path, const QString& qml) {
    return {{path, qml, [] { return std::make_unique<Guarded<T>>(); }}};
}

/// Null when no installed module has it.
const Blueprint* find_scene(const QString& name);
const Blueprint* find_template(const QString& path);
