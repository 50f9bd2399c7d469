/*
 * Builds the rows of the job list from queued writes and downloaded jobs. The constructor joins
 * turbines and wind farms into one map of texts, and a job or write whose turbine is not in that
 * map gets no row. `build` takes the writes first, remembers their tickets so that the downloaded
 * versions are skipped, then filters by turbine text and numbers what remains. `machines_named`
 * applies the same text test to the map, so a caller can narrow its turbines beforehand.
 */
#include "modules/pending_jobs/views/job_list_rows.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "db/db_access.h"
#include "modules/assets/rows/structure.h"
#include "modules/pending_jobs/queries/job_list.h"
#include "modules/pending_jobs/rules/job_criteria.h"
#include "modules/pending_jobs/rules/job_turbine.h"

#include <QSet>

Job_List_Rows::Job_List_Rows() {
    auto& kel = database(App_Config::DB_KEL);
    QHash<QString, QString> farms;
    for (const DO_KEL_deployment& farm : kel.Table<DO_KEL_deployment>().ToList())
        farms.insert(farm.Deployment_uid, farm.Deployment_txt);
    // Needs the farms read above. A turbine whose farm is missing stays out of the map, which
    // later leaves out its jobs too.
    for (const DO_KEL_machine& turbine : kel.Table<DO_KEL_machine>().ToList()) {
        const auto farm = farms.constFind(turbine.Deployment_uid);
        if (farm != farms.cend())
            turbines_.insert(turbine.Machine_Code, *farm + ' ' + turbine.Machine_txt);
    }
}

// An unknown code gives a null string. A known one gives at least the blank between the names, so
// the callers' `isNull` tells the two apart.
QString Job_List_Rows::turbine_text(const QString& machine_code) const {
    return turbines_.value(machine_code);
}

std::optional<QStringList> Job_List_Rows::machines_named(const QString& machine_text,
                                                         const std::optional<QStringList>& among) const {
    const QString wanted = Job_Criteria::fold(machine_text);
    if (wanted.isEmpty())
        return among;
    // A missing `among` sets no limit, but an empty list allows no turbine at all; hence the test
    // of `among` itself in the loop.
    const QSet<QString> allowed = among ? QSet<QString>(among->cbegin(), among->cend()) : QSet<QString>();
    QStringList codes;
    for (auto turbine = turbines_.cbegin(); turbine != turbines_.cend(); ++turbine)
        if ((!among || allowed.contains(turbine.key())) && Job_Criteria::fold(turbine.value()).contains(wanted))
            codes << turbine.key();
    return codes;
}

std::shared_ptr<VDO_Pending> Job_List_Rows::row_of(const Pending_Write_Data& write,
                                                   const QString& location_desc) const {
    // The write may name a system, so "NAV.A07.GEN" is cut to "NAV.A07" for the lookup. The full
    // text survives in `locations2` below, which stays empty when there are fewer than two points.
    const QString location = Job_Turbine::location_of(write.Location);
    const QString turbine = turbine_text(write.Siteid + '.' + location);
    if (turbine.isNull())
        return nullptr;
    auto row = std::make_shared<VDO_Pending>();
    row->job_id = write.Ticketid.isNull() || write.Ticketid.contains('_') ? "" : write.Ticketid;
    row->ticketuid = write.Ticketuid;
    row->PK = write.PK;
    row->status = write.Status.isNull() ? Job_Status::is_new : write.Status;
    row->is_conflict = !write.conflict.isEmpty();
    row->worktype = "";
    row->description = write.Description;
    row->long_description = write.Description;
    row->priority = write.Reportedpriority;
    row->supervisor = write.Supervisor;
    row->hours = write.Duration;
    row->machine_desc = turbine;
    row->original_ot = write.Origrecordid;
    row->current_ot = write.Otactual;
    row->notify_by_mail = write.Notificar == "1";
    row->has_security = write.Seguridad == "1";
    row->target_start = write.Target_Date;
    row->target_date = Date_Time::parse(write.Target_Date, Shared::time_Format_ES);
    row->local_data = true;
    row->request_ID = write.Request_ID;
    row->requiereind = write.requiereind;
    row->siteID = write.Siteid;
    row->location = location;
    row->locations2 = write.Location.count('.') >= 2 ? write.Location : "";
    row->location_desc = location_desc;
    return row;
}

std::shared_ptr<VDO_Pending> Job_List_Rows::row_of(const DO_Pending& job) const {
    const QString turbine = turbine_text(job.Siteid + '.' + job.Location);
    if (turbine.isNull())
        return nullptr;
    auto row = std::make_shared<VDO_Pending>(VDO_Pending::from(job, turbine));
    row->pending_Type = VDO_Pending::Pending_Type::OT;
    return row;
}

std::vector<std::shared_ptr<VDO_Pending>> Job_List_Rows::build(const std::vector<Pending_Write_Data>& writes,
                                                               const std::vector<DO_Pending>& jobs,
                                                               const QString& machine_text) const {
    // Collected first so that one call fetches the location descriptions for the whole list.
    QStringList ticketuids;
    for (const Pending_Write_Data& write : writes)
        if (!write.Ticketuid.isEmpty())
            ticketuids << write.Ticketuid;
    const auto descriptions = DAO_Job_List::location_descriptions(ticketuids);

    std::vector<std::shared_ptr<VDO_Pending>> rows;
    QSet<QString> written;
    for (const Pending_Write_Data& write : writes) {
        if (auto row = row_of(write, descriptions.value(write.Ticketuid))) {
            // Noted only once the write has a row: a write without one does not hide its
            // downloaded job.
            if (!write.Ticketid.isEmpty())
                written.insert(write.Ticketid);
            rows.push_back(std::move(row));
        }
    }
    for (const DO_Pending& job : jobs)
        if (!written.contains(job.Ticketid))
            if (auto row = row_of(job))
                rows.push_back(std::move(row));

    // Comes after the writes have replaced their jobs, so a write that this text removes does not
    // bring the downloaded version back.
    const QString wanted = Job_Criteria::fold(machine_text);
    if (!wanted.isEmpty())
        std::erase_if(rows, [&](const auto& row) { return !Job_Criteria::fold(row->machine_desc).contains(wanted); });
    // Numbered after the filter, so that an id is also the row's position.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->id = int(i);
    return rows;
}
