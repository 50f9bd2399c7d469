/*
 * Edits one answer row on a draft. Init() builds the draft and fills the controls; what the slots
 * report goes through enter(), which takes it, asks first or refuses it, and show_draft() redraws
 * the controls from the result. Shared flags and lists carry an edit across a visit to the pending
 * jobs. Accepting checks the colours, the comment and the photos, then stores and closes;
 * cancelling drops the draft and the photos and takes back the cancel marks on jobs.
 */
#include "screens/checklists/editor/ih_popup_row_handler.h"

#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/rules/cld_tools.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/theme/theme.h"

namespace {

/// Maximo takes no new job under a work order that has ended, nor under one that it has not confirmed.
bool work_order_takes_jobs() {
    // Without an open checklist there is no work order to look up, and the button for a new job
    // stays disabled.
    if (!Shared::CLD_Answer_Header)
        return false;
    const auto order = DAO_OT::Select_OT_By_Workorder_Code(Shared::CLD_Answer_Header->Workorder_code);
    return order && !order->status.isEmpty() && !order->has_ended();
}

} // namespace

void IH_PopUp_Row_Handler::Create_Row(const DO_CLD_Answer_Row& data, const Editor_Opening& opening) {
    // Only a visit to the pending jobs interrupts an edit. Photos left by any other belong to no answer.
    if (!Shared::From_Pending_Jobs)
        DAO_CLD_Answer_Row_Photo::Delete_Photos_Lst();
    // Tells refuse_number() that the editor was opened with a number to enter. The test is for
    // null, so an empty string that is not null counts as a number handed over.
    Shared::Color_Change_Status = !opening.numeric_Value.isNull();
    Pop_Up_Handler::open<IH_PopUp_Row_Handler>(path)->Init(data, opening);
}

void IH_PopUp_Row_Handler::Init(const DO_CLD_Answer_Row& data, const Editor_Opening& opening) {
    // After a visit to a job it opens on the working values, and what is kept is the row in the table.
    draft_ = Row_Draft(data, DAO_CLD_Answer_Row::Select_Row_By_Uid(data.Answer_row_uid).value_or(DO_CLD_Answer_Row{}));
    const DO_CLD_Answer_Row& row = draft_.row();
    // This is a copy from the moment of opening; later changes to the draft do not reach it.
    Shared::PJ_Row = std::make_shared<DO_CLD_Answer_Row>(row);

    heading.show(row, App_Config::MAX_DESCRIPTIONS_QUESTION_INSIDE_LENGHT);
    heading.txt_Question_Description.set_text(row.Question_description); // whole, as the editor scrolls
    txt_ResolutionPriorityName.set_text(row.Question_resolution_priority_name);
    txt_ResolutionPriorityName.set_colour(CLD_Tools::Priority_To_Color(row.Question_resolution_priority_uid));
    txt_ResolutionPriorityName.set_visible(!row.Question_resolution_priority_name.isEmpty());
    references.show(row);
    parent_answer.show_parent_of(row);
    photos.show(row.Answer_row_uid);
    btn_New_Pending_Job.set_enabled(IH_Pending_Jobs_Pop_Up::is_installed() && work_order_takes_jobs());
    // Needs the new draft in place, as it writes into it whether the row has jobs.
    Update_Pending_Job_Counter();
    set_up_answers();
    // Locking follows the set-up: it switches off the button for new jobs that was enabled above,
    // and the slots' lock() reads the draft that set_up() gave them.
    if (is_checklist_closed())
        lock();

    photos.set_missing(opening.mandatory_Photo);
    mark_comment_missing(opening.mandatory_Comment);
    // The number is entered last, through the same path as a typed one. It may change the colour,
    // and change_colour() then works out the missing marks afresh over those set above.
    if (!opening.numeric_Value.isNull())
        enter(draft_.next_slot(), draft_.source(), opening.numeric_Value);
}

void IH_PopUp_Row_Handler::set_up_answers() {
    for (const Slot slot : {Slot::first, Slot::second}) {
        // The slots keep a pointer to draft_ itself, so they see each later change. The draft may
        // be assigned anew but must stay at its place in memory.
        controls_of(slot).set_up(draft_);
        connect(&controls_of(slot), &Answer_Slot::entered, this,
                [this, slot](Source source, const QString& text) { enter(slot, source, text); });
    }
    first.txt_Title.set_text(word(draft_.row().is_double() ? "txt_Editor_First_Answer" : "txt_Editor_Answer"));
    second.txt_Title.set_text(word("txt_Editor_Second_Answer"));
    // Any edit of the comment takes the red mark off at once; whether the new text is enough is
    // checked on accepting.
    connect(&if_Comentarios, &Input::edited, this, [this](const QString& comment) {
        draft_.set_comment(comment);
        mark_comment_missing(false);
    });
    show_draft();
}

void IH_PopUp_Row_Handler::lock() {
    first.lock();
    second.lock();
    if_Comentarios.set_enabled(false);
    photos.img_Camera.set_enabled(false);
    btn_New_Pending_Job.set_enabled(false);
}

// The one way in for answers from both slots. An entry either waits for a yes, changes the colour
// at once, or is just taken, tested in that order.
void IH_PopUp_Row_Handler::enter(Slot slot, Source source, const QString& text) {
    // Input that arrives while the question is open is dropped, not queued.
    if (confirming_)
        return;
    const auto entry = draft_.read(slot, source, text);
    if (entry && draft_.asks_before(*entry))
        return confirm(*entry);

    // A colour set in this edit alone changes without a question, and takes what went with it.
    if (entry && draft_.changes_colour(*entry))
        return change_colour(*entry);
    // When nothing could be read, the draft stays as it was, except for a number, which empties
    // its slot. The redraw below then puts the controls back to what the draft holds.
    if (entry)
        draft_.take(*entry);
    else if (source == Source::number)
        refuse_number(slot);
    show_draft();
}

void IH_PopUp_Row_Handler::refuse_number(Slot slot) {
    draft_.clear(slot);
    // The warning is left out for the second slot when the editor was opened with a number. If
    // such a number goes to the second answer and cannot be read, the slot is just emptied.
    if (slot == Slot::first || !Shared::Color_Change_Status) {
        Pop_Up_Handler::Create_Aceptar(word("txt_Title_NumberMandatory_Popup"),
                                       word("txt_Message_NumberMandatory_Popup"))
            ->mark_as(Dialog_Mark::warning);
    }
}

// Shows the new answer in its slot while the draft still holds the old one. A yes takes the entry
// into the draft; a no needs no undoing, as a redraw brings the old answer back.
void IH_PopUp_Row_Handler::confirm(const Row_Draft::Entry& entry) {
    confirming_ = true;
    controls_of(entry.slot).show(entry.answer);
    // The callbacks copy the entry, as the one in enter() is gone by the time the user replies.
    confirm_colour_change(
        this, draft_.row().Answer_comment,
        [this, entry] {
            // Both replies must clear the flag, or entries and buttons would stay without effect.
            confirming_ = false;
            change_colour(entry);
        },
        [this] {
            confirming_ = false;
            show_draft();
        });
}

void IH_PopUp_Row_Handler::change_colour(const Row_Draft::Entry& entry) {
    draft_.take(entry);
    show_draft();
    // What is required can depend on the answer, so the marks are worked out again after the draft
    // has taken it.
    mark_missing(draft_.check());

    // Photos stay without a question when a dependent, non-table row gets its new colour from the
    // list. The offer to delete jobs is made in either case.
    const bool keeps_photos = entry.source == Source::list && draft_.row().is_simple_dependant();
    // The marks are checked again once photos are removed, as a required photo may now be lacking.
    if (!keeps_photos)
        photos.offer_removal(owned(this, [this] { mark_missing(draft_.check()); }));
    IH_Pending_Jobs_Pop_Up::offer_to_delete_jobs(draft_.row(), Shared::from_Where::answer);
}

void IH_PopUp_Row_Handler::show_draft() {
    first.show(draft_.answer(Slot::first));
    second.show(draft_.answer(Slot::second));
    second.pnl_Answer.set_visible(draft_.has_second());
    if_Comentarios.set_text(draft_.row().Answer_comment);
}

void IH_PopUp_Row_Handler::mark_missing(const CLD_Tools::Accept_Check& check) {
    mark_comment_missing(!check.comment.valid);
    photos.set_missing(!check.photo_valid);
}

// Call it after mark_missing() when the colours are complete, as it reads the comment's mark. With
// no colour lacking and the comment in order, the photos are what remains.
void IH_PopUp_Row_Handler::reveal_first_missing() {
    if (!draft_.has_colours()) {
        // Some colour is lacking here, so if the first answer has one, it must be the second's.
        const bool first_lacks = draft_.answer(Slot::first).colour.isEmpty();
        first_wrong.reveal_item((first_lacks ? first : second).objectName());
    } else if (if_Comentarios.invalid()) {
        first_wrong.reveal(&if_Comentarios);
    } else {
        first_wrong.reveal_item("pnl_Photos");
    }
}

void IH_PopUp_Row_Handler::mark_comment_missing(bool missing) {
    if_Comentarios.set_invalid(missing);
    txt_Comment_Needed.set_visible(missing);
}

void IH_PopUp_Row_Handler::Update_Pending_Job_Counter() {
    const std::optional<int> count = IH_Pending_Jobs_Pop_Up::Count_Pending();
    // An empty count compares as not above 0. The button then shows 0 and is disabled, while the
    // draft keeps what it knew about jobs.
    const bool has_jobs = count > 0;
    if (count)
        draft_.set_has_job(has_jobs);
    btn_Show_Pending_Jobs.set_text(QString("%1 (%2)").arg(word("txt_Show_Pending_Jobs")).arg(count.value_or(0)));
    btn_Show_Pending_Jobs.set_enabled(has_jobs);
    btn_Show_Pending_Jobs.set_colour(has_jobs ? Theme::accent : Qt::transparent);
}

// Both hand over the working values, with which the editor opens again after a visit to a job.

void IH_PopUp_Row_Handler::Btn_New_Pending_Job_OnClick() {
    if (!confirming_)
        IH_Pending_Jobs_Pop_Up::Btn_Pending_Job_OnClick(draft_.row(), true, Shared::from_Where::answer);
}

void IH_PopUp_Row_Handler::Btn_Show_Pending_Jobs_OnClick() {
    if (!confirming_)
        IH_Pending_Jobs_Pop_Up::Btn_Pending_Job_OnClick(draft_.row(), false, Shared::from_Where::answer);
}

void IH_PopUp_Row_Handler::btn_Aceptar_OnClick() {
    if (confirming_)
        return;
    // Colours come first: without them the comment and photos are not checked yet, and the user is
    // led to the answer that lacks one.
    if (!draft_.has_colours()) {
        reveal_first_missing();
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Color_Obligatorio"))->mark_as(Dialog_Mark::warning);
        return;
    }
    const CLD_Tools::Accept_Check check = draft_.check();
    mark_missing(check);
    if (check.refusal) {
        reveal_first_missing();
        Pop_Up_Handler::Create_Aceptar(word(check.refusal->title), word(check.refusal->message))
            ->mark_as(Dialog_Mark::warning);
        return;
    }
    // What could not be stored stays here, to be accepted again.
    if (!CLD_Tools::store_from_editor(draft_.row()))
        return;

    // Runs after the row is stored; a failed store returns above with the pop-up open and the
    // flags unchanged.
    IH_PJ_Sender_Functions::Manage_Maximo(IH_PJ_Sender_Functions::Manage_Maximo_States::SEND_ALL);
    // Ends the visit, so that the next opening of an editor discards leftover photos.
    Shared::From_Pending_Jobs = false;
    Shared::Btn_Asociar = false;
    Destroy();
}

void IH_PopUp_Row_Handler::btn_Cancelar_OnClick() {
    // While the question of a colour change is open, cancelling has no effect either.
    if (confirming_)
        return;
    Destroy();
    DAO_CLD_Answer_Row_Photo::Delete_Photos_Lst();
    Shared::From_Pending_Jobs = false;

    // The marked jobs are taken out before the lists are cleared, so that the loop still has them
    // to set their cancel mark back to false.
    const auto marked_jobs = std::exchange(Shared::lst_Jobs_To_Cancel, {});
    IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists();
    for (const VDO_Pending& job : marked_jobs)
        DAO_Row_Pending_Job::Update_Pending_Cancel(false, job.ticketuid, draft_.row().Answer_row_uid);
}
