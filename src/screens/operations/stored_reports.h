#pragma once

#include "modules/pending_jobs/operation_reports.h"

/// The device's critical-operation reports, as pending jobs ask for them: the report open in the steps, the report of a
/// step row or of a work order, and what each template proposes for a new job.
class Stored_Reports : public Operation_Reports {
public:
    int count() const override;
    std::vector<Report> reports() const override;
    std::optional<Report> open_report() const override;
    std::optional<Report> report_of_row(const QString& report_row_uid) const override;
    std::optional<Report> report_of_work_order(const QString& workorder_code) const override;
    std::vector<Proposed_Classification> classifications(const QString& template_uid) const override;
    /// The device keeps the status of its work orders but not their type, so a type finds none.
    QStringList work_order_ids(bool by_status, const QString& value) const override;
    void refresh_steps() const override;
};
