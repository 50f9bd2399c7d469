/*
 * Registers the notification scene, its pop-up templates and a step for the start of the home
 * screen. Each entry ties a handler type to a path and its QML, and the paths are the constants by
 * which other code opens them, such as the filter bar and the cell's detail button.
 */
#include "screens/notifications/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/notifications/filter/gh_advanced_filters_notification.h"
#include "screens/notifications/gh_notificacion_panel.h"
#include "screens/notifications/list/gh_notificacion_detalle.h"
#include "screens/notifications/list/ih_notifications.h"
#include "screens/shell/shell_entries.h"
#include "ui/scenes/templates.h"

void install_notification_screens(Modules& modules) {
    using Filter = GH_Advanced_Filters_Notification;
    modules.add(scene_entry<IH_Notifications>(App_Config::Notificaciones, "Notifications/NotificationsScene.qml"));
    modules.add(template_entry<Filter>(Filter::path, Filter_Panel::qml));
    modules.add(template_entry<GH_Notificacion_Detalle>(GH_Notificacion_Detalle::path,
                                                        "Notifications/CommunicationDetail.qml"));
    modules.add(
        template_entry<GH_Notificacion_Panel>(GH_Notificacion_Panel::path, "Notifications/NewCommunications.qml"));

    // Runs when the home screen starts, with that screen as the object to announce over.
    modules.add(On_Home_Start{[](QObject* home) {
        GH_Notificacion_Panel::announce();
        GH_Notificacion_Panel::announce_over(home);
    }});
}
