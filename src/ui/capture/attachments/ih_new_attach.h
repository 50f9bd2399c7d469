#pragma once

#include "core/mediator.h"
#include "core/routine.h"
#include "ui/scenes/handler.h"

#include <QPointer>

/// The dialog that makes one attachment of a photo, a picture of the gallery or a file.
///
///     dialog_ = IH_New_Attach::Show_New_Attach();
///     dialog_->Mediator_Register(owned(this, [this](const QString& name, const QVariantList& more) {
///         store(name, more[IH_New_Attach::content].toByteArray());
///         dialog_->Hide(); // it does not close by itself, so nothing is lost when storing fails
///     }));
class IH_New_Attach : public Handler, public Colleague<QString> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr const char* path = "Prefabs/pnl_New_Attach";

    /// What the mediator gets after the name with its extension: the content in Base64, and where it came from.
    enum Extra { content, origin };

    static QPointer<IH_New_Attach> Show_New_Attach();

    CONTROL(Input, IF_Doc_Name)
    CONTROL(Label, IF_Path, Control::hidden)
    CONTROL(Picture, img_Muestra, Control::hidden)
    CONTROL(Picture, img_File, Control::hidden)
    CONTROL(Panel, pnl_Add_Buttons)
    CONTROL(Panel, pnl_Loading_Photo, Control::hidden)
    CONTROL(Panel, pnl_Permissions_Needed, Control::hidden)
    CONTROL(Label, Txt_Error, Control::hidden)
    CONTROL(Button, btn_Remove, Control::hidden)

    Q_INVOKABLE void Hide() { Destroy(); }
    Q_INVOKABLE void Open_Camera();
    Q_INVOKABLE void Open_Gallery();
    Q_INVOKABLE void Btn_Find_OnClick();
    Q_INVOKABLE void Btn_Remove_Showed_Photo();
    Q_INVOKABLE void Btn_Save_OnClick();
    Q_INVOKABLE void Btn_close_Permissions_Needed_OnClick() { pnl_Permissions_Needed.hide(); }

private:
    Routine take_photo(QImage photo);
    Routine take_gallery_picture(QString file);
    Routine take_file(QString file);
    void keep_picture(const QByteArray& jpeg);
    void keep(const QByteArray& base64, const QString& extension);
    void show_error(const QString& text);

    std::optional<QByteArray> Photo_Data_;
    QString Extension_;
};
