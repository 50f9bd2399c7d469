/*
 * Gives the pending jobs one interface to checklist rows: the const methods look things up, and
 * the rest change or delete stored records. The class has no fields, so nothing in it can go stale
 * between calls.
 */
#pragma once

#include "modules/pending_jobs/row_owner.h"

/// The checklists as the pending jobs see them.
class Checklist_Rows : public Row_Owner {
public:
    Shared::PJ_Types origin() const override { return Shared::PJ_Types::CLD; }
    QString uid_of(const DO& row) const override;
    // Empty when no answer row has that uid.
    std::optional<Row> find_row(const QString& row_uid) const override;
    QStringList row_uids(const QString& header_uid) const override;
    QString work_order_id(const QString& code) const override;
    std::vector<Shared::Delete_Struct> turbines() const override;

    void set_has_job(const QString& row_uid, bool has_job) override;
    void links_downloaded() override;
    void clear_answer(const QString& row_uid) override;
    bool delete_closed(const QString& header_uid) override;
};
