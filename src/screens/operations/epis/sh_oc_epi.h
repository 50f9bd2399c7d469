#pragma once

#include "core/routine.h"
#include "modules/operations/rows/view_rows.h"
#include "screens/operations/epis/gh_popup_alert_epis_not_completed.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/ppe_detector.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/controls/panel.h"
#include "ui/lists/slh2.h"

/// The protective equipment and the lock-out tools of the open report's template, each to be ticked before the steps.
/// A pilot whose report asks for it then shows the equipment on a photo: what the detector does not find there is
/// justified, and the check with its mails is stored before the steps open.
class SH_OC_Epi : public Handler, public In_Scene<SH_OC_Epi> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Rows = std::vector<std::shared_ptr<VDO_OC_Epi>>;

    SH_OC_Epi();
    ~SH_OC_Epi() override;

    CONTROL(GH_Ruta, header)
    CONTROL(Label, txt_Report)
    CONTROL(SLH2, pnl_Scroll)
    CONTROL(Panel, pnl_Loading_Sending, Control::hidden)
    CONTROL(Label, txt_OC_Error_EPIS, Control::hidden)
    CONTROL(GH_PopUp_Alert_EPIS_Not_Completed, alert)
    CONTROL(Button, btn_Continue)
    CONTROL(Button, btn_Cancel)

    Q_INVOKABLE void Btn_Continue_OnClick();
    Q_INVOKABLE void Btn_Cancel_OnClick();
    /// A photo for the check, from the scene.
    Q_INVOKABLE void Btn_Camera_OnClick();
    /// Another photo, from the justification, which keeps what was typed there.
    void Btn_Camera_OnClickFromJustification();
    void OnContinueFromJustification(const QString& type, const QString& text);

    /// The rows listed, the equipment first.
    Rows rows() const { return pnl_Scroll.Get_Data<VDO_OC_Epi>(); }
    bool is_loading() const { return loading_.is_running(); }
    bool is_analysing() const { return analysing_.is_running(); }
    /// Whether continuing asks for a photo of the equipment.
    bool photo_check() const { return isPiloto && hasDetectionEPIS; }

private:
    void Start() override;
    Routine load_list(QString template_header_uid, bool checks_equipment);
    Routine load_detector();
    Routine analyse(QImage snap);
    void open_camera();
    void show_results(const std::optional<PPE_Detector::Analysis>& analysis);
    void open_justification(const QByteArray& jpeg);
    void CreateAndSendVerifications();
    void Go_To_Next_Scene();
    std::vector<VDO_OC_Epi> copies() const;

    bool isPiloto = false;
    bool hasDetectionEPIS = false;
    bool detectorInit = false;
    bool detector_ready_ = false;
    bool fromJustification = false;
    bool recorded_ = false;
    std::unique_ptr<PPE_Detector> detector_;
    QByteArray photo_; ///< JPEG, in Base64
    QStringList ResultsFromTensor;
    QString justification;
    QString justificationType;
    QPointer<GH_PopUp_Justification> pnl_Justification;
    Routine loading_;
    Routine detector_loading_;
    Routine analysing_;
};
