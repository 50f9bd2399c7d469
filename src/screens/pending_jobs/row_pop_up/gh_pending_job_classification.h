#pragma once

#include "modules/pending_jobs/operation_reports.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"

/// A proposal as the pop-up lists it, in the template's order.
struct Listed_Classification : IListable2 {
    Proposed_Classification proposal;
    int order = 0;

    QString Get_UID() const override { return QString::number(order); }
    QString Get_Text() const override { return proposal.classification; }
};

/// The classifications that an operation's template proposes for a job raised on one of its steps, for the technology
/// of the report's turbine, and the way to a job without one.
class GH_Pending_Job_Classification : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/pnl_Pending_Job_Classification";

    /// What the report's template proposes for its turbine, each described from Maximo's tree when it is there.
    static std::vector<Proposed_Classification> proposed_for(const Operation_Reports::Report& report);

    /// Opens on the report's proposals.
    static void Open_Classification(const Operation_Reports::Report& report);

    CONTROL(Label, txt_Parque_Maquina_Header)
    CONTROL(Label, txt_Name_Header)
    CONTROL(Label, txt_Description_Group)
    CONTROL(Label, txt_Description)
    CONTROL(SLH2, slh)
    CONTROL(Button, btn_New_Pending_Job)

    Q_INVOKABLE void Btn_Create_Empty_Pending_Job();
};

/// One of those classifications, under its parent. Tapped, it opens the job editor on a job of it.
class SLCH_Pending_Jobs_Master : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    static constexpr const char* qml = "PendingJobs/ClassificationCell.qml";

    CONTROL(Label, txt_Classification_parent)
    CONTROL(Label, txt_Classification)
    CONTROL(Button, btn_Select_Pending_Job_Master)

    void Set_Data(const std::shared_ptr<Listed_Classification>& listed);
};
