#include "ui/dialogs/ih_image_popup.h"

#include "ui/dialogs/pop_up_handler.h"

void IH_Image_PopUp::Instance_Image_PopUp(const QByteArray& bytes) {
    auto* viewer = Pop_Up_Handler::open<IH_Image_PopUp>(path);
    if (bytes.isEmpty())
        return viewer->show_marker();
    viewer->img_Form.set_bytes(bytes);
    connect(&viewer->img_Form, &Picture::broken_changed, viewer, &IH_Image_PopUp::show_marker);
}

void IH_Image_PopUp::show_marker() {
    img_Form.hide();
    img_Not_Downloaded.show();
}
