#pragma once

#include "modules/pending_jobs/rows/write_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"

#include <QHash>

/// The rows of the job list: the queued and refused writes first, then the downloaded jobs that no write replaces.
/// A job or a write whose turbine, or whose turbine's wind farm, the device does not hold is left out: the user has
/// not chosen it.
class Job_List_Rows {
public:
    /// Reads the turbines and wind farms once.
    Job_List_Rows();

    /// Numbered from 0 in the order given. Only the rows whose turbine text contains `machine_text` are kept, whatever
    /// its case.
    std::vector<std::shared_ptr<VDO_Pending>> build(const std::vector<Pending_Write_Data>& writes,
                                                    const std::vector<DO_Pending>& jobs,
                                                    const QString& machine_text = {}) const;

    /// The codes of the turbines, of `among` when given, whose text contains `machine_text` whatever its case: the
    /// only turbines whose jobs `build` keeps under that text. `among` itself when the text is empty.
    std::optional<QStringList> machines_named(const QString& machine_text,
                                              const std::optional<QStringList>& among = std::nullopt) const;

    /// The row of a write, whose location may name a system of the turbine; null when its turbine is not held.
    std::shared_ptr<VDO_Pending> row_of(const Pending_Write_Data& write, const QString& location_desc = {}) const;
    /// The row of a downloaded job; null when its turbine is not held.
    std::shared_ptr<VDO_Pending> row_of(const DO_Pending& job) const;

private:
    /// The wind farm's text, a blank and the turbine's; null when either is not held.
    QString turbine_text(const QString& machine_code) const;

    QHash<QString, QString> turbines_; ///< by machine code
};
