#include "ui/capture/camera/ih_snapshot.h"

void IH_Snapshot::Open_Snapshot(Snapshot_Response response) {
    Snapshot_ = std::move(response);
    rawImage.start();
    pnl_Snapshot.show();
}

void IH_Snapshot::Btn_Take_Snapshot() {
    const QImage snap = rawImage.snapshot();
    if (snap.isNull())
        return;
    const Snapshot_Response response = std::move(Snapshot_);
    Hide_Snapshot();
    response(snap);
}

void IH_Snapshot::Hide_Snapshot() {
    Snapshot_ = {};
    rawImage.stop();
    pnl_Snapshot.hide();
}
