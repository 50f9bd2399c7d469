#pragma once

#include "ui/scenes/handler.h"

/// Shows a picture on the whole screen.
class IH_Image_PopUp : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "OC_Epis/pnl_PopUp_Open_Image";

    /// For no bytes, or bytes that are no picture, it shows the not-downloaded marker.
    static void Instance_Image_PopUp(const QByteArray& bytes);

    /// The same for a file of a binary database, which may not have been downloaded.
    static void Instance_Image_PopUp(const QString& binary_uid, const QString& dataBase);

    CONTROL(Picture, img_Form)
    CONTROL(Panel, img_Not_Downloaded, Control::hidden)

    Q_INVOKABLE void Close_PopUp() { Destroy(); }

private:
    void show_marker();
};
