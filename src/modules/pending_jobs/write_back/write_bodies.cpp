/*
 * Builds the JSON posted for a job write or an attachment write, without changing the row.
 * Requests call it when they are made, and again in Unlock once the ticket is known, so dates are
 * converted here each time and the row keeps its own format. In a job's body the status fields
 * depend on Status_Changed; in an attachment's, most fields depend on whether it names a link.
 */
#include "modules/pending_jobs/write_back/write_bodies.h"

#include "core/dates.h"
#include "core/json/writer.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/rules/job_turbine.h"

namespace {

/// Maximo's records of wind farms and met masts have no `requiereind`; those of the other plants do.
bool takes_requiereind(const Pending_Write_Data& write) {
    const QString organisation = Job_Turbine::organisation(write.Siteid, write.Location);
    // With no organisation known, the value itself decides: a filled one is sent and an empty one
    // left out. For WIND or MET even a filled one is left out.
    if (organisation.isEmpty())
        return !write.requiereind.isEmpty();
    return organisation != "WIND" && organisation != "MET";
}

// An empty date stays empty and does not reach the converter.
QString target_start(const Pending_Write_Data& write) {
    return write.Target_Date.isEmpty() ? write.Target_Date : Data_Tools::Set_Format_UTC_Date2(write.Target_Date);
}

// Only a change of status with a date is converted; otherwise the stored text is passed on as it
// is.
QString change_date(const Pending_Write_Data& write) {
    const bool converted = write.changes_status() && !write.Intchangedate.isEmpty();
    return converted ? Data_Tools::Set_Format_UTC_Date(write.Intchangedate) : write.Intchangedate;
}

} // namespace

QByteArray body_of(const Pending_Write_Data& write) {
    // Only the exact "n" holds the status back. Any other value, an empty one included, sends the
    // write's own Status.
    const bool keeps_status = write.Status_Changed == "n";
    Json::Object body;
    body.add("ticketid", write.Ticketuid) // not a slip: Maximo finds the job by its uid
        .add("status", keeps_status ? QString() : write.Status)
        .add("reportedpriority", write.Reportedpriority)
        .add("description", write.Description)
        .add("description_longdescription", write.Description_Longdescription)
        .add("np_statusmemo", write.Memo)
        .add("duration", write.Duration)
        .add("location", write.Location)
        .add("siteid", write.Siteid)
        .add("targetstart", target_start(write))
        .add("notificar", write.Notificar)
        .add("origrecordid", write.Origrecordid)
        .add("otactual", write.Otactual)
        .add("genericloc", write.Genericloc)
        .add("classstructureid", write.Classstructureid)
        .add("seguridad", write.Seguridad)
        .add("supervisor", write.Supervisor)
        .add("reqmat", write.Reqmat)
        .add("intcreateby", write.intcreateby)
        .add("intchangeby", write.intchangeby)
        .add("intsendersys", write.intsendersys)
        .add("intchangedate", keeps_status ? QString() : change_date(write))
        .add("jpnum", write.Jpnum)
        .add("srmaterial", write.materials())
        .add("lang", write.lang)
        .add("timezone", write.Timezone)
        .add("obligatoriedad", write.obligatoriedad);
    // The other members are added even when their value is empty; this one is not added at all for
    // a plant that lacks it.
    if (takes_requiereind(write))
        body.add("requiereind", write.requiereind);
    return body.text();
}

QByteArray body_of(const Attach_Write_Data& write) {
    // A delete names the link to remove and nothing else; a create has no link yet.
    const bool names_link = !write.Doclinksid.trimmed().isEmpty();
    // With the link "45", owner, name and sender are blank and doclinksid is 45. A link of spaces
    // alone counts as none, and then those fields keep their values and doclinksid is blank.
    const auto unless_delete = [&](const QString& value) { return names_link ? QString() : value; };
    // The content goes by the mode and not by the link, so a delete sends none even when its row
    // holds the file. The write's own key is not sent either: PK is blank.
    return Json::Object()
        .add("PK", QString())
        .add("ownerid", unless_delete(write.Ownerid))
        .add("ownertable", unless_delete(write.Ownertable))
        .add("docname", unless_delete(write.Docname))
        .add("intcreateby", unless_delete(write.intcreateby))
        .add("intsendersys", unless_delete(write.intsendersys))
        .add("documentdata", write.mode == Server_Config::Write_Mode::Delete ? QByteArray("") : write.Documentdata)
        .add("doclinksid", names_link ? write.Doclinksid : QString())
        .add("lang", write.lang)
        .text();
}
