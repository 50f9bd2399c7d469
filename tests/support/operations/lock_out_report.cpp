/*
 * Fills in a report from the test back end's own tables, so that its identifiers are ones the
 * server holds.
 */
#include "support/operations/lock_out_report.h"

#include "support/backend/test_backend.h"

QString Lock_Out::checking_equipment(Test_Backend& backend) {
    // The first match wins; without one, the result is an empty string, not an error.
    for (const auto& row : backend.rows("oc_templates"))
        if (row["epi_validation"].get<bool>())
            return row["template_header_uid"].get<QString>();
    return {};
}

Operation_Work::New_Report Lock_Out::of_hers(Test_Backend& backend) {
    // Needs at least one machine. Both identifiers come from the same row, so they belong
    // together.
    const auto machine = backend.rows("machines")[0];
    return {.template_header_uid = checking_equipment(backend),
            .deployment_uid = machine["deployment_uid"].get<QString>(),
            .machine_uid = machine["machine_uid"].get<QString>(),
            .workorder_code = "4200001",
            .explanation = "Cambio del transformador",
            .technician = "Ferrer, Lucía (LFERRER)",
            .supervisor = "Navarro, Elena (ENAVARRO)"};
}
