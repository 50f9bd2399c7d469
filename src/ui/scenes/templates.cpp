/*
 * Looks up scenes by name and templates by path among the modules' registry entries.
 */
#include "ui/scenes/templates.h"

#include "core/modules.h"

const Blueprint* find_scene(const QString& name) {
    return Modules::find<Scene_Entry, QString>(&Blueprint::name, name);
}

const Blueprint* find_template(const QString& path) {
    return Modules::find<Template_Entry, QString>(&Blueprint::name, path);
}
