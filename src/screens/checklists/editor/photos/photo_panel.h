#pragma once

#include "ui/scenes/handler.h"

/// The editor's photo button: it counts the row's photos, and leads to a first one or to their list.
class Photo_Panel : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the editor")

public:
    CONTROL(Button, img_Camera)
    CONTROL(Label, txt_Photos_Count, Control::hidden)
    CONTROL(Label, txt_Photo_Needed, Control::hidden)

    void show(const QString& row_uid);
    /// Outlines the button and says that a photo is needed, until one is added.
    void set_missing(bool missing) {
        img_Camera.set_selected(missing);
        txt_Photo_Needed.set_visible(missing);
    }

    /// After a change of colour: asks whether the photos, if there are any, are to go.
    void offer_removal(std::function<void()> on_removed);

    /// Opens the attachment dialog.
    void First_Photo();
    void Update_Camera_Img_CLD_Counter();

    const QString& row_uid() const { return row_uid_; }

    Q_INVOKABLE void Btn_Photo_OnClick();

private:
    QString row_uid_;
};
