/*
 * Opens the picture viewer on the given name and bytes, first closing the one found in the scene,
 * if any.
 */
#include "ui/viewers/ih_open_img_file.h"

#include "ui/dialogs/pop_up_handler.h"

void IH_Open_Img_File::Open_Image(const QString& name, const QByteArray& img) {
    if (auto* shown = find_in_scene<IH_Open_Img_File>())
        shown->Close_Image();
    auto* viewer = Pop_Up_Handler::open<IH_Open_Img_File>(path);
    viewer->txt_Title.set_text(name);
    viewer->image.set_bytes(img);
}
