#pragma once

// A report: one execution of a template, on one turbine, under one work order.

#include "core/shared_identifiers.h"
#include "modules/operations/rows/template_rows.h"

#include <optional>

struct DO_OC_Report_Header : DO, IListable2 {
    ROW_BEGIN(DO_OC_Report_Header, DO);
    FIELD(QString, report_header_uid, .key = true);
    FIELD(QString, template_header_uid);
    FIELD(QString, report_header_start_date);
    FIELD(QString, report_header_end_date);    ///< when it was finished or cancelled
    FIELD(QString, report_header_change_date); ///< when it entered the commissioning phase
    FIELD(std::optional<int>, report_header_number);
    FIELD(QString, report_header_name);
    FIELD(QString, report_header_description);
    FIELD(QString, report_header_explanation); ///< typed by the technician
    FIELD(QString, workorder_code);
    FIELD(QString, validation_state); ///< a name of OT_Validation_States
    FIELD(QString, technology);
    FIELD(QString, user_uid); ///< the alias of its technician, in lower case
    FIELD(QString, user_name);
    FIELD(int, repository_id, .tolerant = true);
    FIELD(QString, machine_uid);
    FIELD(QString, deployment_uid);
    FIELD(QString, report_status_uid);
    FIELD(int, spend_time_commissioning, .tolerant = true); ///< in seconds
    FIELD(int, spend_time_decommissioning, .tolerant = true);
    FIELD(int, spend_total_time, .tolerant = true);
    FIELD(QString, technician);
    FIELD(QString, supervisor);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(bool, epi_validation, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, closed); ///< "1" in an answer: the back end has closed it
    FIELD(bool, pending, .tolerant = true);
    FIELD(int, wo_validated, .tolerant = true); ///< see Work_Order_Check
    FIELD(bool, digital_surveillence, .tolerant = true);
    FIELD(int, report_header_id, .tolerant = true); ///< the back end's number; 0 until it has acknowledged the header
    FIELD(bool, has_epi_validation, .tolerant = true);
    FIELD(Repository_Status, repository_group_status); ///< of its images together
    ROW_END();

    /// What `wo_validated` holds.
    enum Work_Order_Check { invalid = 0, validated = 1, waiting = 2, failed = 3 };

    bool in_progress() const {
        return report_status_uid == Shared::Report_Status_Discharge ||
               report_status_uid == Shared::Report_Status_Commissioning;
    }
    bool finished() const {
        return report_status_uid == Shared::Report_Status_Finished_OK ||
               report_status_uid == Shared::Report_Status_Finished_No_OK;
    }
    bool cancelled() const { return report_status_uid == Shared::Report_Status_Cancelled; }
    bool closed_on_server() const { return closed == u"1"; }

    QString Get_UID() const override { return report_header_uid; }
    QString Get_Text() const override { return report_header_name; }
};

/// A phase of a report.
struct DO_OC_Report_Group : DO {
    ROW_BEGIN(DO_OC_Report_Group, DO);
    FIELD(QString, report_group_uid, .key = true);
    FIELD(QString, report_group_description);
    FIELD(int, report_group_order, .tolerant = true);
    FIELD(QString, template_group_uid);
    FIELD(QString, report_header_uid);
    FIELD(QString, template_group_type_uid);
    FIELD(QString, user_uid); ///< the alias as it is stored, not lower-cased
    FIELD(bool, enabled, .tolerant = true);
    FIELD(bool, pending, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

/// A step of a report. It is open until it is `completed`; then done or, with the reason in its comment, not done.
struct DO_OC_Report_Row : DO {
    ROW_BEGIN(DO_OC_Report_Row, DO);
    FIELD(QString, report_row_uid, .key = true);
    FIELD(QString, report_row_description);
    FIELD(int, report_row_order, .tolerant = true);
    FIELD(bool, report_row_accomplished, .tolerant = true);
    FIELD(QString, template_row_uid);
    FIELD(QString, report_group_uid);
    FIELD(bool, signature, .tolerant = true);
    FIELD(QString, report_row_comment);
    FIELD(QString, following_row_uid);
    FIELD(QString, user_uid);
    FIELD(QString, photo_uid); ///< its image and the image's record; empty when it has none
    FIELD(QString, template_row_img);
    FIELD(bool, template_row_photo_option, .tolerant = true);
    FIELD(bool, completed, .tolerant = true);
    FIELD(bool, pending, .tolerant = true);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(bool, mandatory_epi_photo, .tolerant = true);
    FIELD(QString, start_date);
    FIELD(QString, end_date);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, closed);
    FIELD(Repository_Status, repository_status); ///< of its illustration
    ROW_END();

    bool not_done() const { return completed && !report_row_accomplished; }
};

/// The record of a step's one image, a photo or a signature. Its content is the DO_Binary of the same uid.
struct DO_OC_Report_Row_Photo : DO {
    ROW_BEGIN(DO_OC_Report_Row_Photo, DO);
    FIELD(QString, binary_uid, .key = true);
    FIELD(QString, report_row_uid);
    FIELD(QString, binary_filename); ///< the moment of the capture
    FIELD(QString, binary_ext);
    FIELD(QString, binary_mime);
    FIELD(bool, pending, .tolerant = true);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, closed);
    FIELD(Repository_Status, repository_status);
    ROW_END();
};

/// A part of a report that she threw away once the server had all of it: its header, a phase, a step or a photo record.
/// The server goes on serving them, and the download leaves them out.
struct DO_OC_Thrown_Away : DO {
    ROW_BEGIN(DO_OC_Thrown_Away, DO);
    FIELD(QString, uid, .key = true);
    ROW_END();
};

/// The image of a photo record that is gone, until its content is deleted too: the record and this mark go in one
/// transaction, and the content, which is in another file, follows as soon as that file takes the write.
struct DO_OC_Image_Left : DO {
    ROW_BEGIN(DO_OC_Image_Left, DO);
    FIELD(QString, binary_uid, .key = true);
    ROW_END();
};

using Report_Headers = std::vector<DO_OC_Report_Header>;
using Report_Groups = std::vector<DO_OC_Report_Group>;
using Report_Rows = std::vector<DO_OC_Report_Row>;
using Report_Photos = std::vector<DO_OC_Report_Row_Photo>;
