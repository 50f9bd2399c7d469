/*
 * Fills one cell of the list from a communication and its document, and carries out its buttons.
 * Ticking the cell or reading its PDF marks the communication through the sender, then has the
 * scene read its list again, so the cell itself changes no state. The document is looked up by uid
 * at each use and not kept.
 */
#include "screens/notifications/list/slch_notificacion.h"

#include "core/shared.h"
#include "core/text.h"
#include "core/words.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "modules/notifications/upload/ih_notification_sender.h"
#include "net/api_security.h"
#include "screens/notifications/list/gh_notificacion_detalle.h"
#include "screens/notifications/list/ih_notifications.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/theme/markup.h"
#include "ui/theme/theme.h"
#include "ui/viewers/sh_pdf_viewer.h"

using namespace DAO_KEL_Notification;

namespace {

// The text is cut before it is escaped, so that no escape sequence is split, and the red suffix is
// added outside the escaping because it is real markup. A description of 100 characters has no
// suffix; one of 101 has it.
QString abridged(const QString& description) {
    constexpr int longest = 100;
    return Markup::literal(Data_Tools::left_whole(description, longest)) +
           (description.size() > longest ? "<color=red>(...)</color>" : "");
}

bool is_downloaded(const DO_KEL_notification_Document& document) {
    return document.Repository_Status == DO_repository::Repository_Status::DOWNLOADED;
}

void tell_unshown(const DO_KEL_notification_Document& document, bool downloaded) {
    const QString reason = word(downloaded ? "txt_Communication_Pdf_Damaged" : "txt_Not_No_Descargada");
    Pop_Up_Handler::Create_Aceptar("ERROR", reason + document.Name);
}

/// The document's bytes, or nothing when there are none, and the user has been told why.
std::optional<QByteArray> bytes_of(const DO_KEL_notification_Document& document) {
    auto content = is_downloaded(document) ? Get_PDF_By_Notification_uid(document.Document_uid) : std::nullopt;
    // Each step passes an empty result on to the next, so a document not downloaded, content not
    // stored and bytes that do not decode all end as nothing.
    auto bytes = content ? API_Security::Decode_Base64b(std::move(content->Binary)) : std::nullopt;
    // Moving Binary out leaves content itself engaged. It therefore still tells stored content
    // that would not decode, reported as damaged, from content that was not there, reported as not
    // downloaded.
    if (!bytes)
        tell_unshown(document, content.has_value());
    return bytes;
}

} // namespace

void SLCH_Notificacion::Set_Data(const std::shared_ptr<DO_KEL_notification>& communication) {
    // Shared with the list's row and kept for the buttons, which act on it after this call.
    communication_ = communication;
    const auto& date = communication->Date;
    txt_Celda_Fecha.set_text(date ? date->to_local().to_string(Shared::time_Format_ES) : QString());
    txt_Celda_Remitente.set_text(communication->User_uid);
    txt_Celda_Descripcion.set_markup(abridged(communication->Description));

    const auto document = Get_Notification_Document_By_uid(communication->Communication_uid);
    btn_PDF.set_visible(document.has_value());
    btn_PDF.set_symbol(document && is_downloaded(*document) ? "picture_as_pdf" : "cloud_queue");
    check_Color();
}

// Reading cannot be undone from here: once the communication is read, the tick box is disabled.
void SLCH_Notificacion::check_Color() {
    const bool read = communication_->is_read();
    tgl_Visto.set_enabled(!read);
    tgl_Visto.set_symbol(read ? "check_box" : "check_box_outline_blank");
    tgl_Visto.set_text(word(read ? "viewed" : "txt_Communication_Mark_Read"));
    for (Label* text : {&txt_Celda_Fecha, &txt_Celda_Remitente, &txt_Celda_Descripcion})
        text->set_colour(read ? Theme::second_ink : Theme::accent);
}

void SLCH_Notificacion::Open_detalle() {
    Pop_Up_Handler::open<GH_Notificacion_Detalle>(GH_Notificacion_Detalle::path)->SetData(*communication_);
}

void SLCH_Notificacion::onClick() {
    IH_Notification_Sender::Instance().mark_read(*communication_);
    // Read again after the mark, so that the order and the colours follow the new state.
    IH_Notifications::Instance()->Init_Scroll_List();
}

void SLCH_Notificacion::open_PDF() {
    // The document may have been withdrawn since the cell was filled.
    if (const auto document = Get_Notification_Document_By_uid(communication_->Communication_uid)) {
        auto bytes = bytes_of(*document);
        if (!bytes)
            return;
        // Opened once it is read: the cell may be gone by then, the communication is not.
        SH_PDF_Viewer::Open_PDF_Viewer(std::move(*bytes), document->Name,
                                       [communication = communication_, document = *document](bool read) {
                                           // The bytes did decode, so a viewer that cannot read
                                           // them means a damaged file, hence the true passed on.
                                           // The communication then stays unread.
                                           if (!read) {
                                               tell_unshown(document, true);
                                               return;
                                           }
                                           IH_Notification_Sender::Instance().mark_document_opened(*communication);
                                           // The scene may have been left while the viewer was
                                           // open, and then there is no list to bring up to date.
                                           if (auto* list = IH_Notifications::Instance())
                                               list->Init_Scroll_List();
                                       });
        return;
    }
    // Reached when the document is no longer there: the list is read again so that it stops
    // offering it.
    IH_Notifications::Instance()->Init_Scroll_List();
}
