/*
 * Describes the checklists' unsent work as one value: a call that sends it all, and a list of
 * kinds that say how much of each is waiting. Counts, uid lists and discards are stored as
 * callables, so each looks at the current state when it is called, not when the value is built.
 * Stored records are read through the queries, while the colour counters come from the shared
 * Checklist_Colors_Counter.
 */
#include "modules/checklists/upload/unsent_checklist_work.h"

#include "core/app_config.h"
#include "core/rows/column_of.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/unsent_queries.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "sync/binaries/dao_binary.h"

Unsent_Work unsent_checklist_work() {
    using Row = DO_CLD_Answer_Row;
    using Photo = DO_CLD_Answer_Row_Photo;
    using Header = DO_CLD_Answer_Header;

    // A photo is listed under the uid of its answer row, not under its own. Of these three kinds
    // only the files have a discard, and it touches only the checklists' binary database.
    std::vector<Unsent_Kind> kinds{
        {.name = Row::described_name,
         .count = Unsent_Checklists::count_answers,
         .uids = [] { return column_of(DAO_CLD_Answer_Row::Select_Rows_Pending(), &Row::Answer_row_uid); },
         .label = "txt_Feedback_Downloading_CLD_Answer_Row"},
        {.name = Photo::described_name,
         .count = Unsent_Checklists::count_photos,
         .uids = [] { return column_of(DAO_CLD_Answer_Row_Photo::Select_Photos_Pending(), &Photo::Answer_row_uid); },
         .label = "txt_Feedback_Downloading_CLD_Answer_Row_Photo"},
        {.name = DO_Binary::described_name,
         .count = Unsent_Checklists::count_files,
         .uids = Unsent_Checklists::files,
         .label = "txt_Feedback_Downloading_Binary",
         .discard = [] { DAO_Binary::Delete_Binary_Pending(App_Config::DB_Checklist_Binary); }}};
    // The links are appended after answers, photos and files and before the headers, so the
    // headers added next follow the work they close.
    std::ranges::copy(unsent_link_kinds(Shared::PJ_Types::CLD), std::back_inserter(kinds));
    kinds.push_back({.name = Header::described_name,
                     .count = Unsent_Checklists::count_headers,
                     .uids =
                         [] {
                             return column_of(DAO_CLD_Answer_Header::Select_Answer_Header_Pending(),
                                              &Header::Answer_header_uid);
                         },
                     .label = "txt_Feedback_Downloading_CLD_Answer_Header"});
    // Signature records are only counted: this kind gives neither a list of uids nor a discard.
    kinds.push_back({.name = DO_CLD_Header_Signature_Relation::described_name,
                     .count = Unsent_Checklists::count_signature_records,
                     .label = "txt_Feedback_Downloading_CLD_Signature"});
    // Counted from her answers, which are listed themselves; opening a checklist without a signal makes them. The back
    // end is told of them under their checklists.
    kinds.push_back({.name = "DO_CLD_Answer_Counters",
                     .count = [] { return int(Checklist_Colors_Counter::Instance().unacknowledged().size()); },
                     .uids = [] { return Checklist_Colors_Counter::Instance().unacknowledged(); },
                     .label = Unsent_Label::derived(),
                     .package_name = Header::described_name,
                     .discard = [] { Checklist_Colors_Counter::Instance().forget_unacknowledged(); }});

    return {.module = Shared::modules::CLD,
            .send_all =
                [](Send_Occasion) {
                    // The full run is started before the counters, in line with the sender's
                    // order, where a checklist's counters follow its other uploads. The occasion
                    // is ignored, so each one starts the same two steps.
                    IH_Checklist_Sender::Instance().Send_All_Checklist();
                    Checklist_Colors_Counter::Instance().send_unacknowledged();
                },
            .kinds = kinds};
}
