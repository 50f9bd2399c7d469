/*
 * Stores small reports for tests to change and read back, each one a header, its groups and its
 * steps tied together by uids. Those uids derive from the report's own uid, so a test can address
 * a group or step again without keeping the stored object. Turbine M1 is stored before the test
 * body runs, because the reports made here name that machine.
 */
#pragma once

#include "core/words.h"
#include "modules/assets/module.h"
#include "modules/assets/rows/structure.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/report_rows.h"
#include "modules/pending_jobs/module.h"
#include "support/db/test_database.h"

/// Reports stored as the technician leaves them, on turbines of the structure.
struct Report_Test : Database_Test {
    Report_Test() : Database_Test({install_assets, install_documents, install_pending_jobs, install_operations}) {
        store_turbine("M1");
    }

    static void store_turbine(const QString& machine_uid, const QString& code = "S1.L1.T01") {
        DO_KEL_machine machine;
        // qHash is unsigned, so the remainder stays within 0 to 99999 and fits an int.
        machine.Machine_id = int(qHash(machine_uid) % 100000);
        machine.Machine_uid = machine_uid;
        machine.Machine_Code = code;
        database(App_Config::DB_KEL).InsertOrReplace(machine);
    }

    /// A report of `steps.size()` steps on turbine M1; each step is in the group of its number, 1 or 2.
    static DO_OC_Report_Header store_report(const QString& uid, const QString& status, const std::vector<int>& steps) {
        DO_OC_Report_Header header;
        header.report_header_uid = uid;
        header.machine_uid = "M1";
        header.report_status_uid = status;
        // Reports start out validated; a test of the removal of sent reports changes this value to
        // see the report kept.
        header.wo_validated = DO_OC_Report_Header::validated;
        header.report_header_name = "Lock-out " + uid;
        auto& db = operations_db();
        db.InsertOrReplace(header);
        for (const int group : {1, 2}) {
            // A group without steps is not stored, so {1} gives only G1. Groups other than 1 and 2
            // are not stored at all, and a step numbered 3 would point at a missing one.
            if (std::ranges::find(steps, group) == steps.end())
                continue;
            DO_OC_Report_Group phase;
            phase.report_group_uid = group_of(uid, group);
            phase.report_header_uid = uid;
            phase.report_group_order = group;
            db.InsertOrReplace(phase);
        }
        // Uids count from 0 and orders from 1: for report A, {1, 2} gives A-R0 in A-G1 with order
        // 1, and A-R1 in A-G2 with order 2.
        for (int i = 0; i < int(steps.size()); ++i) {
            DO_OC_Report_Row step;
            step.report_row_uid = step_of(uid, i);
            step.report_group_uid = group_of(uid, steps[i]);
            step.report_row_order = i + 1;
            db.InsertOrReplace(step);
        }
        return header;
    }
    static QString group_of(const QString& report, int group) { return report + "-G" + QString::number(group); }
    static QString step_of(const QString& report, int index) { return report + "-R" + QString::number(index); }

    /// Marks the steps done, in order, up to `count`.
    static void complete(const QString& report, int count, bool accomplished = true) {
        for (int i = 0; i < count; ++i)
            operations_db()
                .Table<DO_OC_Report_Row>()
                .Where_Key(step_of(report, i))
                .Set("completed = 1, report_row_accomplished = ?", accomplished);
    }
};
