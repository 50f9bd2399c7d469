/*
 * Opens the dialog with its two texts, after destroying an earlier one so that they do not pile
 * up.
 */
#include "ui/dialogs/gh_popup_info.h"

#include "ui/dialogs/pop_up_handler.h"

void GH_PopUp_Info::Open_PopUp_Info(const QString& title, const QString& description) {
    if (auto* earlier = find_in_scene<GH_PopUp_Info>())
        earlier->Destroy();
    auto* info = Pop_Up_Handler::open<GH_PopUp_Info>(path);
    info->txt_Title_Info.set_text(title);
    info->txt_Desc_Info.set_text(description);
}
