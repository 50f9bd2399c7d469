/*
 * Resets the state that modules share when the home scene starts, runs each registered start step,
 * and last shows the release notes if a first installation was flagged.
 */
#include "screens/shell/home/ih_bv_home.h"

#include "core/log.h"
#include "core/modules.h"
#include "core/shared.h"
#include "modules/checklists/open_checklist.h"
#include "screens/shell/home/info_version.h"
#include "screens/shell/shell_entries.h"

void IH_BV_Home::Start() {
    txt_Version.set_text(App_Config::Version);
    Shared::CLD_Answer_Header = nullptr;
    Shared::user_Changing = false;
    Shared::update_Instalation = false;
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::BV_Home, Shared::modules::ALM);

    for (const On_Home_Start& step : Modules::all<On_Home_Start>())
        step.run(this);
    // The exchange clears the flag as it reads it, so a later start of this scene does not show
    // the notes again.
    if (std::exchange(Shared::is_First_Instalation, false))
        Info_Version::Show();
}
