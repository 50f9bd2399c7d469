/*
 * Shows one document in a row and opens it on a tap. Set_Data() keeps the document for OnClick()
 * and enables the button according to its download status.
 */
#include "screens/documents/cells/slch_repository_document.h"

#include "net/analytics/firebase_manager.h"
#include "screens/documents/cells/status_log.h"
#include "screens/documents/open_repository.h"

void SLCH_Repository_Document::Set_Data(const std::shared_ptr<DO_KEL_repository>& document) {
    document_ = document;
    txt_Codigo_Documento.set_text(document->Repository_code);
    txt_Tipo_Documento.set_text(document->Repository_type);
    txt_Mantenimiento.set_text(document->Repository_maintenance);
    txt_Descripcion_Documento.set_text(document->Repository_description);
    txt_Version.set_text(document->Repository_version);
    // Runs again when GH_Documents changes the status and modifies the row, which is how the
    // button becomes usable after a download.
    btn_Open.set_enabled(document->Repository_Status == DO_repository::Repository_Status::DOWNLOADED);
    log_repository_status(document->Repository_Status);
}

void SLCH_Repository_Document::OnClick() {
    // Logged before the attempt, so a document that fails to open is counted as well.
    Firebase_Manager::Log_Event("Evento_KEL_APP_Documento_Usado",
                                {{"KEL_APP_Documento_Usado_Nombre", document_->Repository_name}});
    DAO_KEL_repository::Open_Repository(*document_);
}
