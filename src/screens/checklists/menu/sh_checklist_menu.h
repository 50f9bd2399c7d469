#pragma once

#include "screens/checklists/menu/gh_advanced_filters_checklist.h"
#include "screens/checklists/menu/gh_checklist_menu.h"
#include "screens/notifications/notificaciones_pendientes.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/filters/filter_bar.h"

/// The scene that lists the checklists on which the technician still has to work.
class SH_CheckList_Menu : public Handler {
    Q_OBJECT
    QML_ELEMENT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(Filter_Bar, filter, GH_Advanced_Filters_Checklist::path)
    CONTROL(Notificaciones_Pendientes, unread)
    CONTROL(GH_Checklist_Menu, menu)

    /// Starts the download of a checklist's questions and of the links to pending jobs.
    static void Sync_CLD(const QString& header_Uid);

private:
    void Start() override;
    void follow_transfers();
    /// Lists all the user's open checklists, with their percentages brought up to date.
    void Calculate_Percentage();
    void show_filtered();
};
