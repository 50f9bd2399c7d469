#pragma once

#include "core/mediator.h"
#include "modules/pending_jobs/rules/job_criteria.h"
#include "ui/controls/button.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/toggle.h"
#include "ui/scenes/handler.h"

/// The advanced search of the job list, over more of a job's columns. Each field applies when it is left; a field that
/// holds a character which the search does not take is marked, and the panel stays open until it is corrected. What
/// is typed is kept in the saved set "pending", so that the search is there again when the list is next opened.
class IH_Advanced_Search_Pending : public Handler, public Colleague<std::vector<Job_Criterion>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the job list")

public:
    IH_Advanced_Search_Pending();

    CONTROL(Panel, pnl_Search, Control::hidden)
    CONTROL(Input, inpt_Classificationid)
    CONTROL(Input, inpt_Reportedby)
    CONTROL(Input, inpt_Changeby)
    CONTROL(Input, inpt_Jpnum)
    CONTROL(Input, inpt_Lead)
    CONTROL(Input, inpt_Supervisor)
    CONTROL(Input, inpt_Genericloc)
    CONTROL(Input, inpt_Tecnologia)
    CONTROL(Input, inpt_Persongroup)
    CONTROL(Input, inpt_Siteid)
    CONTROL(Input, inpt_Woidorig)
    CONTROL(Input, inpt_Reportdate)
    CONTROL(Input, inpt_Reportdate_End)
    CONTROL(Input, inpt_Changedate)
    CONTROL(Input, inpt_Changedate_End)
    CONTROL(Input, inpt_Statusdate)
    CONTROL(Input, inpt_Statusdate_End)
    CONTROL(Input, inpt_Actualstart)
    CONTROL(Input, inpt_Actualstart_End)
    CONTROL(Input, inpt_Actualfinish)
    CONTROL(Input, inpt_Actualfinish_End)
    CONTROL(Input, inpt_Workorder_status_id)
    CONTROL(Input, inpt_Workorder_type_id)
    CONTROL(Toggle, tgl_Srch_Mail_Ntfction)
    CONTROL(Toggle, tgl_Canceled_Resolved)
    CONTROL(Label, txt_Failed_Regex, Control::hidden)
    CONTROL(Button, btn_Save)
    CONTROL(Button, btn_Clean)
    CONTROL(Button, btn_Close)

    /// Puts the saved values back into the fields, and reports what they select.
    void Load_Filters(const QVariantMap& saved);

    Q_INVOKABLE void Btn_Save_OnClick();
    Q_INVOKABLE void Btn_Clean_Filters_OnClick();
    Q_INVOKABLE void Btn_Close_Advanced_Search_OnClick() { pnl_Search.hide(); }

private:
    void Start() override;

    std::vector<Input*> text_fields();
    std::vector<std::pair<Input*, Input*>> date_fields();
    std::vector<Input*> all_fields();

    void text_left(Input& field);
    void date_left(Input& start, Input& end, Input& edited);
    void work_order_left(Input& field, bool current);
    void mail_toggled(bool on);
    void closed_toggled(bool included);

    void keep(const QString& key, std::optional<Job_Criterion> criterion);
    void report();

    /// In the order in which the fields were first used, so that the query binds its values in a fixed order.
    std::vector<std::pair<QString, Job_Criterion>> filter_list_;
};
