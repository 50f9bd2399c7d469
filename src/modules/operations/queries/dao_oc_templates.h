#pragma once

#include "modules/operations/rows/view_rows.h"

#include <QStringList>

// The templates, and the catalogues of protective equipment and lock-out tools. Every value is bound.

namespace DAO_OC_EPI {

/// The template's items, each with its picture when that is on the device.
std::vector<VDO_OC_Epi> Select_VDO_Epi_Tool_By_Header_Uid(const QString& template_header_uid);
void Update_Epi_By_Epi_Img(const QString& image_uid, Repository_Status status);
/// Marks downloaded the items whose pictures are among those.
void Update_Epis_Repository_Status(const QStringList& binary_uids);

} // namespace DAO_OC_EPI

namespace DAO_OC_EPI_Group {

/// The one group of the catalogues' pictures, made when it is missing.
DO_OC_EPI_Group the_group();
void Update_EPI_Group_By_EPI_Group_Uid(Repository_Status status);
std::vector<DO_OC_EPI_Group> Get_EPIS_Group_List(Repository_Status other_than);

} // namespace DAO_OC_EPI_Group

namespace DAO_OC_Loto_Tool {

std::vector<VDO_OC_Loto_Tool> Select_VDO_Loto_Tool_By_Header_Uid(const QString& template_header_uid);
std::vector<DO_OC_Loto_Tool> Select_Loto_Tool_By_Header_Uid(const QString& template_header_uid);
void Update_Loto_Tool_By_Loto_Tool_Img(const QString& image_uid, Repository_Status status);
void Update_Loto_Repository_Status(const QStringList& binary_uids);
void Delete_Template_Header_Loto_Tool_Not_Template_Header_Uids(const QStringList& template_header_uids);

} // namespace DAO_OC_Loto_Tool

namespace DAO_OC_Personal_Protective_Equipment {

std::vector<VDO_OC_Personal_Protective_Equipment>
Select_VDO_Personal_Protective_Equipment_By_Header_Uid(const QString& template_header_uid);
void Update_Personal_Protective_Equipment_By_Personal_Protective_Equipment_Img(const QString& image_uid,
                                                                               Repository_Status status);

} // namespace DAO_OC_Personal_Protective_Equipment

namespace DAO_OC_Template_Group {

/// In their order.
std::vector<DO_OC_Template_Group> Select_Template_Groups_By_Template_Header_Uid(const QString& template_header_uid);

} // namespace DAO_OC_Template_Group

namespace DAO_OC_Template_Header {

std::optional<DO_OC_Template_Header> Select_Template_Header_By_Uid(const QString& template_header_uid);
/// Those published under these documents.
std::vector<DO_OC_Template_Header> Get_Headers_Master(const std::vector<int>& repository_ids);
/// Those whose illustrations are not all in that state.
std::vector<DO_OC_Template_Header> Select_Template_Header_Status_By_Status_Uid(Repository_Status other_than);
void Update_Template_Header_Status_By_Template_Header_Uid(const QString& template_header_uid, Repository_Status status);

} // namespace DAO_OC_Template_Header

namespace DAO_OC_Template_Row {

/// Every step of the template, in the order of its groups and then its own, each with its illustration.
std::vector<VDO_OC_Template_Row> Select_Template_Rows_By_Template_Header_Uid(const QString& template_header_uid);
std::vector<DO_OC_Template_Row>
Select_Template_Rows_With_Image_By_Template_Header_Uid(const QString& template_header_uid);
std::vector<DO_OC_Template_Row>
Select_Template_Rows_By_Template_Header_Uid_And_Group_Uid(const QString& template_header_uid,
                                                          const QString& template_group_uid);
void Update_Template_Row_Status_By_Template_Row_Img(const QString& image_uid, Repository_Status status);

} // namespace DAO_OC_Template_Row

namespace DAO_Template_Header_Classification {

std::vector<DO_Template_Header_Classification>
Select_Template_Header_Classification_By_Template_Header_Uid(const QString& template_header_uid);
void Delete_Template_Header_Classification_Not_Template_Header_Uids(const QStringList& template_header_uids);
void Delete_Template_Header_Classification_By_Template_Header_Uids(const QStringList& template_header_uids);

} // namespace DAO_Template_Header_Classification
