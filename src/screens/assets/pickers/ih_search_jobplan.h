#pragma once

#include "core/mediator.h"
#include "core/routine.h"
#include "modules/assets/rows/job_plans.h"
#include "screens/assets/pickers/picker_window.h"
#include "ui/lists/slh_qod.h"

/// Picks one of a technology's job plans, and answers with its `Jpnum`. What was typed stays between openings.
class IH_Search_Jobplan : public Picker, public Colleague<QString> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    IH_Search_Jobplan();

    CONTROL(Input, IF_Search_Jpnum)
    CONTROL(Input, IF_Search_Desc)
    CONTROL(SLH_QOD, SLH_Jobplans)

    void Show_Search_Jobplan(const QString& tecnologia);
    void Hide_Search_Jobplan() { hide(); }

private:
    Routine read_plans(QString tecnologia);
    void search();

    std::vector<DO_Jobplan> plans_;
    Routine reading_;
};
