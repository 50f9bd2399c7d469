#pragma once

#include "core/singleton.h"
#include "modules/operations/rows/report_rows.h"
#include "sync/download/data_sync.h"

/// Downloads the critical operations in two waves: the catalogues, the templates and the user's reports first; then,
/// once the templates are known, exactly their phases, steps, links and classifications, with the recipients of the
/// detector's results and the detector's files. The stored work of the technician is never replaced.
class Data_Sync_OC : public Singleton<Data_Sync_OC>, public Data_Sync {
    Q_OBJECT

public:
    Data_Sync_OC();

    Table_Downloads tables() override;

    /// The template headers that the last page named.
    static Table_Downloads second_wave(const QStringList& template_header_uids);

signals:
    /// A report that the server no longer lists, or has disabled, has been deleted from the device.
    void reports_pruned(const QStringList& report_header_uids);
    /// Steps of templates have been stored.
    void template_steps_stored();

private:
    void after_templates(const std::vector<DO_OC_Template_Header>& templates);
    void after_report_headers(const Report_Headers& headers);
    std::function<void(SQLiteConnection&)> closing_work() override;
};
