#include "screens/checklists/answers/cells/slch_cld_answer_row_machine_jobs.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "modules/pending_jobs/views/row_jobs.h"
#include "ui/scenes/navigation.h"

void SLCH_CLD_Answer_Row_Machine_Jobs::Set_Data(const std::shared_ptr<DO_Pending>& job) {
    txt_Num_Pendiente.set_text(job->Ticketid);
    txt_Descripccion.set_text(job->Description);
    txt_Location.set_text(job->Locdes);
    btn_asociar.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    btn_asociar.on_click([job] {
        // A write of the job that waits for Maximo is what the editor must carry on, not the downloaded values.
        Row_Jobs::prepare_association(VDO_Pending::from(*job));
        Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
    });
}
