/*
 * Fills the two kinds of cell in a question's reference list and draws a reference picture from
 * the checklist database. A document or picture that is not on the device gets the cloud_off
 * symbol. The click handlers keep just the identifier and look the record up when clicked, so they
 * follow what is stored then and not what the cell was filled with.
 */
#include "screens/checklists/editor/references/attachment_cells.h"

#include "core/app_config.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "net/api_security.h"
#include "screens/documents/open_repository.h"
#include "sync/binaries/dao_binary.h"
#include "ui/dialogs/ih_image_popup.h"

void SLCH_Celda_Documento::Set_Data(const std::shared_ptr<DO_CLD_repository>& document) {
    txt_Codigo_Documento.set_text(document->Repository_code);
    txt_Tipo_Documento.set_text(document->Repository_type);
    txt_Mantenimiento.set_text(document->Repository_maintenance);
    txt_Descripcion_Documento.set_text(document->Repository_description);

    const bool on_device = document->Repository_Status == DO_repository::Repository_Status::DOWNLOADED;
    Fondo.set_colour(on_device ? App_Config::Color_Blanco : App_Config::Color_Gris_Checklist);
    Fondo.set_symbol(on_device ? "description" : "cloud_off");
    Fondo.on_click([id = document->Repository_id] {
        DAO_KEL_repository::Open_Repository(DAO_KEL_repository::Select_Repository_By_Id(id));
    });
}

void SLCH_Celda_Imagen::Set_Data(const std::shared_ptr<DO_CLD_Answer_Row_Image>& image) {
    show_reference_image(img_Answer, image->Image_uid);
    btn_Image.on_click([uid = image->Image_uid] {
        // Without a stored record of the picture the click does nothing.
        if (DAO_CLD_Answer_Row_Image::Select_Image_By_Image_Uid(uid))
            IH_Image_PopUp::Instance_Image_PopUp(uid, App_Config::DB_Checklist_Binary);
    });
}

void show_reference_image(Picture& picture, const QString& image_uid) {
    const auto file = DAO_Binary::Select_Binary_By_Binary_Uid(image_uid, App_Config::DB_Checklist_Binary);
    picture.set_symbol(file ? "image" : "cloud_off");
    // A file that fails to decode gives empty bytes as a missing one does, but keeps the image
    // symbol.
    picture.set_bytes(file ? API_Security::Decode_Base64b(file->Binary).value_or(QByteArray()) : QByteArray());
}
