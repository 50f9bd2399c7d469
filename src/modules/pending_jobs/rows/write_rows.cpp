/*
 * Converts between a downloaded job and the row that queues its change. `copy_content` carries the
 * shared fields in either direction, and `from` and `to_pending` then add what differs: site, job
 * plan and date text on the way out, the parsed date on the way back. Material lines travel as
 * JSON in one column, which `set_materials` fills and `materials` reads.
 */
#include "modules/pending_jobs/rows/write_rows.h"

#include "core/json/json_parser.h"
#include "core/json/quoted_writer.h"
#include "core/numbers.h"
#include "core/shared.h"
#include "modules/pending_jobs/rows/material_rows.h"

#include <QUuid>

namespace {

/// What a job and its write have in common, whichever way it is copied.
void copy_content(const auto& from, auto& to) {
    to.Reportedpriority = from.Reportedpriority;
    to.Description = from.Description;
    to.Description_Longdescription = from.Description_Longdescription;
    to.Memo = from.Memo;
    // Turns "2.5" into "2,5". A duration that already has a comma passes unchanged, so the job
    // that `to_pending` builds keeps the comma as well.
    to.Duration = QString(from.Duration).replace('.', ',');
    to.Location = from.Location;
    to.Notificar = from.Notificar;
    to.Origrecordid = from.Origrecordid;
    to.Otactual = from.Otactual;
    to.Genericloc = from.Genericloc;
    to.Classstructureid = from.Classstructureid;
    to.Seguridad = from.Seguridad;
    to.Obligatorio = from.Obligatorio;
    to.Supervisor = from.Supervisor;
    to.Relation_Origin = from.Relation_Origin;
    to.requiereind = from.requiereind;
}

} // namespace

Material_Write Material_Write::from(const DO_Pending_Materials& line) {
    return {.itemnum = line.Itemnum, .itemqty = Data_Tools::StringFloat_To_String(line.Itemqty)};
}

Pending_Write_Data Pending_Write_Data::from(const DO_Pending& job) {
    Pending_Write_Data write;
    copy_content(job, write);
    // Must follow `copy_content`, which has just set `Location` from the job's own.
    if (!job.Locations2.isEmpty())
        write.Location = job.Locations2;
    write.Siteid = job.Siteid;
    write.Jpnum = job.Jpnum;
    write.Reqmat = job.Reqmat;
    write.Target_Date = job.Targetstart ? job.Targetstart->to_string(Shared::time_Format_ES) : "";
    // Makes `changes_status()` false until a caller sets a new status.
    write.Status_Changed = "n";
    return write;
}

DO_Pending Pending_Write_Data::to_pending() const {
    DO_Pending job;
    copy_content(*this, job);
    job.Targetstart = Date_Time::parse(Target_Date, Shared::time_Format_ES);
    return job;
}

std::vector<Material_Write> Pending_Write_Data::materials() const {
    // A null column means no lines and does not reach the parser, which may throw on what it
    // cannot read.
    if (srmaterial.isNull())
        return {};
    return Json::read<JSON_Parser::JSON_List_Parser_QOD<Material_Write>>(srmaterial).items;
}

void Pending_Write_Data::set_materials(const std::vector<Material_Write>& lines) {
    srmaterial = Extension_Tools::ToModifyJson(lines);
}

void Pending_Write_Data::take_ticket(const QString& ticketid, const QString& ticketuid) {
    Ticketid = ticketid;
    Ticketuid = ticketuid;
    mode = Server_Config::Write_Mode::Modify;
    GET = false;
    Create_Body = {};
}

QString new_write_key() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
