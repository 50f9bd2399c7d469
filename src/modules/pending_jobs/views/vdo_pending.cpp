/*
 * Turns downloaded jobs into list rows, with hours, dates and flags made ready for display. The
 * turbine's text comes from a separate lookup, and the three conversions differ in who does it:
 * the caller, the conversion itself, or the list version, which remembers the texts it has found.
 */
#include "modules/pending_jobs/views/vdo_pending.h"

#include "core/shared.h"
#include "modules/pending_jobs/rules/job_turbine.h"

namespace {

// Blank gives "0", ".5" gives "0.5", and "1.25" stays as it is.
QString shown_hours(const QString& duration) {
    if (duration.trimmed().isEmpty())
        return "0";
    return duration.startsWith('.') ? '0' + duration : duration;
}

} // namespace

VDO_Pending VDO_Pending::from(const DO_Pending& job, const QString& turbine) {
    VDO_Pending view;
    view.id = -1;
    view.job_id = job.Ticketid;
    view.ticketuid = job.Ticketuid;
    view.worktype = job.Worktype;
    view.description = job.Description;
    view.long_description = job.Description_Longdescription;
    view.status = job.Status;
    view.priority = job.Reportedpriority;
    view.hours = shown_hours(job.Duration);
    view.location_desc = job.Locdes;
    view.supervisor = job.Supervisor;
    view.target_start = job.Targetstart ? job.Targetstart->to_string(Shared::time_Format()) : "";
    view.target_date = job.Targetstart;
    view.jpnum = job.Jpnum;
    view.current_ot = job.Otactual;
    view.original_ot = job.Origrecordid;
    // The flags arrive as text: anything but "1", an empty value included, counts as no.
    view.notify_by_mail = job.Notificar == "1";
    view.has_security = job.Seguridad == "1";
    view.requiereind = job.requiereind;
    view.siteID = job.Siteid;
    view.location = job.Location;
    view.locations2 = job.Locations2;
    view.machine_desc = turbine;
    return view;
}

VDO_Pending VDO_Pending::from(const DO_Pending& job) {
    return from(job, Job_Turbine::description(job.Siteid, job.Location));
}

std::vector<std::shared_ptr<VDO_Pending>> VDO_Pending::from(const std::vector<DO_Pending>& jobs) {
    QHash<std::pair<QString, QString>, QString> turbines;
    std::vector<std::shared_ptr<VDO_Pending>> views;
    views.reserve(jobs.size());
    for (const DO_Pending& job : jobs) {
        // The reference points into the hash, so a text found below is kept for later jobs of the
        // same site and location. A null text marks a pair not looked up yet; an empty one that
        // isn't null counts as found.
        QString& turbine = turbines[{job.Siteid, job.Location}];
        if (turbine.isNull())
            turbine = Job_Turbine::description(job.Siteid, job.Location);
        views.push_back(std::make_shared<VDO_Pending>(from(job, turbine)));
    }
    return views;
}
