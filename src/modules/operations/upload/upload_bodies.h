/*
 * Declares what is sent for a report, its groups, steps, photo records and images, and what comes
 * back for an image. The four report bodies are filled by their static `of` from a stored row; the
 * image's body has none. The type given to a field decides the form in which it travels, so the
 * same kind of value can be a number or bool in one body and a text in another.
 */
#pragma once

// The reports as the server takes them. These bodies write their nulls.

#include "modules/operations/rows/report_rows.h"
#include "sync/binaries/do_binary.h"

struct Struct_Report_Header {
    RECORD_BEGIN(Struct_Report_Header);
    FIELD(QString, report_header_uid);
    FIELD(QString, template_header_uid);
    FIELD(QString, report_header_start_date);
    FIELD(QString, report_header_end_date);
    FIELD(int, spend_time_commissioning);
    FIELD(int, spend_time_decommissioning);
    FIELD(int, spend_total_time);
    FIELD(QString, report_header_name);
    FIELD(QString, report_header_description);
    FIELD(QString, report_header_explanation);
    FIELD(QString, technology);
    FIELD(QString, user_uid);
    FIELD(QString, user_name);
    FIELD(QString, deployment_uid);
    FIELD(QString, machine_uid);
    FIELD(QString, report_status_uid);
    FIELD(QString, technician);
    FIELD(QString, supervisor);
    FIELD(QString, workorder_code);
    // A number, not a flag: a check of the work order can leave it validated, invalid, failed or
    // waiting.
    FIELD(int, wo_validated);
    FIELD(bool, epi_validation);
    FIELD(bool, has_epi_validation);
    RECORD_END();

    // The body is a copy, so a later change to the header needs a new one.
    static Struct_Report_Header of(const DO_OC_Report_Header& header);
};

struct Struct_Report_Group {
    RECORD_BEGIN(Struct_Report_Group);
    FIELD(QString, report_group_uid);
    FIELD(QString, report_header_uid);
    FIELD(QString, template_group_uid);
    FIELD(QString, report_group_description);
    // A number here, while the step's order is a text.
    FIELD(int, report_group_order);
    FIELD(QString, template_group_type_uid);
    FIELD(QString, user_uid); ///< of whoever made it; a group that names nobody goes under the previous user's name
    RECORD_END();

    // For a group with a null user the result depends on the users known at the time of the call.
    static Struct_Report_Group of(const DO_OC_Report_Group& group);
};

/// Its flags and order go as texts, but for the photo option.
struct Struct_Report_Row {
    RECORD_BEGIN(Struct_Report_Row);
    FIELD(QString, report_group_uid);
    FIELD(QString, template_row_uid);
    FIELD(QString, report_row_uid);
    FIELD(QString, report_row_description);
    FIELD(QString, report_row_order);
    FIELD(QString, report_row_accomplished);
    FIELD(QString, user_uid);
    // Only a flag, "1" or "0", like report_row_accomplished, completed and pending.
    FIELD(QString, signature);
    FIELD(QString, report_row_comment);
    FIELD(QString, following_row_uid);
    FIELD(QString, photo_uid); ///< null when it has none
    // Null when blank, as photo_uid is.
    FIELD(QString, template_row_img);
    FIELD(QString, completed);
    FIELD(QString, pending);
    FIELD(QString, start_date);
    FIELD(QString, end_date);
    FIELD(bool, template_row_photo_option);
    RECORD_END();

    static Struct_Report_Row of(const DO_OC_Report_Row& row);
};

// Ties an image to its step by their uids; the image's bytes travel apart, in Struct_Binary.
struct Struct_Report_Row_Photo {
    RECORD_BEGIN(Struct_Report_Row_Photo);
    FIELD(QString, binary_uid);
    FIELD(QString, binary_filename);
    FIELD(QString, binary_ext);
    FIELD(QString, binary_mime);
    FIELD(QString, report_row_uid);
    FIELD(bool, enabled);
    RECORD_END();

    static Struct_Report_Row_Photo of(const DO_OC_Report_Row_Photo& photo);
};

// Whoever fills this encodes the bytes first: every 3 bytes become 4 characters.
struct Struct_Binary {
    RECORD_BEGIN(Struct_Binary);
    FIELD(QString, binary_uid);
    FIELD(QByteArray, binary_raw); ///< Base64
    RECORD_END();
};

/// What the server answers for an image: its uid for it.
struct Binary_Answer {
    RECORD_BEGIN(Binary_Answer);
    FIELD(QString, binary_uid);
    RECORD_END();
};
