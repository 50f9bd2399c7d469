/*
 * Collects the comment, the photo and the pending-job choice for a step that was not done, and
 * hands them to the callbacks in Answers. Start restores the draft held in Shared, and
 * keep_entries writes it back before the pending-job callbacks run, so the entries survive a visit
 * to those screens. Accepting marks what is missing and leaves closing to the receiver, while
 * cancelling drops the draft and closes the dialog.
 */
#include "screens/operations/steps/pop_up_handler_photo.h"

#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/operations/open_report.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "screens/operations/steps/step_state.h"
#include "ui/capture/camera/ih_open_camera.h"
#include "ui/dialogs/pop_up_handler.h"

// Clears the whole draft, including the step it belongs to and the flag that the dialog is open,
// so that nothing carries over to another step.
void forget_not_done_dialog() {
    Shared::img_Step = {};
    Shared::comment_Step = {};
    Shared::Not_Realized_Step_Uid = {};
    Shared::Not_Realized_Pop_Up_Opened = false;
}

QPointer<Pop_Up_Handler_Photo> Pop_Up_Handler_Photo::Create_Comment_OC(const QString& title, const QString& message,
                                                                       bool photo_mandatory, bool comment_mandatory,
                                                                       Answers answers) {
    // A dialog that could not be opened gives null, and the answers are then dropped uncalled.
    auto* dialog = Pop_Up_Handler::open<Pop_Up_Handler_Photo>(path);
    if (!dialog)
        return nullptr;
    dialog->txt_Title.set_text(title);
    dialog->txt_Comment_Title.set_text(message);
    dialog->photo_mandatory_ = photo_mandatory;
    dialog->comment_mandatory_ = comment_mandatory;
    dialog->answers_ = std::move(answers);
    return dialog;
}

void Pop_Up_Handler_Photo::Start() {
    // Jobs can only be raised under a work order that Maximo has confirmed; a full-service user raises none.
    const bool correct = Shared::Actual_Report_Header && Shared::Actual_Report_Header->validation_state == u"CORRECT";
    // A pending job starts out required only for a confirmed report and a user without the
    // full-service role. Without confirmation the three controls are shown but disabled; for a
    // full-service user they are hidden.
    pj_mandatory_ = correct && !Shared::full_Service_Rol;
    tgl_Pending_Job_Option.set_checked(pj_mandatory_);
    for (Control* control :
         std::initializer_list<Control*>{&tgl_Pending_Job_Option, &btn_Add_Pending_Jobs, &btn_Show_Pending_Jobs}) {
        control->set_enabled(correct);
        control->set_visible(!Shared::full_Service_Rol);
    }
    // Connected after the first set_checked, so this handler runs only for later changes. Changing
    // the choice also removes the mark, which the next accept works out again.
    connect(&tgl_Pending_Job_Option, &Toggle::toggled, this, [this](bool on) {
        pj_mandatory_ = on;
        btn_Add_Pending_Jobs.set_invalid(false);
    });
    // Typing only spaces leaves the mark, matching the trimmed test made on accept.
    connect(&if_Comment, &Input::edited, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            if_Comment.set_invalid(false);
    });
    // Also called with a null image, which hides the picture.
    set_photo(Shared::img_Step);
    if (!Shared::comment_Step.isNull())
        if_Comment.set_text(Shared::comment_Step);
    if_Comment.set_placeholder(word("txt_Insert_Comment"));
}

void Pop_Up_Handler_Photo::show_pending_job_count(int count) {
    btn_Show_Pending_Jobs.set_text(word("txt_Show_Pending_Jobs") + QString(" (%1)").arg(count));
}

// Keeps the stored photo, the picture shown, the mark on the button and the has_photo property in
// step; a new photo should go through here.
void Pop_Up_Handler_Photo::set_photo(const QImage& photo) {
    photo_ = photo;
    img_Comment.set_image(photo);
    img_Comment.set_visible(!photo.isNull());
    btn_Photo.set_invalid(false);
    emit photo_changed();
}

void Pop_Up_Handler_Photo::keep_entries() {
    Shared::img_Step = photo_;
    Shared::comment_Step = if_Comment.text();
}

void Pop_Up_Handler_Photo::Btn_Photo_OnClick() {
    if (answers_.photo)
        answers_.photo();
    IH_Open_Camera::Open_Camera(owned(this, [this](const QImage& snap) { set_photo(snap); }));
}

void Pop_Up_Handler_Photo::Btn_Add_Pending_Jobs_OnClick() {
    // Saved before the callback, which may leave this dialog for another screen.
    keep_entries();
    btn_Add_Pending_Jobs.set_invalid(false);
    if (answers_.new_pending_job)
        answers_.new_pending_job();
}

void Pop_Up_Handler_Photo::Btn_Show_Pending_Jobs_OnClick() {
    keep_entries();
    if (answers_.show_pending_jobs)
        answers_.show_pending_jobs();
}

void Pop_Up_Handler_Photo::Btn_Cancel_OnClick() {
    // Called before the draft is cleared, so the receiver can still read the entries in Shared.
    if (answers_.cancel)
        answers_.cancel();
    forget_not_done_dialog();
    photo_ = {};
    Destroy();
}

void Pop_Up_Handler_Photo::Btn_Accept_OnClick() {
    // Commits the pending input first, so that the checks and the answer below use the same final
    // text.
    if_Comment.commit();
    const bool blank = if_Comment.text().trimmed().isEmpty();
    if_Comment.set_invalid(comment_mandatory_ && blank);
    btn_Photo.set_invalid(photo_mandatory_ && !has_photo());
    // A queued change to an existing job counts as well as a new one: with no creations and one
    // modification the requirement is met.
    const bool none_queued =
        Shared::lst_Request_Pending_Jobs_Create.empty() && Shared::lst_Request_Pending_Jobs_Modify.empty();
    btn_Add_Pending_Jobs.set_invalid(pj_mandatory_ && none_queued);
    // All missing entries are marked, but only the first is brought into view, in the order
    // comment, photo, pending jobs.
    if (if_Comment.invalid())
        first_wrong.reveal(&if_Comment);
    else if (btn_Photo.invalid())
        first_wrong.reveal_item("pnl_Photo");
    else if (btn_Add_Pending_Jobs.invalid())
        first_wrong.reveal(&btn_Add_Pending_Jobs);
    // Called even when something is marked. The receiver gets the dialog itself, so it can look at
    // the marks and decide whether to store the step and close.
    if (answers_.accept)
        answers_.accept(if_Comment.text(), photo_, pj_mandatory_, *this);
}
