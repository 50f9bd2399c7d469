/*
 * Reads a document's content and either shows it in the PDF viewer or explains the failure.
 */
#include "screens/documents/open_repository.h"

#include "core/words.h"
#include "modules/documents/queries/document_content.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/viewers/sh_pdf_viewer.h"

void DAO_KEL_repository::Open_Repository(const std::optional<DO_KEL_repository>& document) {
    // An absent document has to come back as not showable, since the other branch dereferences it.
    const Document_Content content = read_document(document);
    if (!content.can_be_shown())
        Pop_Up_Handler::Create_Aceptar("ERROR", content.failure);
    else
        SH_PDF_Viewer::Open_PDF_Viewer(content.pdf, document->Repository_name, [](bool read) {
            // The content was found, but the viewer could not read it as a PDF.
            if (!read)
                Pop_Up_Handler::Create_Aceptar("ERROR", word("txt_Document_Damaged"));
        });
}
