#pragma once

#include "ui/capture/camera/viewfinder.h"
#include "ui/capture/image_tools.h"
#include "ui/scenes/handler.h"

/// A camera inside a screen, which answers at the first shot; `SnapshotPanel` shows it.
class IH_Snapshot : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    CONTROL(Panel, pnl_Snapshot, Control::hidden)
    CONTROL(Viewfinder, rawImage)

    void Open_Snapshot(Snapshot_Response response);
    Q_INVOKABLE void Btn_Take_Snapshot();
    Q_INVOKABLE void Hide_Snapshot();

private:
    Snapshot_Response Snapshot_;
};
