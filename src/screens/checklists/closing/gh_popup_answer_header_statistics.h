/*
 * Declares a pop-up that is opened through its static function and filled once, part by part, by
 * the private methods.
 */
#pragma once

#include "screens/checklists/closing/pie_chart.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/scenes/handler.h"

/// The open checklist in figures, as they stood when it was opened: its answers, its pending jobs and its signature.
class GH_PopUp_Answer_Header_Statistics : public Handler {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* path = "00_Prefabs/PopUp_Answer_Header_Statistics";

    // Counts no answers or jobs itself, so the caller can gather both sets in the background
    // first. It needs an open checklist, whose header it reads through
    // `Shared::CLD_Answer_Header`.
    static void Open_PopUp_Answer_Header_Statistics(const Answer_Statistics& answers, const Job_Statistics& jobs);

    CONTROL(Label, txt_Title_Checklist)
    CONTROL(Pie_Chart, statisticsPie)
    CONTROL(Label, txt_Completed)
    CONTROL(Label, txt_Answered_Rows)
    CONTROL(Label, txt_Answers_OK)
    CONTROL(Label, txt_Answers_NO_OK)
    CONTROL(Label, txt_Answers_Pending)
    CONTROL(Label, txt_Answers_Corrected)
    CONTROL(Label, txt_Answers_NA)
    CONTROL(Label, txt_Answers_Not_Answered)
    CONTROL(Label, txt_Answer_Not_Validated)
    CONTROL(Label, txt_Count_Maximo_Machine)
    CONTROL(Label, txt_Count_App_Created)
    CONTROL(Label, txt_Count_Maximo_Created)
    CONTROL(Label, txt_Count_App_Create_Not_Sinchronized)
    CONTROL(Picture, img_Signature_Realized)
    CONTROL(Button, btn_Signature)
    CONTROL(Button, btn_Aceptar)

    Q_INVOKABLE void Btn_Aceptar_OnClick() { Destroy(); }
    // Opens the signature pad before it closes this pop-up, whose signature mark would not follow
    // a new signature.
    Q_INVOKABLE void Btn_Signature_OnClick();

private:
    void show_checklist(const DO_CLD_Answer_Header& header);
    void show_answers(const Answer_Statistics& answers);
    void show_jobs(const Job_Statistics& jobs);
};
