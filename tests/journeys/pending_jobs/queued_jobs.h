#pragma once
// Her writes of jobs queued without a signal, and the screens that list them, for the journeys that follow what
// Maximo then does with a write.
#include "core/app_config.h"
#include "core/shared.h"
#include "modules/checklists/open_checklist.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "support/checklist_journey/checklist_journey.h"
#include "ui/scenes/navigation.h"

/// The work order of her lock-out at its steps.
inline const QString step_work_order = "4200001";

struct Queued_Jobs : Checklist_Journey {
    /// The turbine of the checklist open, as Maximo's site and location.
    static QString turbine_of_checklist() {
        return Shared::CLD_Answer_Header->Siteid + '.' + Shared::CLD_Answer_Header->Location;
    }

    /// Her lock-out on the fleet's first turbine, at its steps. Returns the turbine's code.
    QString open_steps() {
        QString lock_out;
        for (const auto& row : backend.rows("oc_templates"))
            if (row["template_header_name"].get<QString>() == "Consignación de media tensión")
                lock_out = row["template_header_uid"].get<QString>();
        const auto machine = backend.rows("machines")[0];
        const QString report = Operation_Work::create({.template_header_uid = lock_out,
                                                       .deployment_uid = machine["deployment_uid"].get<QString>(),
                                                       .machine_uid = machine["machine_uid"].get<QString>(),
                                                       .workorder_code = step_work_order,
                                                       .explanation = "Cambio del transformador",
                                                       .technician = "Ferrer, Lucía (LFERRER)",
                                                       .supervisor = "Navarro, Elena (ENAVARRO)"});
        Operation_Work::change_work_order(report, step_work_order, true);
        tap("btn_OC");
        wait_for_scene(App_Config::OC_Menu);
        close_pop_ups();
        Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        Navigation::To_Next_Scene(App_Config::OC_Pasos);
        wait_for_scene(App_Config::OC_Pasos);
        return machine["machine_code"].get<QString>();
    }

    /// A new job of the turbine, queued while offline.
    Pending_Write_Data queue_a_creation(const QString& machine_code, const QString& description) {
        device.set_online(false);
        DO_Pending job;
        job.Siteid = machine_code.section('.', 0, 0);
        job.Location = machine_code.section('.', 1);
        job.Description = description;
        job.Reportedpriority = "2";
        job.Duration = "1";
        job.Reqmat = "2";
        return Maximo_Write_Requests_Manager::Create_Pending_Request(new_write_key().toLower(), job, {});
    }

    /// The brushes' job given a new description, with its material lines.
    void queue_a_change(const QString& description) {
        DO_Pending job = DAO_Pending::Get_Pending_By_Ticketid("1006").value();
        job.Description = description;
        std::vector<Material_Write> materials;
        for (const DO_Pending_Materials& line : DAO_Pending_Materials::Get_Local_Pending_Materials(job.Ticketid))
            materials.push_back(Material_Write::from(line));
        Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key(), job, materials, "n");
    }

    /// A new job linked to the checklist's row or the operation's step, as its acceptance leaves it until Maximo gives
    /// it a ticket; then the row's or step's jobs are opened.
    void link_and_show(const QString& row_uid, Shared::PJ_Types origin, const Pending_Write_Data& write) {
        DO_Row_Pending_Job_Temporal link;
        link.row_Pending_Jobs_Temporal_Uid = new_write_key();
        link.pending_Write_Data_PK = write.PK;
        link.row_Uid = row_uid;
        link.relation_Origin = Shared::to_string(origin);
        link.pending_Job_Status = "CREATING";
        links_db().Insert(link);
        if (origin == Shared::PJ_Types::CLD)
            IH_PopUp_Row_Handler::Instance()->Update_Pending_Job_Counter();
        else
            Operation_Reports::get().refresh_steps();
        draw();
        tap("btn_Show_Pending_Jobs");
    }
};
