/*
 * Takes a name and a drawn signature and stores them for the open checklist. `Start` puts an
 * earlier signature on the pad if one can be read. Accepting checks both parts, and the snapshot
 * of the pad then comes back through a callback to `Create_Signature`.
 */
#include "screens/checklists/closing/gh_signature.h"

#include "core/app_config.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/signature_queries.h"
#include "modules/checklists/upload/checklist_work.h"
#include "screens/checklists/closing/checklist_bar.h"
#include "sync/binaries/dao_binary.h"
#include "ui/dialogs/pop_up_handler.h"

void GH_Signature::Init_Signature() {
    Pop_Up_Handler::open(path);
}

void GH_Signature::Start() {
    const auto relation = DAO_CLD_Answer_Header_Signature_Relation::Select_Signature_Relation_By_Answer_Header_Uid(
        Shared::CLD_Answer_Header->Answer_header_uid);
    if (!relation)
        return;
    const auto file = DAO_Binary::Select_Binary_By_Binary_Uid(relation->binary_uid, App_Config::DB_Checklist_Binary);
    if (!file)
        return;
    const QImage stored = QImage::fromData(QByteArray::fromBase64(file->Binary));
    // An image that cannot be decoded counts as none, so strokes are then required.
    shows_stored_ = !stored.isNull();
    pizarra.set_Fondo(stored);
    IF_Author.set_text(relation->user_name);
}

void GH_Signature::Btn_Aceptar_OnClick() {
    IF_Author.set_invalid(is_blank(IF_Author.text()));
    // A stored signature on the pad is enough, so the name alone can be corrected.
    pizarra.set_invalid(!pizarra.has_strokes() && !shows_stored_);
    show_missing();
    if (IF_Author.invalid())
        first_wrong.reveal(&IF_Author);
    else if (pizarra.invalid())
        first_wrong.reveal(&pizarra);
    if (!IF_Author.invalid() && !pizarra.invalid())
        pizarra.Take_Draw_Snapshot([this](const QImage& snap) { Create_Signature(snap); });
}

void GH_Signature::Btn_Borrar_OnClick() {
    // Clears the pad, not the stored signature. From here on, accepting needs new strokes.
    shows_stored_ = false;
    pizarra.set_invalid(false);
    pizarra.set_Fondo({});
    pizarra.borrar_Trazos();
    show_missing();
}

void GH_Signature::show_missing() {
    const bool no_name = IF_Author.invalid();
    const bool no_strokes = pizarra.invalid();
    txt_Missing.set_text(no_name && no_strokes ? word("txt_CLD_Signature_Incomplete")
                         : no_name             ? word("txt_CLD_Signature_No_Name")
                         : no_strokes          ? word("txt_CLD_Signature_No_Strokes")
                                               : QString());
}

void GH_Signature::Create_Signature(const QImage& signature) {
    // If it cannot be stored this throws, and the pad stays as it is.
    Checklist_Work::sign(*Shared::CLD_Answer_Header, encode_jpeg(signature), IF_Author.text());
    // Follows the storing, because the bar reads the stored relation to choose its text and
    // colour.
    if (auto* bar = find_in_scene<Checklist_Bar>())
        bar->show_signature();
    Destroy();
}
