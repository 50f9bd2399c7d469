#include "modules/operations/upload/work_order_check.h"

#include "core/json/writer.h"
#include "core/log.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/connection_manager.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"

namespace {

/// What a check carries, to be judged by when it is answered.
struct Check_Parameters {
    QString report_header_uid;
    QString workorder_code; ///< as it was asked about
};

/// The request of a check, which Maximo is given only a few seconds to answer.
class Webrequest_OT_Validation : public WebRequest {
public:
    Webrequest_OT_Validation(QByteArray body, std::chrono::seconds time_out)
        : WebRequest(Server_Config::OC_OT_Validation, std::move(body)) {
        Timeout = time_out;
    }
};

std::vector<Request_Ptr> queued_checks_of(const QString& report_header_uid) {
    std::vector<Request_Ptr> found;
    for (const Request_Ptr& request : Request_Manager::Instance().Requests_Dict())
        if (const auto* check = std::any_cast<Check_Parameters>(&request->Parameters);
            check && check->report_header_uid == report_header_uid)
            found.push_back(request);
    return found;
}

QString name_of(Shared::OT_Validation_States state) {
    using enum Shared::OT_Validation_States;
    switch (state) {
    case CORRECT: return "CORRECT";
    case OFFLINE: return "OFFLINE";
    case INCORRECT: return "INCORRECT";
    case WAITING: return "WAITING";
    case FULL_SERVICE_ROL: return "FULL_SERVICE_ROL";
    case ERROR_NO_CONTROLED: return "ERROR_NO_CONTROLED";
    }
    return {};
}

/// As Maximo takes a job's material line: a quantity that may vary, unless the line says otherwise.
Material_Write material_of(const DO_Pending_Materials& line) {
    Material_Write written = Material_Write::from(line);
    written.cvariable = line.Cvariable == u"false" ? 0 : 1;
    return written;
}

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("PJ-" + text, Shared::modules::PJ);
}

/// On the stored header and on the report open on screen.
void record(DO_OC_Report_Header& header, int wo_validated, Shared::OT_Validation_States state) {
    header.wo_validated = wo_validated;
    header.validation_state = name_of(state);
    header.pending = true;
    auto& open = Shared::Actual_Report_Header;
    if (open && open->report_header_uid == header.report_header_uid) {
        open->wo_validated = header.wo_validated;
        open->validation_state = header.validation_state;
        open->workorder_code = header.workorder_code;
    }
}

} // namespace

QString Work_Order_Check::Send_OT_Validation_Data(const DO_OC_Report_Header& header) {
    const auto code = DAO_OC_Report_Header::Get_Machine_Code_By_Header_Uid(header.report_header_uid);
    DO_OT body;
    body.workorder_code = header.workorder_code;
    if (code && !code->isEmpty()) {
        const DAO_OC::Site_Location place = DAO_OC::split_machine_code(*code);
        body.siteid = place.siteid;
        body.location = place.location;
    } else {
        body.location = "."; // as Maximo is asked about no turbine
    }
    const auto request = std::make_shared<Webrequest_OT_Validation>(Json::write(body), time_out);
    request->Parameters = Check_Parameters{header.report_header_uid, header.workorder_code};
    for (const Request_Ptr& earlier : queued_checks_of(header.report_header_uid))
        request->wait_for(earlier->ID);
    // A later check waits for this one's outcome, whatever it is: one that fails leaves the queue, and a check still
    // waiting for it would hold back every check of the report after it.
    request->completes_on_failure = true;
    request->expect_list<DO_OT>(this, [this](std::vector<DO_OT>& orders, const Request_Ptr& answer) {
        const auto& asked = std::any_cast<const Check_Parameters&>(answer->Parameters);
        try {
            answered(asked.report_header_uid, asked.workorder_code, orders);
        } catch (const std::exception& error) {
            log("<color=red>ERROR AL ENVIAR: </color>" + QString::fromUtf8(error.what()));
        }
    });
    request->on_failure(this, [this](const Error_Package& error, const Request_Ptr& failed_request) {
        log("<color=red>ERROR AL ENVIAR: </color>" + error.error.message);
        const auto& asked = std::any_cast<const Check_Parameters&>(failed_request->Parameters);
        failed(asked.report_header_uid, asked.workorder_code, false);
    });
    return Request_Manager::Instance().Create_Request(request);
}

bool Work_Order_Check::is_queued(const QString& report_header_uid) {
    return !queued_checks_of(report_header_uid).empty();
}

void Work_Order_Check::answered(const QString& report_header_uid, const QString& code,
                                const std::vector<DO_OT>& orders) {
    // The checklists read the work orders from their own file, and the operations' jobs from the links' file.
    if (!orders.empty()) {
        checklist_db().InsertOrReplace(orders.front());
        links_db().InsertOrReplace(orders.front());
    }
    if (orders.empty())
        return failed(report_header_uid, code, true);
    if (orders.front().has_ended()) {
        failed(report_header_uid, code, true);
        if (const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
            header && header->workorder_code == code)
            emit work_order_ended(report_header_uid, orders.front().status);
        return;
    }
    auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    // The technician may have typed another code since.
    if (!header || header->workorder_code != code)
        return;
    record(*header, DO_OC_Report_Header::validated, Shared::OT_Validation_States::CORRECT);
    operations_db().InsertOrReplace(*header);
    database(App_Config::DB_KEL).InsertOrReplace(orders.front());
    Change_OT_In_DO_Pending(*header);
    emit checked(report_header_uid, header->validation_state);
    upload(*header);
}

void Work_Order_Check::failed(const QString& report_header_uid, const QString& code, bool refused) {
    auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!header || header->workorder_code != code)
        return;
    if (refused)
        record(*header, DO_OC_Report_Header::invalid, Shared::OT_Validation_States::INCORRECT);
    else if (ConnectionManager::Connected())
        record(*header, DO_OC_Report_Header::failed, Shared::OT_Validation_States::ERROR_NO_CONTROLED);
    else if (auto& open = Shared::Actual_Report_Header; open && open->report_header_uid == report_header_uid)
        open->validation_state = name_of(Shared::OT_Validation_States::OFFLINE);

    // A finished report goes back to be mended, unless a later check is still to decide.
    if (header->finished()) {
        if (is_queued(report_header_uid))
            return;
        const bool one_phase =
            DAO_OC_Report_Group::Select_Report_Group_By_Report_Header_Uid(report_header_uid).size() == 1;
        header->report_status_uid = one_phase ? Shared::Report_Status_Discharge : Shared::Report_Status_Commissioning;
        header->pending = true;
        if (auto& open = Shared::Actual_Report_Header; open && open->report_header_uid == report_header_uid)
            open->report_status_uid = header->report_status_uid;
    }
    operations_db().InsertOrReplace(*header);
    emit checked(report_header_uid, header->validation_state);
    upload(*header);
}

void Work_Order_Check::Change_OT_In_DO_Pending(const DO_OC_Report_Header& header) {
    const QString& code = header.workorder_code;
    QStringList steps;
    for (const DO_OC_Report_Row& step :
         DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(header.report_header_uid))
        steps += step.report_row_uid;
    const std::vector<DO_Row_Pending_Job> links = DAO_Pending::Select_Pending_Jobs_From_Rows(steps);
    const std::vector<Pending_Write_Data> writes = DAO_Pending::Get_Pending_Write_Data_By_Row_Uids(steps);
    const std::vector<DO_Pending> jobs = DAO_Pending::Select_Pending_Jobs(links);

    read_db()
        .Table<DO_Pending>()
        .Where("Ticketid IN (?)", column_of(jobs, &DO_Pending::Ticketid))
        .Set("Otactual = ?", code);
    for (const Pending_Write_Data& write : writes)
        Maximo_Write_Requests_Manager::Move_To_Work_Order(write.PK, code);

    // A job already under the work order needs nothing, and one that has a write is that write's: a second write, under
    // a key of its own, would undo its changes.
    for (DO_Pending job : jobs) {
        if (job.Otactual == code || DAO_Pending::Get_Pending_Write_Data_By_Ticketuid(job.Ticketuid) ||
            DAO_Pending::Get_Answer_Pending_Write_Data_By_Ticketid(job.Ticketid))
            continue;
        std::vector<Material_Write> lines;
        for (const DO_Pending_Materials& line : DAO_Materials::Get_Pending_Materials_By_Ticketid({job.Ticketid}))
            lines.push_back(material_of(line));
        const auto link = std::ranges::find(links, job.Ticketuid, &DO_Row_Pending_Job::ticket_Uid);
        const bool created_in_app = link != links.end() && link->created_In_App;
        job.Otactual = code;
        Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key(), job, lines, "n", false, created_in_app,
                                                              job.Obligatoriedad);
    }

    // Jobs raised in the open step and not yet written go to Maximo under it too.
    for (auto& request : Shared::lst_Request_Pending_Jobs_Create)
        request.job.Otactual = code;
    for (auto& request : Shared::lst_Request_Pending_Jobs_Modify)
        request.job.Otactual = code;
}

/// Only a header whose check has settled is uploaded; one still waiting is sent by its own check.
void Work_Order_Check::upload(const DO_OC_Report_Header& header) {
    if (header.wo_validated == DO_OC_Report_Header::waiting)
        return;
    IH_OC_Sender& sender = IH_OC_Sender::Instance();
    sender.send(sender.Create_Report_Headers_Requests({header}), {header.report_header_uid});
}
