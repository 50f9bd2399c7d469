/*
 * Registers the templates of the general interface with the given Modules, each entry tying a
 * handler class to a path and a QML file. The plain dialogs come from a table and share one
 * handler class, while the rest are listed one by one with their own.
 */
#include "ui/module.h"

#include "core/modules.h"
#include "ui/calendar/ih_calendar_2.h"
#include "ui/capture/attachments/ih_new_attach.h"
#include "ui/capture/camera/ih_photo_camera.h"
#include "ui/capture/camera/ih_scan_qr.h"
#include "ui/capture/files/file_browser.h"
#include "ui/dialogs/dialog_kinds.h"
#include "ui/dialogs/gh_popup_info.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/filters/filter_option_pop_up.h"
#include "ui/lists/logs/gh_debug_handler.h"
#include "ui/lists/options/gh_dropdown_selection.h"
#include "ui/scenes/templates.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/sh_pdf_viewer.h"

void install_ui(Modules& modules) {
    // These dialogs differ here only in path and QML file, so another kind in the table is
    // registered without a change to this function.
    for (const Dialog_Kind* kind : Dialog_Kinds::all)
        modules.add(template_entry<Pop_Up_Handler>(kind->path, kind->qml));
    // The path comes from the handler class, but the QML name is a plain string that the compiler
    // does not check, so it has to follow when a file is renamed.
    modules.add(template_entry<GH_PopUp_Info>(GH_PopUp_Info::path, "Ui/InfoDialog.qml"));
    modules.add(template_entry<IH_Image_PopUp>(IH_Image_PopUp::path, "Ui/ImageViewer.qml"));
    modules.add(template_entry<GH_DropDown_Selection>(GH_DropDown_Selection::path, "Ui/DropDownSelection.qml"));
    modules.add(template_entry<GH_Debug_Handler>(GH_Debug_Handler::path, "Ui/LogFiles.qml"));
    modules.add(template_entry<IH_Calendar_2>(IH_Calendar_2::path, "Ui/CalendarDialog.qml"));
    modules.add(template_entry<Filter_Option_Pop_Up>(Filter_Option_Pop_Up::path, "Ui/FilterOptions.qml"));
    modules.add(template_entry<IH_New_Attach>(IH_New_Attach::path, "Ui/NewAttachment.qml"));
    modules.add(template_entry<IH_Photo_Camera>(IH_Photo_Camera::path, "Ui/PhotoCamera.qml"));
    modules.add(template_entry<IH_Scan_QR>(IH_Scan_QR::path, "Ui/QrScanner.qml"));
    modules.add(template_entry<File_Browser>(File_Browser::path, "Ui/FileBrowser.qml"));
    modules.add(template_entry<IH_Open_Img_File>(IH_Open_Img_File::path, "Ui/ImageFileViewer.qml"));
    modules.add(template_entry<SH_PDF_Viewer>(SH_PDF_Viewer::path, "Ui/PdfViewer.qml"));
}
