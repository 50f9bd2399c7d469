/*
 * Registers the screens that deal with checklists: those of the four submodules, then the
 * migration panel and the rule for when it is needed.
 */
#include "screens/checklists/module.h"

#include "core/modules.h"
#include "modules/checklists/queries/answer_row_migration.h"
#include "net/start_up/migrations.h"
#include "screens/checklists/answers/module.h"
#include "screens/checklists/closing/module.h"
#include "screens/checklists/editor/module.h"
#include "screens/checklists/menu/module.h"
#include "screens/checklists/migration/gh_migracion.h"
#include "ui/scenes/templates.h"

void install_checklists_screens(Modules& modules) {
    install_checklist_menu(modules);
    install_answers(modules);
    install_editor(modules);
    install_checklist_closing(modules);
    // Pairs the test with the panel that is opened when it holds. The panel is created by its
    // path, so the template below has to be registered too.
    modules.add(Layout_Migration{Answer_Row_Migration::needed, GH_Migracion::Open_PopUp_Migracion});
    modules.add(template_entry<GH_Migracion>(GH_Migracion::path, "Checklists/MigrationPanel.qml"));
}
