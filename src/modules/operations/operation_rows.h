#pragma once

#include "modules/pending_jobs/row_owner.h"

/// The steps of the reports, as the pending jobs raised from them see them.
class Operation_Rows : public Row_Owner {
public:
    Shared::PJ_Types origin() const override { return Shared::PJ_Types::OC; }
    QString uid_of(const DO& row) const override;
    std::optional<Row> find_row(const QString& row_uid) const override;
    QStringList row_uids(const QString& header_uid) const override;
    QString work_order_id(const QString& code) const override;
};
