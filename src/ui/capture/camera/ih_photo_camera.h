#pragma once

#include "ui/capture/camera/viewfinder.h"
#include "ui/capture/image_tools.h"
#include "ui/scenes/handler.h"

/// The application's own camera: a photo is taken, and then accepted or taken again.
class IH_Photo_Camera : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "pnl_Photo_Camera";

    /// The photo fits `limit` or, without one, has the height of a snapshot.
    static void Instance_Photo_Camera(Snapshot_Response snapshot_Response, QSize limit = {});

    CONTROL(Viewfinder, viewfinder)
    CONTROL(Button, btn_Snapshot)
    CONTROL(Panel, pnl_Confirm_Photo, Control::hidden)
    CONTROL(Picture, image, Control::hidden)

    Q_INVOKABLE void Btn_Take_Snapshot();
    Q_INVOKABLE void Btn_Accept_Snapshot();
    Q_INVOKABLE void Btn_Cancel_Snapshot() { show_photo({}); }
    Q_INVOKABLE void Close_Camera();

private:
    void show_photo(const QImage& snap);

    Snapshot_Response snapshot_Response_;
    QSize limit_;
};
