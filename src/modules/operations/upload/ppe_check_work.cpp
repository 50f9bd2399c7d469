/*
 * Turns the result of a photo check into stored rows and then into uploads. record_ppe_check
 * builds the check, one row for each detectable item, the photo, the photo's record and up to two
 * mails in memory, tied together by uids made on the device. It writes the photo, then the other
 * rows in one transaction, and calls IH_OC_Sender after that, so that a request speaks of what is
 * already stored. The helpers above it read the addresses and the names of places that the mails
 * need. The rows start as pending, which lets a later resend find whatever did not go out now.
 */
#include "core/log.h"
#include "core/new_uid.h"
#include "core/shared.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/rows/do_ds_email.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rules/ppe_mails.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/operation_work.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "sync/binaries/dao_binary.h"

#include <QSaveFile>

namespace {

QString now() {
    return Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT_2);
}

// A farm or machine that is not on the device gives an empty text, so the mails can still be
// written without its name.
PPE_Mails::Place place_of(const DO_OC_Report_Header& header) {
    const auto machine = DAO_KEL::Select_Machine_By_Uid(header.machine_uid);
    const auto farm = DAO_KEL_Deployment::Select_Deployment_By_Uid(header.deployment_uid);
    return {.deployment_txt = farm ? farm->Deployment_txt : QString(),
            .machine_txt = machine ? machine->Machine_txt : QString()};
}

/// Those who follow the detector, in the order of their table.
QStringList detector_followers() {
    const std::vector<QString> addresses =
        operations_db().Query<QString>("SELECT Ds_output_mail FROM DO_DS_Output_Mail_Recipient ORDER BY rowid");
    return {addresses.begin(), addresses.end()};
}

/// Those in charge of the turbine's location, as Maximo knows it: the site, and the two parts after it.
QStringList in_charge_of(const DO_OC_Report_Header& header) {
    const auto machine = DAO_KEL::Select_Machine_By_Uid(header.machine_uid);
    // A code "AA.BB.CC.DD" is looked up as Siteid "AA" and Location "BB.CC"; parts after the third
    // are ignored. A code of fewer than three parts, or an unknown machine, gives no addresses,
    // and the size test has to come before parts[1] and parts[2] are read.
    const QStringList parts = machine ? machine->Machine_Code.split('.') : QStringList();
    if (parts.size() < 3)
        return {};
    const auto found = database(Shared::READ_DB_NAME)
                           .Table<DO_DS_Email>()
                           .Where("Location = ? AND Siteid = ?", parts[1] + '.' + parts[2], parts[0])
                           .FirstOrDefault();
    if (!found)
        return {};
    // Columns may be blank here. The caller passes the list through PPE_Mails::recipients and
    // tests that result for emptiness, not this list.
    return {found->Jbmail, found->Jpmail, found->Staffmail, found->Staff2mail, found->Staff3mail};
}

// The part that both mails share. The caller still has to set the body and the recipients, and for
// the results also FileName, which EmailData uses to find the detector's log.
DO_DS_Send_Email mail_of(const DO_OC_Report_Header& header, const QString& photo_uid, bool results) {
    DO_DS_Send_Email mail;
    mail.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    mail.IsPending = true;
    mail.Email_Subject = PPE_Mails::subject(results, header.report_header_id);
    mail.FileID = photo_uid;
    mail.Report_Header_Uid = header.report_header_uid;
    mail.IsVerificationResultsEmail = results;
    return mail;
}

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show(text, Shared::modules::OC);
}

} // namespace

namespace Operation_Work {

QString record_ppe_check(const QString& report_header_uid, const PPE_Check& check) {
    // Read from the database and not taken from the open report, whose copy may be behind. This
    // copy is also the one changed and sent further down.
    auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!header)
        throw std::runtime_error("There is no such report");
    if (check.photo.isEmpty())
        throw std::invalid_argument("A check needs its photo");
    auto& open = Shared::Actual_Report_Header;
    // The open report learns the number that the stored one already has. A stored number of 0
    // means that none is known yet, and must not overwrite anything.
    if (open && open->report_header_uid == report_header_uid && header->report_header_id != 0)
        open->report_header_id = header->report_header_id;
    // Taken once, so that the check and its items carry the same moment.
    const QString moment = now();

    DO_DS_Verification verification;
    verification.kel_ds_verification_uid = new_uid();
    verification.user_uid = header->user_uid;
    verification.report_header_id = header->report_header_id;
    verification.report_header_uid = header->report_header_uid;
    verification.report_header_name = header->report_header_name;
    verification.supervisor = header->supervisor;
    verification.technician = header->technician;
    verification.enabled = true;
    verification.created_at = verification.changed_at = verification.kel_ds_verification_date = moment;
    verification.pending = true;

    PPE_Items items;
    QStringList missing;
    for (const VDO_OC_Epi& listed : check.items) {
        // An item that the detector cannot recognise gets no row and has no say in the result.
        if (!listed.detectable)
            continue;
        DO_DS_Verification_Epi item;
        item.kel_ds_verification_epi_uid = new_uid();
        item.kel_ds_verification_uid = verification.kel_ds_verification_uid;
        item.epi_uid = listed.epi_uid;
        // Status 1 gives "OK" and any other value "KO". Just the items with status 2 are named in
        // the mail as missing.
        item.verification_epi_result = listed.detection_Status == 1 ? "OK" : "KO";
        item.enabled = true;
        item.created_at = item.changed_at = moment;
        item.pending = true;
        if (listed.detection_Status == 2)
            missing += listed.epi_description;
        items.push_back(std::move(item));
    }
    // True for an empty list as well: with no detectable item listed the result is "OK", and no
    // justification is stored or mailed.
    const bool all_found = std::ranges::all_of(
        items, [](const DO_DS_Verification_Epi& item) { return item.verification_epi_result == u"OK"; });
    verification.verification_result = all_found ? "OK" : "KO";
    if (!all_found) {
        verification.justification_type = check.justification_type;
        verification.justification = check.justification;
    }

    DO_Binary photo;
    photo.Binary_uid = new_uid();
    photo.Binary = check.photo;
    photo.User_Uid = DAO_User_Auth::alias();
    photo.Pending = true;
    // This uid ties everything together: the photo is stored under it, and the check, the photo's
    // record and both mails name it.
    verification.epi_validation_photo_uid = photo.Binary_uid;
    const auto person = DAO_User::Instance().User_Qod();
    DO_EPI_Photo_Metadata record;
    record.photoUID = new_uid();
    record.Filename = Date_Time::now_local().to_string(App_Config::DB_DATETIME_PHOTO_NAME) + "_" +
                      (person ? person->firstname : QString()) + ".jpg";
    record.Extension = "jpg";
    record.ImageMime = "image/jpeg";
    record.binary_uid = photo.Binary_uid;
    record.pending = true;

    // The check's uid keeps the files of different checks apart. The results mail carries the same
    // name, and mail_answered removes the file once that mail is sent.
    const QString results_file = "ResultsFromTensor_" + verification.kel_ds_verification_uid + ".txt";
    {
        QSaveFile out(device().folders().in_data(results_file));
        // A failed write is logged and the check goes on, because EmailData leaves out an
        // attachment that it cannot open. QSaveFile puts the file in place at commit, so half a
        // log is not left behind.
        if (!out.open(QIODevice::WriteOnly) || out.write(check.detector_results.join('\n').toUtf8()) < 0 ||
            !out.commit())
            log("OC-<color=red>Report error: the detector's results could not be written</color>");
    }

    // The photo first: the records name it.
    std::vector<DO_DS_Send_Email> mails;
    const PPE_Mails::Place place = place_of(*header);
    // Without anyone to write to, no results mail is made, as a mail with no recipient would stay
    // pending.
    if (const QString to = PPE_Mails::recipients(detector_followers()); !to.isEmpty()) {
        DO_DS_Send_Email results = mail_of(*header, photo.Binary_uid, true);
        results.Email_Body = PPE_Mails::results_body(*header, place);
        results.Email_Senders = to;
        results.FileName = results_file;
        log("Emails output" + to);
        mails.push_back(std::move(results));
    }
    if (!all_found) {
        const QString to = PPE_Mails::recipients(in_charge_of(*header));
        if (to.isEmpty()) {
            log("OC-<color=red>Report error: No hay nadie a quien enviar el email!</color>");
        } else {
            PPE_Mails::Justification why{.type = check.justification_type,
                                         .text = check.justification,
                                         .missing = missing,
                                         .local_time =
                                             Date_Time::now_local().to_string(App_Config::DB_DATETIME_FORMAT)};
            // With no user known, the name and time zone stay at their defaults and the mail is
            // still made.
            if (person) {
                why.lastname = person->lastname;
                why.firstname = person->firstname;
                why.personid = person->personid;
                why.timezone = person->timezone;
                why.offset = person->offset;
            }
            DO_DS_Send_Email justification = mail_of(*header, photo.Binary_uid, false);
            justification.Email_Body = PPE_Mails::justification_body(*header, place, why);
            justification.Email_Senders = to;
            log("Emails output" + to);
            mails.push_back(std::move(justification));
        }
    }

    // The photo first, since the records name it; then all that tells of the check at once, so that a check is
    // never stored without its mails.
    DAO_Binary::Insert_Binary(photo, App_Config::DB_Instruction_Binary);
    // Worked out before the flag is set below. On a second check of the same report the flag is
    // already there, so the header is neither written nor sent again.
    const bool header_changes = !header->has_epi_validation;
    auto& db = operations_db();
    // An exception in here undoes every row and leaves the function before anything is sent.
    db.RunInTransaction([&] {
        if (header_changes)
            db.Table<DO_OC_Report_Header>().Where_Key(report_header_uid).Set("has_epi_validation = 1, pending = 1");
        db.InsertAll(items);
        db.InsertOrReplace(verification);
        db.InsertOrReplace(record);
        for (const DO_DS_Send_Email& mail : mails)
            db.InsertOrReplace(mail);
    });

    // From here on it is only sending. The rows are stored as pending, so what fails to go out is
    // found again by CheckVerificationsAndEmails.
    IH_OC_Sender& sender = IH_OC_Sender::Instance();
    if (header_changes) {
        // The copies in memory follow once the transaction has succeeded, so that they do not
        // claim a check that the database lacks.
        header->has_epi_validation = header->pending = true;
        if (open && open->report_header_uid == report_header_uid)
            open->has_epi_validation = true;
        // One whose work order is still being checked goes once the check has an outcome.
        if (header->wo_validated != DO_OC_Report_Header::waiting)
            sender.send(sender.Create_Report_Headers_Requests({*header}), {report_header_uid});
    }
    // Without the report's number the check waits for it; the photo and its record need none.
    sender.SendEpiVerification(verification.report_header_id != 0 ? std::optional(verification) : std::nullopt, items,
                               photo.Binary_uid, record);
    log("Verification EPIS enviada");
    // A mail with a placeholder left waits for the upload to learn what it stands for.
    for (const DO_DS_Send_Email& mail : mails)
        if (!mail.has_placeholders())
            sender.SendEmail(mail);
    return verification.kel_ds_verification_uid;
}

} // namespace Operation_Work
