/*
 * Opens the viewer on bytes given directly or read from a database, and swaps the picture for a
 * marker when there is nothing to show.
 */
#include "ui/dialogs/ih_image_popup.h"

#include "sync/binaries/dao_binary.h"
#include "ui/dialogs/pop_up_handler.h"

void IH_Image_PopUp::Instance_Image_PopUp(const QByteArray& bytes) {
    auto* viewer = Pop_Up_Handler::open<IH_Image_PopUp>(path);
    if (bytes.isEmpty())
        return viewer->show_marker();
    viewer->img_Form.set_bytes(bytes);
    // The item decodes the bytes later, so a bad picture is only known through this signal.
    connect(&viewer->img_Form, &Picture::broken_changed, viewer, &IH_Image_PopUp::show_marker);
}

void IH_Image_PopUp::Instance_Image_PopUp(const QString& binary_uid, const QString& dataBase) {
    const std::optional<DO_Binary> stored = DAO_Binary::Select_Binary_By_Binary_Uid(binary_uid, dataBase);
    // A missing record becomes empty bytes, which lead to the marker.
    Instance_Image_PopUp(stored ? QByteArray::fromBase64(stored->Binary) : QByteArray());
}

void IH_Image_PopUp::show_marker() {
    img_Form.hide();
    img_Not_Downloaded.show();
}
