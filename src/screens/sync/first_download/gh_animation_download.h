#pragma once

#include "ui/dialogs/pop_up_handler.h"

/// The panel over the home screen while the download that follows the login runs. Its figure is that of the asset
/// structure, the longest part. It stays until the user closes it.
class GH_Animation_Download : public Handler, public In_Scene<GH_Animation_Download> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr char path[] = "00_Prefabs/pnl_Sincr_Download";

    /// Opens the panel, unless there is nothing to wait for or the user has closed it before.
    static void Check_Sincr_Download();

    CONTROL(Label, txt_Title) ///< with a symbol once there is nothing more to wait for
    CONTROL(Label, txt_Message)
    CONTROL(Label, txt_Porcentaje_Descarga)
    CONTROL(Progress, img_ProgressBar_Complete)
    CONTROL(Button, btn_Close)

    Q_INVOKABLE void btn_Close_OnClick();

    /// The last point is left for the other modules, so that the figure reads 99 % at the structure's last answer.
    static int percentage(int completed, int total);

private:
    void Init_Download_Animation();
    void Update_GUI(float total_Request, float completed_Request);
    void show_completed();
    void Accept_Popup();

    Dialog popup_;
};
