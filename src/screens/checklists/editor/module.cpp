/*
 * Adds to the registry the templates of the answer editor and of the pop-ups around it: the
 * answer's photos, the reference documents and the proposed classifications. Each entry ties a
 * handler's path constant to a QML file, so a renamed layout has to be changed here as well.
 */
#include "screens/checklists/editor/module.h"

#include "core/modules.h"
#include "screens/checklists/editor/classification/gh_cld_question_row_classification.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "screens/checklists/editor/photos/gh_cld_photos_pop_up.h"
#include "screens/checklists/editor/references/ih_cld_attachment_documents.h"
#include "ui/scenes/templates.h"

void install_editor(Modules& modules) {
    modules.add(template_entry<IH_PopUp_Row_Handler>(IH_PopUp_Row_Handler::path, "Checklists/RowEditor.qml"));
    modules.add(template_entry<GH_CLD_Photos_Pop_Up>(GH_CLD_Photos_Pop_Up::path, "Checklists/AnswerPhotos.qml"));
    modules.add(
        template_entry<IH_CLD_Attachment_Documents>(IH_CLD_Attachment_Documents::path, "Checklists/ReferenceList.qml"));
    modules.add(template_entry<GH_CLD_Question_Row_Classification>(GH_CLD_Question_Row_Classification::path,
                                                                   "Checklists/ProposedClassifications.qml"));
}
