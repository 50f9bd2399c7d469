#pragma once

#include "modules/operations/rows/view_rows.h"

#include <QStringList>

// The reports: their headers, phases, steps and the records of the steps' images. Every value is bound.

namespace DAO_OC_Report_Header {

Report_Headers Select_Report_Headers();
int Count_Report_Headers();
std::optional<DO_OC_Report_Header> Select_Report_Header_By_Uid_Do(const QString& report_header_uid);
/// None when its turbine is no longer in the structure.
std::optional<VDO_OC_Report_Header> Select_Report_Header_By_Uid_Vdo(const QString& report_header_uid);
/// The reports done under that work order.
Report_Headers Select_Report_Header_By_Report_Header_Explanation(const QString& workorder_code);
/// Those whose images are not all in that state.
Report_Headers Select_Report_Header_Status_By_Status_Uid(Repository_Status other_than);
/// The report of a step, read as a whole with its phase and step: whatever they share by name is the step's, such
/// as `pending`. Never write it back.
std::optional<DO_OC_Report_Header> Select_Report_Header_By_Report_Row_Uid_Do(const QString& report_row_uid);
/// The templates of the reports in progress, once for each report.
QStringList Select_Template_Header_Uid_By_Commisioning_Discharging();
/// None when the report or its turbine is not stored.
std::optional<QString> Get_Machine_Code_By_Header_Uid(const QString& report_header_uid);

void Delete_Report_Header_By_Uid(const QString& report_header_uid);
void Update_Report_Header_Pending(bool pending, const QString& report_header_uid);
void Update_Report_Header_ID(int report_header_id, const QString& report_header_uid);
void Update_Report_Header_Status_By_Report_Header_Uid(const QString& report_header_uid, Repository_Status status);

// The lists of the menu.

/// Each with its step counter, its phase and its turbine's code; those of turbines no longer stored are left out.
std::vector<VDO_OC_Report_Header> DOs_To_VDOs(std::vector<VDO_OC_Report_Header> headers);
/// In progress, of that wind farm and turbine; an empty uid does not filter.
std::vector<VDO_OC_Report_Header> Select_Report_Header_InProgress_By_Deployment_Machine(const QString& machine_uid,
                                                                                        const QString& deployment_uid);
/// What the menu's tab in progress lists: the finished reports whose work order was refused, then those in progress,
/// of that wind farm and turbine, each with its turbine's code but without its step counter and phase, which its cell
/// reads for itself. Those of turbines no longer stored are left out.
std::vector<VDO_OC_Report_Header> Select_Report_Headers_Listed_In_Progress(const QString& machine_uid,
                                                                           const QString& deployment_uid);
Report_Headers Select_Report_Header_Finished_By_Deployment_Machine(const QString& machine_uid,
                                                                   const QString& deployment_uid);
std::vector<VDO_OC_Report_Header>
Select_Report_Header_Vdo_Finished_By_Deployment_Machine(const QString& machine_uid, const QString& deployment_uid);
std::vector<VDO_OC_Report_Header> Select_Report_Headers_By_Template_Uids(const QStringList& template_header_uids);
/// Of the templates published under these documents, whatever their state.
std::vector<VDO_OC_Report_Header> Select_Report_Header_By_Repository_Ids_In_Progress(const std::vector<int>& ids);
Report_Headers Select_Report_Header_By_Repository_Ids_Sent(const std::vector<int>& ids);
std::vector<VDO_OC_Report_Header> Select_Report_Header_Uid_By_Commisioning_Discharging();
Report_Headers Select_Report_Header_Uid_Finished();
/// The finished ones under these documents, and those whose document or template is gone, of turbines still stored.
Report_Headers Get_Headers_Sent(const std::vector<int>& repository_ids);

} // namespace DAO_OC_Report_Header

namespace DAO_OC_Report_Group {

std::optional<DO_OC_Report_Group> Select_Report_Group_By_Report_Group_Uid(const QString& report_group_uid);
Report_Groups Select_Report_Group_By_Report_Header_Uid(const QString& report_header_uid);
void Delete_Report_Group_By_Report_Header_Uid(const QString& report_header_uid);

} // namespace DAO_OC_Report_Group

namespace DAO_OC_Report_Row {

QStringList Select_All_Report_Rows_Uids();
/// In the order of their phases, then their own.
Report_Rows Select_Report_Rows_By_Header_Report_Uid_Do(const QString& report_header_uid);
/// The same, each with its image when that is on the device.
std::vector<VDO_OC_Report_Row> Select_Report_Rows_By_Header_Report_Uid_Vdo(const QString& report_header_uid);
/// The completed steps of the report's phases of that type.
Report_Rows Select_Report_Rows_By_Header_Report_Uid_Do_By_Status_Uid(const QString& report_header_uid,
                                                                     const QString& template_group_type_uid);
/// The start of the first of them, as stored; empty when there is none. It reads no other step.
QString Select_Phase_Start_Date(const QString& report_header_uid, const QString& template_group_type_uid);
std::optional<DO_OC_Report_Row> Select_Report_Row_By_Report_Row_Uid(const QString& report_row_uid);
/// How many of the report's steps have been answered, done or not.
int Count_Completed_Rows(const QString& report_header_uid);

void Update_Report_Row_Status_By_Template_Row_Img(const QString& template_row_img, Repository_Status status);
void Update_Report_Row_Repository_Status_By_Report_Row(const QString& report_row_uid, Repository_Status status);
void Update_Report_Row_Pending(const QString& report_row_uid, bool pending);
void Delete_Report_Row_By_Report_Header_Uid(const QString& report_header_uid);

} // namespace DAO_OC_Report_Row

namespace DAO_OC_Report_Row_Photo {

Report_Photos Select_Report_Row_Photo_By_Report_Row_Uid(const QString& report_row_uid);
/// Those of the steps, in their order.
Report_Photos Select_Report_Row_Photos_By_Report_Uid_Lst(const Report_Rows& rows);
std::optional<DO_OC_Report_Row_Photo> Select_Report_Row_Photo_By_Binary_Uid(const QString& binary_uid);
/// Those that the report's steps name.
Report_Photos Select_Report_Row_Photo_By_Report_Header_Uid(const QString& report_header_uid);
void Update_Report_Row_Photo_Status_By_Binary_Uid(const QString& binary_uid, Repository_Status status);
void Delete_Report_Row_Photo_By_Binary_Uid(const QString& binary_uid);

} // namespace DAO_OC_Report_Row_Photo
