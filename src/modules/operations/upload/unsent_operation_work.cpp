/*
 * Describes the operations' work still waiting to be sent as a list of kinds, each with its name,
 * its label and functions that count the waiting items and list their uids. Apart from the images,
 * the kinds built here come from one template, which turns a row type and its column names into
 * two queries on the operations database. Those queries run when count or uids is called, so the
 * answer is that of the moment. The images ask the sender instead, and the kinds of the linked
 * jobs are built by their own module and copied in.
 */
#include "modules/operations/upload/unsent_operation_work.h"

#include "core/app_config.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/rows/report_rows.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "platform/device.h"
#include "sync/binaries/dao_binary.h"

#include <QFile>

namespace {

/// `also` narrows the pending rows, as a condition.
template <class Row>
Unsent_Kind kind(const QString& uid_column, const QString& pending_column, const QString& label,
                 const QString& also = {}) {
    // Both functions outlive this call, so they capture by copy; that copies the strings behind
    // the reference parameters too.
    const QString table = table_name(description_of<Row>());
    // `also` is joined without brackets: a condition with an OR at its top level must bring its
    // own, or rows that are not pending would match.
    const QString pending = " WHERE " + pending_column + " = 1" + (also.isEmpty() ? QString() : " AND " + also);
    return {.name = Row::described_name,
            .count = [=] { return operations_db().Scalar<int>("SELECT COUNT(*) FROM " + table + pending); },
            .uids = [=] { return texts_of(operations_db(), "SELECT " + uid_column + " FROM " + table + pending); },
            .label = label};
}

/// The detector's results, which name her equipment, written for a mail to carry.
void remove_results_of_unsent_mails() {
    // The names are read from the pending mails, so this has to run while those rows still exist.
    // Several mails may name one file, hence DISTINCT.
    for (const QString& name :
         texts_of(operations_db(), "SELECT DISTINCT FileName FROM DO_DS_Send_Email WHERE IsPending = 1"))
        if (!name.isEmpty())
            QFile::remove(device().folders().in_data(name));
}

} // namespace

Unsent_Work unsent_operation_work() {
    // The check holds its report's uid itself; its equipment reaches the report only through the
    // check, so there this condition is nested one level deeper.
    const QString of_stored_report = "report_header_uid IN (SELECT report_header_uid FROM DO_OC_Report_Header)";
    std::vector<Unsent_Kind> kinds{
        kind<DO_OC_Report_Header>("report_header_uid", "pending", "txt_Feedback_Downloading_OC_Report_Header"),
        kind<DO_OC_Report_Group>("report_group_uid", "pending", "txt_Feedback_Downloading_OC_Report_Group"),
        kind<DO_OC_Report_Row>("report_row_uid", "pending", "txt_Feedback_Downloading_OC_Report_Row"),
        {.name = DO_Binary::described_name,
         .count = [] { return int(IH_OC_Sender::Unsent_Images().size()); },
         .uids = IH_OC_Sender::Unsent_Images,
         .label = "txt_Feedback_Downloading_Binary",
         .discard = [] { DAO_Binary::Delete_Binary_Pending(App_Config::DB_Instruction_Binary); }},
    };
    // The steps' jobs, then the photo records, named by their step, as the notice of a change of user lists them; the
    // protective-equipment check and its mails after them.
    std::ranges::copy(unsent_link_kinds(Shared::PJ_Types::OC), std::back_inserter(kinds));
    // Two pending photos of one step count as 2, and the step's uid is listed twice.
    kinds.push_back(
        kind<DO_OC_Report_Row_Photo>("report_row_uid", "pending", "txt_Feedback_Downloading_OC_Report_Row_Photo"));
    kinds.insert(
        kinds.end(),
        {
            kind<DO_EPI_Photo_Metadata>("photoUID", "pending", "txt_Feedback_Downloading_OC_Report_Photo_Metadata"),
            // Held for a report that is gone, they would wait for ever.
            kind<DO_DS_Verification>("kel_ds_verification_uid", "pending",
                                     "txt_Feedback_Downloading_OC_Report_Verification", of_stored_report),
            kind<DO_DS_Verification_Epi>("kel_ds_verification_epi_uid", "pending", "txt_Feedback_Downloading_OC_EPI",
                                         "kel_ds_verification_uid IN (SELECT kel_ds_verification_uid FROM "
                                         "DO_DS_Verification WHERE " +
                                             of_stored_report + ")"),
            kind<DO_DS_Send_Email>("Id", "IsPending", "txt_Feedback_Downloading_OC_Email",
                                   "Report_Header_Uid IN (SELECT report_header_uid FROM DO_OC_Report_Header)"),
        });
    // back() is the mails' kind only while it stays last in the list above.
    kinds.back().discard = remove_results_of_unsent_mails;
    // Every occasion starts the same sending.
    return {.module = Shared::modules::OC,
            .send_all = [](Send_Occasion) { IH_OC_Sender::Instance().Send_All_OC(); },
            .kinds = std::move(kinds),
            .count = IH_OC_Sender::Counter_OC_Requests};
}
