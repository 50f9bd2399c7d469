/*
 * Builds the bodies of a report's upload from its stored rows, one `of` for each kind of row. Each
 * copies field by field into a new body and returns it, leaving the row as it was. Headers pass
 * unchanged, groups may be given a user, steps have their flags and order turned into texts, and
 * photo records are marked enabled. A field added to a body has to be copied here as well, or it
 * goes out with its default.
 */
#include "modules/operations/upload/upload_bodies.h"

#include "core/shared.h"
#include "net/users/dao_user_auth.h"

namespace {

// For the step's body, which declares these flags as texts.
QString flag(bool value) {
    return value ? "1" : "0";
}

// Blank and null both come out as null, so the body never carries an empty uid. A uid with other
// characters is returned untrimmed: "  " gives null, " a " stays " a ".
QString or_null(const QString& uid) {
    return uid.trimmed().isEmpty() ? QString() : uid;
}

} // namespace

// The header's validation_state and pending mark have no field in the body and are not sent.
Struct_Report_Header Struct_Report_Header::of(const DO_OC_Report_Header& header) {
    Struct_Report_Header body;
    body.report_header_uid = header.report_header_uid;
    body.template_header_uid = header.template_header_uid;
    body.report_header_start_date = header.report_header_start_date;
    body.report_header_end_date = header.report_header_end_date;
    body.spend_time_commissioning = header.spend_time_commissioning;
    body.spend_time_decommissioning = header.spend_time_decommissioning;
    body.spend_total_time = header.spend_total_time;
    body.report_header_name = header.report_header_name;
    body.report_header_description = header.report_header_description;
    body.report_header_explanation = header.report_header_explanation;
    body.technology = header.technology;
    body.user_uid = header.user_uid;
    body.user_name = header.user_name;
    body.deployment_uid = header.deployment_uid;
    body.machine_uid = header.machine_uid;
    body.report_status_uid = header.report_status_uid;
    body.technician = header.technician;
    body.supervisor = header.supervisor;
    body.workorder_code = header.workorder_code;
    body.wo_validated = header.wo_validated;
    body.epi_validation = header.epi_validation;
    body.has_epi_validation = header.has_epi_validation;
    return body;
}

Struct_Report_Group Struct_Report_Group::of(const DO_OC_Report_Group& group) {
    Struct_Report_Group body;
    body.report_group_uid = group.report_group_uid;
    body.report_header_uid = group.report_header_uid;
    body.template_group_uid = group.template_group_uid;
    body.report_group_description = group.report_group_description;
    body.report_group_order = group.report_group_order;
    body.template_group_type_uid = group.template_group_type_uid;
    body.user_uid = group.user_uid;
    // Only a null user is replaced; an empty text that is not null stays as it is.
    if (body.user_uid.isNull())
        body.user_uid = Shared::DirectorioActivoOld;
    // Still null when no previous user is known either, and only then is the current alias taken.
    if (body.user_uid.isNull())
        body.user_uid = DAO_User_Auth::alias();
    return body;
}

Struct_Report_Row Struct_Report_Row::of(const DO_OC_Report_Row& row) {
    Struct_Report_Row body;
    body.report_group_uid = row.report_group_uid;
    body.template_row_uid = row.template_row_uid;
    body.report_row_uid = row.report_row_uid;
    body.report_row_description = row.report_row_description;
    // Position 3 goes as "3".
    body.report_row_order = QString::number(row.report_row_order);
    body.report_row_accomplished = flag(row.report_row_accomplished);
    // Unlike a group, a step with no user gets no substitute.
    body.user_uid = row.user_uid;
    body.signature = flag(row.signature);
    body.report_row_comment = row.report_row_comment;
    body.following_row_uid = row.following_row_uid;
    // A step without a photo or a template image must send null here, not an empty text.
    body.photo_uid = or_null(row.photo_uid);
    body.template_row_img = or_null(row.template_row_img);
    body.completed = flag(row.completed);
    body.pending = flag(row.pending);
    body.start_date = row.start_date;
    body.end_date = row.end_date;
    body.template_row_photo_option = row.template_row_photo_option;
    return body;
}

Struct_Report_Row_Photo Struct_Report_Row_Photo::of(const DO_OC_Report_Row_Photo& photo) {
    Struct_Report_Row_Photo body;
    body.binary_uid = photo.binary_uid;
    body.binary_filename = photo.binary_filename;
    body.binary_ext = photo.binary_ext;
    body.binary_mime = photo.binary_mime;
    body.report_row_uid = photo.report_row_uid;
    // Not read from the row: each photo record goes up as enabled.
    body.enabled = true;
    return body;
}
