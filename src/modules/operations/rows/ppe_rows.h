#pragma once

// The photo check of a report's protective equipment, its mails, and who receives them.

#include "core/rows/do.h"

/// One photo check of the protective equipment of a report.
struct DO_DS_Verification : DO {
    ROW_BEGIN(DO_DS_Verification, DO);
    FIELD(QString, kel_ds_verification_uid, .key = true);
    FIELD(QString, user_uid);
    FIELD(int, report_header_id, .tolerant = true); ///< 0 until the report's header is acknowledged
    FIELD(QString, report_header_uid);
    FIELD(QString, report_header_name);
    FIELD(QString, supervisor);
    FIELD(QString, technician);
    FIELD(QString, verification_result); ///< "OK" when every detectable item was found, else "KO"
    FIELD(QString, justification_type);  ///< null for "OK"
    FIELD(QString, justification);       ///< null for "OK"
    FIELD(QString, epi_validation_photo_uid);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, kel_ds_verification_date);
    FIELD(bool, pending, .tolerant = true);
    ROW_END();
};

/// The outcome of a check for one detectable item.
struct DO_DS_Verification_Epi : DO {
    ROW_BEGIN(DO_DS_Verification_Epi, DO);
    FIELD(QString, kel_ds_verification_epi_uid, .key = true);
    FIELD(QString, kel_ds_verification_uid);
    FIELD(QString, epi_uid);
    FIELD(QString, verification_epi_result); ///< "OK" when the detector found it, else "KO"
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(bool, pending, .tolerant = true);
    ROW_END();
};

using PPE_Items = std::vector<DO_DS_Verification_Epi>;

/// A check as it is uploaded.
struct DS_Verification_Struct {
    RECORD_BEGIN(DS_Verification_Struct);
    FIELD(QString, kel_ds_verification_uid);
    FIELD(QString, user_uid);
    FIELD(int, report_header_id);
    FIELD(QString, report_header_uid);
    FIELD(QString, report_header_name);
    FIELD(QString, supervisor);
    FIELD(QString, technician);
    FIELD(QString, verification_result);
    FIELD(QString, justification_type);
    FIELD(QString, justification);
    FIELD(QString, epi_validation_photo_uid);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(QString, kel_ds_verification_date);
    RECORD_END();

    DS_Verification_Struct() = default;
    explicit DS_Verification_Struct(const DO_DS_Verification& check)
        : kel_ds_verification_uid(check.kel_ds_verification_uid),
          user_uid(check.user_uid),
          report_header_id(check.report_header_id),
          report_header_uid(check.report_header_uid),
          report_header_name(check.report_header_name),
          supervisor(check.supervisor),
          technician(check.technician),
          verification_result(check.verification_result),
          justification_type(check.justification_type),
          justification(check.justification),
          epi_validation_photo_uid(check.epi_validation_photo_uid),
          created_at(check.created_at),
          changed_at(check.changed_at),
          kel_ds_verification_date(check.kel_ds_verification_date) {}
};

/// An item's outcome as it is uploaded.
struct DS_Verification_Epi_Struct {
    RECORD_BEGIN(DS_Verification_Epi_Struct);
    FIELD(QString, kel_ds_verification_epi_uid);
    FIELD(QString, kel_ds_verification_uid);
    FIELD(QString, epi_uid);
    FIELD(QString, verification_epi_result);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    RECORD_END();

    DS_Verification_Epi_Struct() = default;
    explicit DS_Verification_Epi_Struct(const DO_DS_Verification_Epi& item)
        : kel_ds_verification_epi_uid(item.kel_ds_verification_epi_uid),
          kel_ds_verification_uid(item.kel_ds_verification_uid),
          epi_uid(item.epi_uid),
          verification_epi_result(item.verification_epi_result),
          created_at(item.created_at),
          changed_at(item.changed_at) {}
};

/// The record of the photo of a check. Its content is the DO_Binary named by `binary_uid`.
struct DO_EPI_Photo_Metadata : DO {
    ROW_BEGIN(DO_EPI_Photo_Metadata, DO);
    FIELD(QString, photoUID, .key = true);
    FIELD(QString, Filename); ///< the local moment of the capture and the technician's first name
    FIELD(QString, Extension);
    FIELD(QString, ImageMime);
    FIELD(QString, binary_uid);
    FIELD(bool, pending, .tolerant = true);
    ROW_END();
};

/// The photo's record as it is uploaded.
struct Photo_Metadata {
    RECORD_BEGIN(Photo_Metadata);
    FIELD(QString, binary_uid);
    FIELD(QString, binary_filename);
    FIELD(QString, binary_ext);
    FIELD(QString, binary_mime);
    FIELD(QString, photoUID);
    RECORD_END();

    Photo_Metadata() = default;
    explicit Photo_Metadata(const DO_EPI_Photo_Metadata& photo)
        : binary_uid(photo.binary_uid),
          binary_filename(photo.Filename),
          binary_ext(photo.Extension),
          binary_mime(photo.ImageMime),
          photoUID(photo.photoUID) {}
};

/// A mail about a check, kept until it has been sent.
struct DO_DS_Send_Email : DO {
    /// Stand in a subject or body until the upload knows what they stand for.
    static inline const QString header_id_placeholder = "****REPLACEWITHHEADERID****";
    static inline const QString work_order_placeholder = "****REPLACEOT****";

    ROW_BEGIN(DO_DS_Send_Email, DO);
    FIELD(QString, Id, .key = true);
    FIELD(bool, IsPending, .tolerant = true);
    FIELD(QString, Email_Body);    ///< HTML
    FIELD(QString, Email_Senders); ///< the recipients, joined by ";"
    FIELD(QString, Email_Subject);
    FIELD(QString, FileID); ///< the check's photo
    FIELD(QString, Report_Header_Uid);
    FIELD(bool, IsVerificationResultsEmail, .tolerant = true); ///< the detector's results, with its log attached
    FIELD(QString, FileName);                                  ///< that log, in the data folder
    ROW_END();

    bool has_placeholders() const {
        for (const QString* text : {&Email_Body, &Email_Subject})
            if (text->contains(header_id_placeholder) || text->contains(work_order_placeholder))
                return true;
        return false;
    }
};

/// Who receives the detector's results. The table has no key.
struct DO_DS_Output_Mail_Recipient : DO {
    ROW_BEGIN(DO_DS_Output_Mail_Recipient, DO);
    FIELD(QString, Ds_output_mail_recipient_id);
    FIELD(QString, Ds_output_mail_recipient_uid);
    FIELD(QString, Ds_output_mail);
    FIELD(bool, Enabled, .tolerant = true);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    ROW_END();
};
