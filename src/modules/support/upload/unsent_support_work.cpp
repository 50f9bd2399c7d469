/*
 * Describes the support work still waiting to be sent, as one `Unsent_Work` for the technician's
 * requests and one for the service desk incidents. Each lists its kinds of rows with callbacks
 * that count and identify them. The callbacks query the tables when they are called, so a
 * description holds no figures that could go stale. Sending is left to the two sender singletons.
 */
#include "modules/support/upload/unsent_support_work.h"

#include "core/rows/column_of.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/upload/ih_sat_sender.h"
#include "modules/support/upload/ih_service_now_sender.h"

namespace {

QStringList report_uids(const DAO_SAT::Requests& requests) {
    QStringList uids;
    for (const auto& request : requests)
        uids << request->Report_uid;
    return uids;
}

} // namespace

Unsent_Work unsent_request_work() {
    const QString requests = DO_SAT::described_name;
    const QString label = "txt_Feedback_Downloading_SAT";
    // Three kinds share the name and label of the request, because a request can wait as a whole,
    // for a comment or for its removal, and each state has its own query. The name therefore does
    // not identify a kind. Members left out keep their defaults: only the documents set `discard`,
    // and the feedback has a count but no `uids`.
    std::vector<Unsent_Kind> kinds{
        {.name = requests,
         .count = DAO_SAT::count_pending,
         .uids = [] { return report_uids(DAO_SAT::Select_SAT_Pending()); },
         .label = label},
        {.name = requests,
         .count = DAO_SAT::count_comments,
         .uids = [] { return report_uids(DAO_SAT::Select_SAT_Update_Pending()); },
         .label = label},
        {.name = DO_SAT_Document::described_name,
         .count = DAO_SAT_Document::count_pending,
         .uids =
             [] { return column_of(DAO_SAT_Document::Select_SAT_Documents_Pending(), &DO_SAT_Document::Document_Uid); },
         .label = "txt_Feedback_Downloading_SAT_Document",
         .discard = DAO_SAT_Document::delete_unsent_contents},
        {.name = DO_SAT_Document_Relation::described_name,
         .count = DAO_SAT_Document_Relation::count_pending,
         .uids =
             [] {
                 // The identifier of a link comes from a method, not a field, so it is collected
                 // in a loop instead of through `column_of` with a pointer to a member.
                 QStringList uids;
                 for (const auto& link : DAO_SAT_Document_Relation::Select_Pending_SAT_Document_Relations())
                     uids << link.Document_SAT_Relation_Uid();
                 return uids;
             },
         .label = "txt_Feedback_Downloading_SAT_Document_Relation"},
        {.name = requests,
         .count = DAO_SAT::count_removals,
         .uids = [] { return report_uids(DAO_SAT::Select_Pending_Disabled_SAT()); },
         .label = label},
        {.name = DO_SAT_Email::described_name,
         .count = DAO_SAT_Email::count_pending,
         .uids = [] { return column_of(DAO_SAT_Email::Select_Pending(), &DO_SAT_Email::report_uid); },
         .label = "txt_Feedback_Downloading_SAT_Email"},
        {.name = DO_SAT_Feedback::described_name,
         .count = DAO_SAT::count_feedback,
         .label = "txt_Feedback_Downloading_SAT_Feedback"},
    };
    // The occasion is ignored: everything is sent whatever the cause. The total comes from the
    // sender and is not summed from the kinds above, so a kind added there does not change it by
    // itself.
    return {.module = Shared::modules::SAT,
            .send_all = [](Send_Occasion) { IH_SAT_Sender::Instance().Send_All_SAT(); },
            .kinds = kinds,
            .count = IH_SAT_Sender::Counter_Sat_Requests};
}

Unsent_Work unsent_incident_work() {
    // The attachments are counted by loading their rows, which come without contents. A phone
    // change replaces any earlier unsent one, so its count is 0 or 1 and only asks whether a row
    // exists.
    std::vector<Unsent_Kind> kinds{
        {.name = DO_Service_Now_Incident::described_name,
         .count = DAO_Service_Now_Incident::count,
         .uids =
             [] {
                 return column_of(DAO_Service_Now_Incident::Select_All_SN_Incidents(),
                                  &DO_Service_Now_Incident::incident_id);
             },
         .label = "txt_Feedback_Downloading_Service_Now_Incident"},
        {.name = DO_Service_Now_Attachment::described_name,
         .count = [] { return int(DAO_Service_Now_Attachment::Select_All_SN_Attachments().size()); },
         .uids =
             [] {
                 return column_of(DAO_Service_Now_Attachment::Select_All_SN_Attachments(),
                                  &DO_Service_Now_Attachment::attachment_id);
             },
         .label = "txt_Feedback_Downloading_Service_Now_Attachment"},
        {.name = DO_Service_Now_Telephone::described_name,
         .count = [] { return DAO_Service_Now_Telephone::Select_All_SN_Telephone().empty() ? 0 : 1; },
         .uids =
             [] {
                 return column_of(DAO_Service_Now_Telephone::Select_All_SN_Telephone(),
                                  &DO_Service_Now_Telephone::telephone_id);
             },
         .label = "txt_Feedback_Downloading_Service_Now_Telephone"},
    };
    // As for the requests, the total is the sender's own and the occasion plays no part.
    return {.module = Shared::modules::SN,
            .send_all = [](Send_Occasion) { IH_Service_Now_Sender::Instance().Send_All_Service_Now(); },
            .kinds = kinds,
            .count = IH_Service_Now_Sender::Counter_SN_Requests};
}
