#pragma once

#include "core/mediator.h"
#include "modules/pending_jobs/rules/job_criteria.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/input.h"
#include "ui/controls/toggle.h"
#include "ui/scenes/handler.h"

/// What the quick filters report: the conditions over the downloaded jobs, whether the queued writes are listed too,
/// and the text that a row's turbine must contain.
struct Quick_Filter {
    std::vector<Job_Criterion> criteria;
    bool show_writes = true;
    QString machine_text;
};

/// The quick filters of the job list. A field applies when it is left, and a drop-down when it is chosen; each keeps
/// its value in the saved set "pending", so that it is there again when the list is next opened.
class IH_Pending_Filtering : public Handler, public Colleague<Quick_Filter> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the job list")

public:
    IH_Pending_Filtering();

    CONTROL(Input, IF_TicketID)
    CONTROL(Input, IF_Priority)
    CONTROL(Input, IF_Description)
    CONTROL(Input, IF_Location_Desc)
    CONTROL(Input, IF_Machine_Desc)
    CONTROL(Input, IF_Duration)
    CONTROL(Input, IF_Duration_min)
    CONTROL(Toggle, Tgl_Security, Control::hidden)
    CONTROL(Dropdown, DD_Pending_State)
    CONTROL(Dropdown, DD_Pending_Group)

    /// Puts the saved values back into the fields, and applies them.
    void Load_Filters(const QVariantMap& saved);

private:
    void Start() override;

    /// The machine text has no criterion: it is compared with the rows once they are built.
    using Criterion_Of = Job_Criterion (*)(const QString& typed);
    std::vector<std::pair<Input*, Criterion_Of>> text_fields();
    void text_left(Input& field, Criterion_Of criterion);
    void duration_left(bool minutes);
    void state_chosen(int index);
    void group_chosen(int index);
    void apply(const QString& key, const Job_Filter_Change& change);
    void report();

    /// In the order in which the fields were first used, so that the query binds its values in a fixed order.
    std::vector<std::pair<QString, Job_Criterion>> filter_list_;
    QString machine_text_;
    bool show_writes_ = true;
    QStringList status_codes_; ///< of the options of DD_Pending_State, after the empty one
    QStringList linked_tickets_;
};
