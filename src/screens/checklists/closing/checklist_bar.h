#pragma once

#include "core/routine.h"
#include "screens/checklists/closing/pie_chart.h"
#include "ui/controls/button.h"
#include "ui/scenes/handler.h"

/// The bottom bar of the answer scene: how far the checklist has come, the ways to other screens, signing and closing.
/// While it stands, the back end is told of the progress.
class Checklist_Bar : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the answer scene")

public:
    ~Checklist_Bar() override;

    CONTROL(Pie_Chart, statisticsPieOfScript)
    CONTROL(Button, btn_Statistics)
    CONTROL(Button, btn_More)
    CONTROL(Button, btn_Documents)
    CONTROL(Button, pnl_Go_To_Signature)
    CONTROL(Button, btn_Cerrar_Checklist)

    /// Turns the signature's button green once the checklist is signed.
    void show_signature();

    Q_INVOKABLE void Btn_Calculate_Statistics_OnClick();
    Q_INVOKABLE void Btn_Menu_OnClick();
    Q_INVOKABLE void Btn_Go_To_Documentacion();
    Q_INVOKABLE void Btn_Go_To_Signature();
    Q_INVOKABLE void Btn_Cerrar_Checklist_OnClick();

private:
    void Start() override;
    void Redraw_Statistics_Pie();
    Routine count_and_draw();
    Routine Calculate_Statistics();
    void show_percentage(float percentage);

    Routine counting_;
    Routine opening_statistics_;
};
