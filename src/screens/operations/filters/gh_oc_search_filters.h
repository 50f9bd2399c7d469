#pragma once

#include "core/shared_enums.h"
#include "modules/assets/rows/structure.h"
#include "modules/documents/rows/do_kel_repository.h"
#include "modules/operations/rows/view_rows.h"
#include "ui/calendar/ih_inputdate.h"
#include "ui/controls/toggle.h"
#include "ui/scenes/handler.h"

// The quick search boxes of the critical-operation tabs. A screen declares one, binds it with its `Init_..._Filter`
// and gives it the documents of its structure selection; each change of a box filters that base again, and the
// result goes to the screen's callback. Texts are compared in lower case and no accent is folded.

/// The templates, by name, document name and version.
class GH_OC_Search_Filter_Master : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Update_OC_Template_Header_List = std::function<void(const std::vector<DO_OC_Template_Header>&)>;

    GH_OC_Search_Filter_Master();

    CONTROL(Input, if_Description_Master)
    CONTROL(Input, if_Documento_Code_Master)
    CONTROL(Input, if_Version_Master)

    void Init_Master_Filter(Update_OC_Template_Header_List action) { action_ = std::move(action); }
    void Repository_Filter_Template_Header_List(const std::vector<DO_KEL_repository>& documents);

    const std::vector<DO_OC_Template_Header>& lst_Template_Header_Filter() const { return filtered_; }

private:
    void filter();

    Update_OC_Template_Header_List action_;
    std::vector<DO_OC_Template_Header> base_;
    std::vector<DO_KEL_repository> base_documents_;
    std::vector<DO_OC_Template_Header> filtered_;
};

/// The reports in progress, by name, wind farm, turbine and phase; blanks are ignored on both sides.
class GH_OC_Search_Filter_InProgress : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Update_OC_Report_Header_List = std::function<void(const std::vector<VDO_OC_Report_Header>&, Shared::OC_Tpye)>;

    GH_OC_Search_Filter_InProgress();

    CONTROL(Input, if_Description_InProgress)
    CONTROL(Input, if_Deployment_InProgress)
    CONTROL(Input, if_Status_InProgress)
    CONTROL(Input, if_Machine_InProgress)

    /// The wind farms and turbines whose names the boxes are matched against.
    void Init_InProgress_Filter(Update_OC_Report_Header_List action, std::vector<DO_KEL_deployment> deployments,
                                std::vector<DO_KEL_machine> machines);
    void Repository_Filter_Template_Header_List(const std::vector<DO_KEL_repository>& documents);

    /// Those in progress whose document or template has gone from the device.
    static std::vector<VDO_OC_Report_Header> Get_Discharge_Commisioning_Report_Header_Without_Document();

    const std::vector<VDO_OC_Report_Header>& lst_Report_Header_Filter() const { return filtered_; }

private:
    void filter();

    Update_OC_Report_Header_List action_;
    std::vector<DO_KEL_deployment> deployments_;
    std::vector<DO_KEL_machine> machines_;
    std::vector<VDO_OC_Report_Header> base_;
    std::vector<VDO_OC_Report_Header> filtered_;
};

/// The finished reports, by the days they were started and finished as the language shows them, their name, and
/// whether their header has been sent.
class GH_OC_Search_Filter_Sent : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Update_OC_Report_Header_List = std::function<void(const Report_Headers&)>;

    GH_OC_Search_Filter_Sent();

    CONTROL(IH_InputDate, if_Start_Date_Sent, IH_InputDate::date_only)
    CONTROL(IH_InputDate, if_Finish_Date_Sent, IH_InputDate::date_only)
    CONTROL(Input, if_Description_Sent)
    CONTROL(Toggle, tgl_Sent_Sent)

    void Init_Sent_Filter(Update_OC_Report_Header_List action) { action_ = std::move(action); }
    void Repository_Filter_Template_Header_List(const std::vector<DO_KEL_repository>& documents);

    Q_INVOKABLE void btn_Date_Start_OnClick() { if_Start_Date_Sent.open_calendar(); }
    Q_INVOKABLE void btn_Date_Finish_OnClick() { if_Finish_Date_Sent.open_calendar(); }
    /// Empties a date box, and filters again.
    void if_Date_Deleted(IH_InputDate& field);

    /// Rewrites a date in the language's order. A text that is no date stays as typed, and filters nothing.
    void if_Date_OnValueChanged(IH_InputDate& field);

    /// The finished ones whose document or template has gone from the device.
    static Report_Headers Get_Finished_Report_Header_Without_Document();

private:
    void filter();
    static QString day_typed(const IH_InputDate& field);

    Update_OC_Report_Header_List action_;
    Report_Headers base_;
};
