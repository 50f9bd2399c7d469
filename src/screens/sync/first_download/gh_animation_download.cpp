/*
 * Opens and drives the progress panel of the first download. Counts of requests arrive through a
 * callback given to Data_Sync_KEL and become a figure and a bar, until the completed signal puts
 * the panel in its final state. Closing sets a shared flag that Check_Sincr_Download reads, so the
 * panel does not open again while it is set.
 */
#include "screens/sync/first_download/gh_animation_download.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/download/data_sync_kel.h"
#include "net/connection_manager.h"
#include "sync/download/sync_manager.h"
#include "sync/first_download/sh_animation_download.h"

void GH_Animation_Download::Check_Sincr_Download() {
    if (!Shared::Downloaded_KEL && ConnectionManager::Connected() && !Shared::destroyed_Prefab)
        Pop_Up_Handler::open<GH_Animation_Download>(path)->Init_Download_Animation();
}

// Besides following later counts, it draws those already reached, if there are any. The total is
// raised to at least the answers so that the ratio cannot pass 1: 12 answers against a size of 10
// are shown as 12 of 12.
void GH_Animation_Download::Init_Download_Animation() {
    txt_Title.set_text(word("txt_First_Download_Title"));
    txt_Message.set_text(word("txt_First_Download_Running"));
    Data_Sync_KEL::Init_Download_Animation(owned(this, &GH_Animation_Download::Update_GUI));
    connect(&SH_Animation_Download::Instance(), &SH_Animation_Download::completed, this,
            &GH_Animation_Download::show_completed);

    // The structure may have come a long way before this scene opened.
    if (const int answers = Sync_Manager::Module_Master_Data_State(BV_Module::KEL).Peticiones_Completadas)
        Update_GUI(float(std::max(answers, Sync_Manager::Get_Module_Requests_Size(BV_Module::KEL))), float(answers));
}

// Takes one point off the plain percentage: 100 of 100 gives 9900 / 100 = 99, and 53 of 100 gives
// 52. Integer division cuts towards zero, so 1 of 300 gives -200 / 300 = 0. A total of zero or
// less gives 0 and avoids the division.
int GH_Animation_Download::percentage(int completed, int total) {
    // In whole numbers: in floating point 53 of 100 would read 51.
    return total <= 0 ? 0 : (100 * completed - total) / total;
}

void GH_Animation_Download::Update_GUI(float total_Request, float completed_Request) {
    // The counts arrive as floats and are made whole before percentage divides them.
    const int total = qRound(total_Request), completed = qRound(completed_Request);
    txt_Porcentaje_Descarga.set_text(QString::number(percentage(completed, total)) + " %");
    img_ProgressBar_Complete.set_value(total <= 0 ? 0 : double(completed) / total);
}

void GH_Animation_Download::show_completed() {
    // The callback is replaced by an empty one first, so that a late count cannot overwrite the
    // final texts.
    Data_Sync_KEL::Init_Download_Animation({});
    txt_Title.set_text(word("txt_First_Download_Done_Title"));
    txt_Title.set_symbol("cloud_done");
    txt_Message.set_text(word("txt_First_Download_Done"));
    txt_Porcentaje_Descarga.set_text("100 %");
    img_ProgressBar_Complete.set_value(1);
}

void GH_Animation_Download::btn_Close_OnClick() {
    // Once the structure is here the panel closes at once; before that the user is asked, and
    // Accept_Popup runs on the answer.
    if (Shared::Downloaded_KEL)
        Accept_Popup();
    else
        popup_ =
            Pop_Up_Handler::Create_Warning_Two_Buttons(word("txt_Aviso"), word("txt_Message_Close_Download_Manager"),
                                                       "", owned(this, &GH_Animation_Download::Accept_Popup));
}

void GH_Animation_Download::Accept_Popup() {
    Shared::destroyed_Prefab = true;
    // There is a dialog only when the user was asked; it goes before the panel that opened it.
    if (popup_)
        popup_->Destroy();
    Destroy();
}
