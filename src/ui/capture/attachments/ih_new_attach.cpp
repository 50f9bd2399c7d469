/*
 * Takes one attachment from the camera, the gallery or the file browser and hands it on when the
 * user saves. Each source prepares its bytes in the background and then goes through `keep`, which
 * replaces the attachment held before; a cancelled or failed pick leaves that one in place. The
 * bytes are held as Base64 next to their extension, and the name is settled only on saving.
 */
#include "ui/capture/attachments/ih_new_attach.h"

#include "core/app_config.h"
#include "core/dates.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/system/system_queries.h"
#include "net/api_device.h"
#include "net/api_security.h"
#include "net/login/tools_mfa.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "platform/files.h"
#include "ui/capture/attachments/attachment_names.h"
#include "ui/capture/camera/ih_open_camera.h"
#include "ui/capture/files/picking.h"
#include "ui/dialogs/pop_up_handler.h"

namespace {

/// After a start without a connection, the limit is the one that the server gave last.
qint64 size_limit() {
    // A 0 counts as not received. With no stored limit either, the result is 0 and every file with
    // content is refused as too large.
    if (Shared::Config_File_Size_CLD != 0)
        return Shared::Config_File_Size_CLD;
    const auto stored = DAO_Config_File_Size::Select_File_Size_By_Code(App_Config::Key_File_Cld);
    return stored ? stored->value : 0;
}

QString name_of_the_moment() {
    return Date_Time::now_local().to_string("yyyyMMdd_HHmmss") + '_' + DAO_User_Auth::alias();
}

} // namespace

QPointer<IH_New_Attach> IH_New_Attach::Show_New_Attach() {
    return Pop_Up_Handler::open<IH_New_Attach>(path);
}

void IH_New_Attach::Open_Camera() {
    IH_Open_Camera::Open_Camera(owned(this, &IH_New_Attach::take_photo));
}

void IH_New_Attach::Open_Gallery() {
    Txt_Error.hide();
    const bool allowed = Tools_MFA::Get_Set_Android_Permission(API_Device::storage_permission());
    // Also hides the notice again once the permission has been granted.
    pnl_Permissions_Needed.set_visible(!allowed);
    if (!allowed)
        return;
    pnl_Loading_Photo.show();
    pick_picture(owned(this, &IH_New_Attach::take_gallery_picture));
}

void IH_New_Attach::Btn_Find_OnClick() {
    Txt_Error.hide();
    Android_Native_FileBrowser::Search_File(owned(this, &IH_New_Attach::take_file));
}

// Serves the remove button and is the first step of `keep`, so whatever a new attachment shows
// must be shown after it.
void IH_New_Attach::Btn_Remove_Showed_Photo() {
    Photo_Data_.reset();
    Extension_.clear();
    img_Muestra.clear();
    img_Muestra.hide();
    img_File.hide();
    IF_Path.hide();
    btn_Remove.hide();
    pnl_Add_Buttons.show();
}

void IH_New_Attach::Btn_Save_OnClick() {
    if (!Photo_Data_)
        return show_error(word("txt_Error_File_Empty"));
    // Without a typed name, the moment and the alias make one; the extension is added in both
    // cases.
    const QString name = IF_Doc_Name.text().isEmpty() ? name_of_the_moment() : IF_Doc_Name.text();
    Notify_Mediator(name + Extension_, {*Photo_Data_, IF_Path.text()});
}

Routine IH_New_Attach::take_photo(QImage photo) {
    pnl_Loading_Photo.show();
    // The lambda holds its own copy of the photo, as the work runs away from this thread.
    const QByteArray jpeg = co_await in_background([photo] { return encode_jpeg(photo); });
    pnl_Loading_Photo.hide();
    keep_picture(jpeg);
    // After `keep_picture`, which hides this button along the way.
    btn_Remove.show();
}

Routine IH_New_Attach::take_gallery_picture(QString file) {
    QByteArray jpeg;
    if (!file.isEmpty())
        jpeg = co_await in_background([file] { return encode_jpeg(load_picture(file)); });
    pnl_Loading_Photo.hide();
    // An empty path and a picture that gives no bytes end alike, with a message and no change to
    // the attachment.
    if (jpeg.isEmpty())
        co_return device().toasts().show(word("txt_Gallery_Cancelled"));
    keep_picture(jpeg);
    IF_Path.set_text(QFileInfo(file).fileName());
}

Routine IH_New_Attach::take_file(QString file) {
    if (file.isEmpty())
        co_return;
    // Checked on the file's size before reading, so a file that is too large is never loaded into
    // memory. The limit applies to the raw bytes, not to the longer Base64 text.
    if (QFileInfo(file).size() > size_limit()) {
        Pop_Up_Handler::Create_Aceptar("ERROR", word("txt_Maximum_File_Size"),
                                       owned(this, &IH_New_Attach::Btn_Find_OnClick));
        co_return;
    }

    pnl_Loading_Photo.show();
    // An empty optional means that the file could not be read; an empty file still gives a value,
    // though one without text, and is kept.
    const auto base64 = co_await in_background([file] {
        const std::optional<QByteArray> bytes = read_file(file);
        return bytes ? std::optional(API_Security::Encode_Base64b(*bytes)) : std::nullopt;
    });
    pnl_Loading_Photo.hide();
    if (!base64)
        co_return show_error(word("txt_File_Unreadable"));

    // Comes first because it hides the path, the icon and the remove button that the lines below
    // show. For "/docs/plan.v2.PDF" it keeps ".PDF", and the name becomes "plan.v2".
    keep(*base64, Attachment_Names::extension_of(file));
    IF_Doc_Name.set_text(Attachment_Names::document_name(file));
    IF_Path.set_text(Attachment_Names::short_path(file));
    IF_Path.show();
    img_File.show();
    btn_Remove.show();
}

void IH_New_Attach::keep_picture(const QByteArray& jpeg) {
    keep(API_Security::Encode_Base64b(jpeg), ".jpg");
    img_Muestra.set_bytes(jpeg);
    img_Muestra.show();
}

void IH_New_Attach::keep(const QByteArray& base64, const QString& extension) {
    // Clears the old data and extension, so it has to run before the new ones are stored.
    Btn_Remove_Showed_Photo();
    Photo_Data_ = base64;
    Extension_ = extension;
    pnl_Add_Buttons.hide();
    pnl_Permissions_Needed.hide();
    Txt_Error.hide();
}

void IH_New_Attach::show_error(const QString& text) {
    Txt_Error.set_text(text);
    Txt_Error.show();
}
