#pragma once

#include "modules/checklists/rows/question_references.h"
#include "screens/checklists/answers/entry/question_heading.h"
#include "ui/controls/button.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"

/// The classifications that a question proposes for a pending job, and the way to a job without one.
class GH_CLD_Question_Row_Classification : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Question_Row_Classification";

    static void Open_CLD_Question_Row_Classification(const DO_CLD_Answer_Row& row);

    CONTROL(Question_Heading, heading)
    CONTROL(Label, img_Dot)
    CONTROL(SLH2, slh)
    CONTROL(Button, btn_New_Pending_Job)

    Q_INVOKABLE void Btn_Create_Empty_Pending_Job();
};

/// One of those classifications, under its parent. Tapped, it opens the job editor on a job of it.
class Proposed_Classification_Cell : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_Classification_Parent)
    CONTROL(Label, txt_Classification)
    CONTROL(Button, btn_Select_Pending_Job_Master)

    void Set_Data(const std::shared_ptr<DO_CLD_Question_Row_Classification>& proposal);
};
