#include "ui/module.h"

#include "core/modules.h"
#include "ui/dialogs/dialog_kinds.h"
#include "ui/dialogs/gh_popup_info.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/templates.h"

void install_ui(Modules& modules) {
    for (const Dialog_Kind* kind : Dialog_Kinds::all)
        modules.add(template_entry<Pop_Up_Handler>(kind->path, kind->qml));
    modules.add(template_entry<GH_PopUp_Info>(GH_PopUp_Info::path, "Ui/InfoDialog.qml"));
    modules.add(template_entry<IH_Image_PopUp>(IH_Image_PopUp::path, "Ui/ImageViewer.qml"));
}
