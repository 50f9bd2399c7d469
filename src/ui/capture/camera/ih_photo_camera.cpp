#include "ui/capture/camera/ih_photo_camera.h"

#include "ui/dialogs/pop_up_handler.h"

void IH_Photo_Camera::Instance_Photo_Camera(Snapshot_Response snapshot_Response, QSize limit) {
    auto* camera = Pop_Up_Handler::open<IH_Photo_Camera>(path);
    camera->snapshot_Response_ = std::move(snapshot_Response);
    camera->limit_ = limit;
    camera->viewfinder.start();
}

void IH_Photo_Camera::Btn_Take_Snapshot() {
    const QImage& live = viewfinder.image();
    if (limit_.isEmpty())
        show_photo(viewfinder.snapshot());
    else if (!live.isNull())
        show_photo(live.scaled(limit_.boundedTo(live.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void IH_Photo_Camera::Btn_Accept_Snapshot() {
    snapshot_Response_(image.image());
    Close_Camera();
}

void IH_Photo_Camera::Close_Camera() {
    viewfinder.stop();
    Destroy();
}

void IH_Photo_Camera::show_photo(const QImage& snap) {
    const bool taken = !snap.isNull();
    image.set_image(snap);
    image.set_visible(taken);
    pnl_Confirm_Photo.set_visible(taken);
    viewfinder.set_visible(!taken);
    btn_Snapshot.set_visible(!taken);
}
