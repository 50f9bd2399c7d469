/*
 * Opens one pop-up list for both kinds of reference file, with a cell class for each.
 */
#include "screens/checklists/editor/references/ih_cld_attachment_documents.h"

#include "core/words.h"
#include "screens/checklists/editor/references/attachment_cells.h"
#include "ui/dialogs/pop_up_handler.h"

void IH_CLD_Attachment_Documents::Open_CLD_Attachment_Documents(const std::vector<DO_CLD_repository>& documents,
                                                                const std::vector<DO_CLD_Answer_Row_Image>& images) {
    auto* pop_up = Pop_Up_Handler::open<IH_CLD_Attachment_Documents>(path);
    // The title goes by the documents alone: two documents with three pictures are headed as
    // documents, and pictures without a document as reference images.
    pop_up->txt_Title.set_text(word(documents.empty() ? "txt_Reference_Images" : "txt_Documents"));
    pop_up->slh2.add_cell<SLCH_Celda_Documento>("Checklists/ReferenceDocumentCell.qml");
    pop_up->slh2.add_cell<SLCH_Celda_Imagen>("Checklists/ReferenceImageCell.qml");
    pop_up->slh2.Add(documents);
    pop_up->slh2.Add(images);
}
