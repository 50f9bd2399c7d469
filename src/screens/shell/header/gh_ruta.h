#pragma once

#include "core/routine.h"
#include "net/connection_manager.h"
#include "screens/shell/header/ih_path.h"

/// What a scene is about, as markup: the place, then each subject after a red arrow. What is not known is left out with
/// its arrow, so that an arrow only ever stands between two texts.
QString context_markup(const QString& place, const QStringList& subjects);

/// The header of every scene after the login, with its breadcrumb.
///
///     CONTROL(GH_Ruta, header)                                // in the scene's handler
///     header: SceneHeader { handler: page.handler.header }    // in its ScenePage
class GH_Ruta : public Handler, public In_Scene<GH_Ruta>, public IConnection_Observer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of a scene's handler")

public:
    CONTROL(IH_Path, path)
    CONTROL(Label, Nombre_de_Usuario)
    CONTROL(Label, txt_Checklist_Deployment_Machine, Control::hidden)
    CONTROL(Label, txt_Download_Alert, Control::hidden)
    CONTROL(Picture, img_Conexion)
    CONTROL(Button, img_Cloud_Warning)
    CONTROL(Button, img_Alert_In_Progress, Control::hidden)
    CONTROL(Button, btn_Return)
    CONTROL(Button, btn_Exit)

    /// Shows what the scene is about: "Alto del Viento A-07", then each subject after an arrow; a wind farm or a
    /// turbine that is not stored is left out. The checklist scene has this done for it.
    void show_context(const QString& wind_farm, const QString& turbine, const QStringList& subjects);

    /// For a scene that has to be closed properly: the return button runs this and nothing else.
    void on_return(std::function<void()> action) { return_action_ = std::move(action); }

    /// Colours the cloud by what is still to download or to send, and says which of the two it is.
    void Show_pnl_download_Alert();
    /// The same in a moment, and once for a whole burst of changes.
    void refresh_cloud_soon();
    void Verify_Img_Alert_In_Progress();

    void On_Connection_Changed(bool connected, const QString& type) override;

    Q_INVOKABLE void Btn_Return_OnClick();
    Q_INVOKABLE void btn_OnClick_Cloud();
    Q_INVOKABLE void Btn_InProgress_OC_OnClick();
    Q_INVOKABLE void Close();

private:
    void Start() override;
    void show_open_checklist();
    Routine refresh_cloud_after_pause();

    std::function<void()> return_action_;
    Routine cloud_refresh_;
};
