/*
 * Follows IH_User_Change from the moment the panel is built: progress refreshes the list and the
 * bar, getting stuck asks a question, and finishing closes everything.
 */
#include "screens/login/user_change/gh_user_change.h"

#include "core/shared.h"
#include "core/words.h"
#include "net/user_change/ih_user_change.h"

GH_User_Change::GH_User_Change() {
    txt_Explanation.set_text(word("txt_User_Change_Sending").arg(Shared::old_User));
    lst_Notification.add_cell<SLCH_User_Change_Module>("Login/UserChangeCell.qml");
    // Fills the panel at once; the signal would do so only at the next step of progress.
    Update_Progress_Done();

    const IH_User_Change* change = &IH_User_Change::Instance();
    connect(change, &IH_User_Change::progressed, this, &GH_User_Change::Update_Progress_Done);
    connect(change, &IH_User_Change::stuck, this, &GH_User_Change::Init_PopUp);
    connect(change, &IH_User_Change::finished, this, &GH_User_Change::Finish_Progress_Done);
}

void GH_User_Change::Init_User_Change() {
    Pop_Up_Handler::open(path);
}

void GH_User_Change::Update_Progress_Done() {
    lst_Notification.Add_NoRepaint(IH_User_Change::unsent_modules());
    bar_Progress.set_value(IH_User_Change::Instance().progress());
}

void GH_User_Change::Init_PopUp() {
    // Yes gives up, no keeps trying. The dialog is remembered so that the end of the change can
    // close it.
    question_ = Pop_Up_Handler::Create_Yes_No(
        word("txt_Aviso"), word("txt_Change_User_Error"), [] { IH_User_Change::Instance().give_up(); },
        [] { IH_User_Change::Instance().keep_trying(); });
}

void GH_User_Change::Finish_Progress_Done() {
    // The change may finish while the question is still open, and its answer would then come too
    // late.
    if (question_)
        question_->Destroy();
    Destroy();
}
