// The protective-equipment checks that the device uploads, and the mails that the server sends on for it.

#include "backend/api/subject.h"

namespace {

// create_check uses this list both as what is allowed and as what is needed, so a check must bring
// exactly these members. One added here becomes compulsory for the device.
const QStringList check_members = {"kel_ds_verification_uid",
                                   "user_uid",
                                   "report_header_id",
                                   "report_header_uid",
                                   "report_header_name",
                                   "supervisor",
                                   "technician",
                                   "verification_result",
                                   "justification_type",
                                   "justification",
                                   "epi_validation_photo_uid",
                                   "created_at",
                                   "changed_at",
                                   "kel_ds_verification_date"};

/// The check, given back in a list as the server stores it.
QJsonValue create_check(const Call& call) {
    const Record body = call.body();
    body.allows_only(check_members);
    body.needs(check_members);
    Row row = body.json();
    // Set by the server: "enabled" isn't among the allowed members, so the device can't send it.
    row.insert("enabled", true);
    // A list of one, although a single check was sent.
    return QJsonArray{call.store["oc_ppe_checks"].put(row)};
}

QJsonValue create_check_items(const Call& call) {
    QJsonArray echo;
    // Each record is checked and stored before the next is looked at, and the echo keeps the order
    // of the upload.
    for (const Record& record : call.records()) {
        record.allows_only({"kel_ds_verification_epi_uid", "kel_ds_verification_uid", "epi_uid",
                            "verification_epi_result", "created_at", "changed_at"});
        // The two dates are allowed but not needed here, unlike in the check itself.
        record.needs({"kel_ds_verification_epi_uid", "kel_ds_verification_uid", "epi_uid", "verification_epi_result"});
        Row row = record.json();
        row.insert("enabled", true);
        echo.append(call.store["oc_ppe_items"].put(row));
    }
    return echo;
}

/// Kept as it came, so that a test can read what each recipient was sent.
QJsonValue send_mail(const Call& call) {
    const Record body = call.body();
    body.allows_only({"email_subject", "email_senders", "email_body", "files"});
    body.needs({"email_subject", "email_senders", "email_body"});
    // "files" may be missing, which counts as an empty list. In each file the "data" is compulsory
    // and the "name" is not.
    for (const QJsonValue& file : body.has("files") ? body.list("files") : QJsonArray()) {
        const Record attached(file);
        attached.allows_only({"data", "name"});
        attached.needs({"data"});
    }
    // Stored only after every file has passed, so a refused mail leaves no row for a test to find.
    call.store["oc_ppe_mails"].put(body.json());
    return QJsonObject{{"Response", "OK"}};
}

void serve(Api& api) {
    api.table("oc_ppe_checks", "kel_ds_verification_uid");
    api.table("oc_ppe_items", "kel_ds_verification_epi_uid");
    api.table("oc_ppe_mails", "", Mark::none);
    api.post("kel/instruction/kel_ds_verification/create", create_check);
    api.post("kel/instruction/kel_ds_verification/epi/multiple", create_check_items);
    api.post("common/mail/send/mail_ds", send_mail);
}

// No function to populate is given: this subject puts no rows of its own, and its tables fill
// through the uploads.
const Subject subject("ppe_uploads", Stage::inspections, serve);

} // namespace
