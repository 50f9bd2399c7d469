#pragma once

#include "ui/scenes/handler.h"

/// Shows a picture file under its name, on the whole screen.
class IH_Open_Img_File : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "00_Prefabs/pnl_Open_Img";

    /// Replaces the picture that is shown, if there is one.
    static void Open_Image(const QString& name, const QByteArray& img);

    CONTROL(Label, txt_Title)
    CONTROL(Picture, image)

    Q_INVOKABLE void Close_Image() { Destroy(); }
};
