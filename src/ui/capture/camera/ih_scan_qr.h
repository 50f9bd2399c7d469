#pragma once

#include "core/routine.h"
#include "ui/capture/camera/viewfinder.h"
#include "ui/scenes/handler.h"

/// Reads one QR code with the camera or, when there is no live picture, from a picture file.
class IH_Scan_QR : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    using Code_Scan = std::function<void(const QString& code_scanned)>;

    static constexpr const char* path = "Prefabs/pnl_Scan_QR";

    /// Nothing is answered when the user closes it.
    static void Load_Scan_QR(Code_Scan code_scan);

    CONTROL(Viewfinder, viewfinder)

    Q_INVOKABLE void Btn_Choose_Picture_OnClick();
    Q_INVOKABLE void Btn_Close_OnClick();

private:
    void Start() override;
    Routine scan_frame();
    Routine scan_file(QString file);
    void qrScanFinished(const QString& datascan);

    Code_Scan Code_Scan_;
    Routine scanning_;
};
