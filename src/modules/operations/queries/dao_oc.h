#pragma once

#include "modules/checklists/rows/do_ot.h"
#include "modules/operations/rows/report_rows.h"
#include "net/endpoints.h"

#include <QStringList>

#include <functional>

struct Error_Package;
class QObject;

/// What spans the tables of a report, or leaves the module's file.
namespace DAO_OC {

/// The whole report: its header, phases, steps and their image records in one transaction; then the images
/// (`Delete_Images_Left`) and the steps' links to pending jobs, which name nothing once the report is gone.
void Delete_OC_By_Report_Header_Uid(const QString& report_header_uid);
/// The reports of that state that are deletable (`Is_Deletable`); the others would be lost, or are the technician's
/// to mend. Like `Throw_Away`, they stay off the device.
void Delete_OC_By_Report_Header_Status(const QString& report_header_status_uid);
/// The whole report, as `Delete_OC_By_Report_Header_Uid`, taken off the device by the technician: the server goes on
/// serving it, and the downloads leave it out from now on (`DO_OC_Thrown_Away`).
void Throw_Away(const QString& report_header_uid);

/// What the server has disabled. A report goes whole, with its phases, steps, photo records and images; a phase with
/// its steps, and a step with its photo record and image. Nothing of a report that holds work still to be uploaded
/// (`Holds_Unsent_Work`) goes, nor a pending step or photo record. Gives the reports removed.
QStringList Remove_Disabled_Reports(const QStringList& report_header_uids);
void Remove_Disabled_Groups(const QStringList& report_group_uids);
void Remove_Disabled_Steps(const QStringList& report_row_uids);
void Remove_Disabled_Photos(const QStringList& binary_uids);
/// The contents of the images whose records were removed (`DO_OC_Image_Left`). They are in another file, which a full
/// disk may refuse after the records have gone: the removals try at once, and each download again until it holds.
void Delete_Images_Left();
/// Whether the report's header, or anything of `Has_Unsent_Work`, is still to be uploaded.
bool Holds_Unsent_Work(const QString& report_header_uid);

/// Whether a phase, step, image record, protective-equipment check or mail of the report is still to be uploaded.
bool Has_Unsent_Work(const QString& report_header_uid);

/// A finished report whose header, phases, steps and image records are all acknowledged.
bool Is_Fully_Sent(const DO_OC_Report_Header& header);
/// A finished report that may leave the device, from its cell or with the others: wholly on the server, its
/// protective-equipment checks and mails included, and its work order neither refused nor still being checked.
bool Is_Deletable(const DO_OC_Report_Header& header);
/// Whether any stored report is.
bool Any_Deletable();
/// Of the stored ones.
QStringList Fully_Sent_Report_Uids();

/// The reports in progress, and the finished ones whose work order was refused, which are to be mended.
int Count_In_Progress();
/// The reports in commissioning or discharge alone.
int Count_Under_Way();
/// Whether what opening a template or resuming a report needs is on the device: a template's lock-out tools and, for
/// all of it, the illustrations of its steps; a report's step illustrations, or its steps' photos and signatures.
/// Protective equipment is no part of it.
bool Template_Tools_Downloaded(const QString& template_header_uid);
bool Template_Downloaded(const QString& template_header_uid);
bool Report_Illustrations_Downloaded(const QString& report_header_uid);
bool Report_Photos_Downloaded(const QString& report_header_uid);
/// Whether a template asks for protective equipment or lock-out tools to be checked.
bool Template_Has_PPE_Or_Tools(const QString& template_header_uid);

/// Templates, reports and the catalogues' pictures whose images are not all on the device.
int Count_Pending_Downloads();
/// Whether a report has been begun and not finished.
bool Any_In_Progress();

/// The Maximo code of every stored turbine that has a report, once each.
QStringList Get_MachineCodeForOCs();

/// A turbine's Maximo code, "site.location", split as Maximo asks for it: the site, and the location of the parts
/// after it. A code of fewer parts gives the parts that there are.
struct Site_Location {
    QString siteid;
    QString location;
};
Site_Location split_machine_code(const QString& machine_code);

/// What a search for a turbine's work orders asks: those that are blocked or closed are left out.
struct Struct_OT_List_Search {
    RECORD_BEGIN(Struct_OT_List_Search);
    FIELD(QString, siteid);
    FIELD(QString, location);
    FIELD(std::vector<QString>, excluded_status);
    RECORD_END();

    static Struct_OT_List_Search of_machine(const QString& machine_code);
    QByteArray body() const;
};

/// Queues a search of Maximo's work orders. An answer that holds no list of them is a failure. Nothing is queued,
/// and nobody is told, once the sign-in has expired: then it gives false.
bool Request_OT_Find(QObject* owner, std::function<void(std::vector<DO_OT_Search>&)> on_done,
                     std::function<void(const Error_Package&)> on_error, const QByteArray& json,
                     const QString& path = Server_Config::OT_List_By_Siteid_Location);

} // namespace DAO_OC
