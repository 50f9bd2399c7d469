#pragma once

#include "core/singleton.h"
#include "modules/operations/rows/report_rows.h"

/// Asks Maximo whether the work order of a report is one under which it can be done, and records the answer on the
/// report, then uploads its header again. The checks of one report are answered in the order they were asked, and an
/// answer for a code that the report no longer holds changes nothing.
class Work_Order_Check : public Singleton<Work_Order_Check> {
    Q_OBJECT

public:
    /// How long Maximo is given.
    static constexpr std::chrono::seconds time_out{5};

    /// Gives the identifier of the check.
    QString Send_OT_Validation_Data(const DO_OC_Report_Header& header);
    /// Whether a check of the report is queued.
    static bool is_queued(const QString& report_header_uid);

    /// Moves the jobs of the report's steps to the work order that the header now holds, as confirmed: their queued
    /// writes, the jobs that Maximo has, and those of the open step that are still to be written. A write keeps
    /// everything but its work order, and a job that has a write of its own is left to that write.
    static void Change_OT_In_DO_Pending(const DO_OC_Report_Header& header);

signals:
    /// The report's work order has been confirmed, refused, or could not be checked.
    void checked(const QString& report_header_uid, const QString& validation_state);
    /// Maximo has the work order, blocked or closed: the technician may carry on, but should be warned that the jobs
    /// raised under it may be refused.
    void work_order_ended(const QString& report_header_uid, const QString& status);

private:
    void answered(const QString& report_header_uid, const QString& code, const std::vector<struct DO_OT>& orders);
    void failed(const QString& report_header_uid, const QString& code, bool refused);
    void upload(const DO_OC_Report_Header& header);
};
