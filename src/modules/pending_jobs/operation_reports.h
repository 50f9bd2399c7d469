#pragma once

#include "core/rows/description.h"
#include "core/run_state.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Modules;

/// A classification that a checklist question or an operation template proposes for a new job.
struct Proposed_Classification {
    RECORD_BEGIN(Proposed_Classification);
    FIELD(QString, classification_parent);
    FIELD(QString, description_classification_parent);
    FIELD(QString, classification);
    FIELD(QString, description_classification_child);
    FIELD(QString, machine_template_uid); ///< of the turbines it is proposed for; empty for a checklist's
    RECORD_END();
};

/// What pending jobs need of critical operations: their reports, and the classifications of their templates. Until
/// that module signs one up, no report is found and no template proposes anything.
///
///     Operation_Reports::add(modules, std::make_shared<Stored_Reports>());
class Operation_Reports {
public:
    /// A report of a critical operation, as pending jobs see it.
    struct Report {
        QString report_header_uid;
        QString template_uid;
        QString workorder_code;
        QString deployment_uid; ///< its wind farm
        QString machine_uid;    ///< its turbine
        QString name;
        QString description;
    };

    virtual ~Operation_Reports() = default;

    static void add(Modules& modules, std::shared_ptr<Operation_Reports> reports);
    static const Operation_Reports& get();

    /// How many report headers the device holds.
    virtual int count() const { return 0; }
    /// Every stored report.
    virtual std::vector<Report> reports() const { return {}; }
    /// The report that the user has open.
    virtual std::optional<Report> open_report() const { return std::nullopt; }
    /// The report that holds this step row.
    virtual std::optional<Report> report_of_row(const QString& /*report_row_uid*/) const { return std::nullopt; }
    /// The first report of this work order.
    virtual std::optional<Report> report_of_work_order(const QString& /*workorder_code*/) const { return std::nullopt; }
    /// What the template proposes, in its order.
    virtual std::vector<Proposed_Classification> classifications(const QString& /*template_uid*/) const { return {}; }
    /// The identifiers of the device's work orders whose status (`by_status`) or type is this, whatever its case.
    virtual QStringList work_order_ids(bool /*by_status*/, const QString& /*value*/) const { return {}; }
    /// Redraws the open step screen's lines and its job counter, if a step screen is open.
    virtual void refresh_steps() const {}
};

namespace Shared {
/// The classification of an operation template from which a pre-filled job is being created.
RUN_STATE(std::optional<Proposed_Classification>, Pending_Jobs_Master_OC, );
} // namespace Shared
