#include "screens/checklists/answers/cells/slch_cld_answer_row_machine_jobs.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "ui/scenes/navigation.h"

void SLCH_CLD_Answer_Row_Machine_Jobs::Set_Data(const std::shared_ptr<DO_Pending>& job) {
    txt_Num_Pendiente.set_text(job->Ticketid);
    txt_Descripccion.set_text(job->Description);
    txt_Location.set_text(job->Locdes);
    btn_asociar.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    btn_asociar.on_click([job] {
        Shared::Current_Pending_Enum = Shared::Current_Pending::NORMAL;
        Shared::Current_VDO_Pending = VDO_Pending::from(*job);
        Shared::From_Pending_Jobs = true;
        Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
    });
}
