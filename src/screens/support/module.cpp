/*
 * Registers the support screens, their filter panel, the menu's badge and a start-up hook with the
 * module registry. The hook links the sender's signal for unnamed removals to an error dialog, so
 * the message does not depend on a support screen being open.
 */
#include "screens/support/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/words.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/upload/ih_sat_sender.h"
#include "screens/shell/shell_entries.h"
#include "screens/support/filters/gh_advanced_filters_sat.h"
#include "screens/support/form/ih_sat_campos.h"
#include "screens/support/list/gh_sat_menu.h"
#include "screens/support/service_now/gh_service_now.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/templates.h"

#include <QPointer>

namespace {

/// Whichever screen is open when the answer comes: the removal may go from the list or with any resend.
void tell_of_unnamed_removals(QObject*) {
    // Remembers which sender is already connected, so that a second run of this hook does not make
    // the dialog open twice. If that sender is destroyed the pointer becomes null, and the next
    // one gets its own connection.
    static QPointer<IH_SAT_Sender> told_by;
    IH_SAT_Sender* sender = &IH_SAT_Sender::Instance();
    if (told_by == sender)
        return;
    told_by = sender;
    QObject::connect(sender, &IH_SAT_Sender::removal_unnamed, sender,
                     [] { Pop_Up_Handler::Create("ERROR", word("txt_Error_SAT_No_Id"), {}, word("txt_Aceptar")); });
}

} // namespace

void install_support_screens(Modules& modules) {
    modules.add(scene_entry<GH_SAT_Menu>(App_Config::SAT_Menu, "Support/SatMenuScene.qml"));
    modules.add(template_entry<GH_Advanced_Filters_SAT>(GH_Advanced_Filters_SAT::path, Filter_Panel::qml));
    modules.add(scene_entry<IH_SAT_Campos>(App_Config::SAT_Campos, "Support/SatFormScene.qml"));
    // The counting function itself is handed over, not a number taken now.
    modules.add(Menu_Badge{Menu_Entry::support, DAO_SAT::count_open});
    modules.add(On_Home_Start{tell_of_unnamed_removals});

    modules.add(scene_entry<GH_Service_Now>(App_Config::Service_Now, "Support/ServiceNowScene.qml"));
}
