/*
 * Answers the pending jobs' questions about report steps by querying the stored steps, their
 * report headers and the confirmed work orders.
 */
#include "modules/operations/operation_rows.h"

#include "modules/operations/queries/dao_oc_report.h"
#include "modules/pending_jobs/queries/tables.h"

// A row of another type gives an empty uid.
QString Operation_Rows::uid_of(const DO& row) const {
    const auto* step = dynamic_cast<const DO_OC_Report_Row*>(&row);
    return step ? step->report_row_uid : QString();
}

// A step whose header is not stored is still found, with an empty header uid; only a missing step
// gives no row.
std::optional<Row_Owner::Row> Operation_Rows::find_row(const QString& row_uid) const {
    const auto step = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(row_uid);
    if (!step)
        return std::nullopt;
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Report_Row_Uid_Do(row_uid);
    return Row{.header_uid = header ? header->report_header_uid : QString(), .user_uid = step->user_uid};
}

QStringList Operation_Rows::row_uids(const QString& header_uid) const {
    QStringList uids;
    for (const DO_OC_Report_Row& step : DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(header_uid))
        uids += step.report_row_uid;
    return uids;
}

/// Maximo's identifier comes with the answer to the check of the work order.
QString Operation_Rows::work_order_id(const QString& code) const {
    // The confirmed orders live in the links database, apart from the reports.
    return links_db().Scalar<QString>("SELECT workorderid FROM DO_OT WHERE workorder_code = ?", code);
}
