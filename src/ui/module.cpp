#include "ui/module.h"

#include "core/modules.h"
#include "ui/calendar/ih_calendar_2.h"
#include "ui/dialogs/dialog_kinds.h"
#include "ui/dialogs/gh_popup_info.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/filters/filter_option_pop_up.h"
#include "ui/lists/logs/gh_debug_handler.h"
#include "ui/lists/options/gh_dropdown_selection.h"
#include "ui/scenes/templates.h"

void install_ui(Modules& modules) {
    for (const Dialog_Kind* kind : Dialog_Kinds::all)
        modules.add(template_entry<Pop_Up_Handler>(kind->path, kind->qml));
    modules.add(template_entry<GH_PopUp_Info>(GH_PopUp_Info::path, "Ui/InfoDialog.qml"));
    modules.add(template_entry<IH_Image_PopUp>(IH_Image_PopUp::path, "Ui/ImageViewer.qml"));
    modules.add(template_entry<GH_DropDown_Selection>(GH_DropDown_Selection::path, "Ui/DropDownSelection.qml"));
    modules.add(template_entry<GH_Debug_Handler>(GH_Debug_Handler::path, "Ui/LogFiles.qml"));
    modules.add(template_entry<IH_Calendar_2>(IH_Calendar_2::path, "Ui/CalendarDialog.qml"));
    modules.add(template_entry<Filter_Option_Pop_Up>(Filter_Option_Pop_Up::path, "Ui/FilterOptions.qml"));
}
