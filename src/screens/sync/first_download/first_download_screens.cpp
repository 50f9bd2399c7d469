/*
 * Registers the first download's panel and ties the download's signals to navigation and to the
 * home menu. The connections are made once here and not by a screen, so they work whichever scene
 * is open.
 */
#include "screens/sync/first_download/first_download_screens.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/shell/home/gh_menu_bv.h"
#include "screens/shell/shell_entries.h"
#include "screens/sync/first_download/gh_animation_download.h"
#include "sync/first_download/sh_animation_download.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/templates.h"

namespace {

// With no home menu open there is no button to repaint.
void FinishUpdate() {
    if (GH_Menu_BV* menu = GH_Menu_BV::Instance())
        menu->Paint_Download_Pending_Button();
}

} // namespace

void add_first_download_screens(Modules& modules) {
    modules.add(template_entry<GH_Animation_Download>(GH_Animation_Download::path, "Sync/FirstDownloadPanel.qml"));
    modules.add(On_Menu_Start{GH_Animation_Download::Check_Sincr_Download});

    const SH_Animation_Download* download = &SH_Animation_Download::Instance();
    // Neither connection names a receiver, so both last as long as the download object itself.
    QObject::connect(download, &SH_Animation_Download::under_way,
                     [] { Navigation::To_Next_Scene_Whitout_Tracking(App_Config::BV_Home); });
    QObject::connect(download, &SH_Animation_Download::completed, FinishUpdate);
}
