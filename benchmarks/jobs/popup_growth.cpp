/*
 * Measures whether listing a turbine's jobs for a checklist row slows down as the stored links
 * grow from 100 to 10,000. The fixture stores the jobs once; each run replaces the links, times
 * the listing and checks its length.
 */
#include "modules/assets/module.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "modules/pending_jobs/views/row_jobs.h"
#include "support/db/test_database.h"
#include "support/figures.h"

namespace {

constexpr int turbine_jobs = 30;

/// A turbine with its open jobs, among rows that hold many links.
struct Machine_List : Database_Test {
    Machine_List() : Database_Test({install_assets, install_pending_jobs}) {
        std::vector<DO_Pending> jobs(turbine_jobs);
        for (int number = 0; DO_Pending & job : jobs) {
            job.Ticketid = QString::number(5000 + number);
            job.Ticketuid = QString("U%1").arg(number++);
            job.Status = "PENDING";
            job.Description = "Fuga de aceite en el latiguillo de retorno";
            job.Siteid = "NAV";
            job.Location = "ALV.07";
        }
        read_db().InsertAll(jobs);
    }

    /// The time to list the turbine's jobs for a row, with that many links stored.
    static double list(int links) {
        links_db().DeleteAll<DO_Row_Pending_Job>();
        std::vector<DO_Row_Pending_Job> rows(links);
        for (int number = 0; DO_Row_Pending_Job & link : rows) {
            link.row_pending_jobs_uid = QString("L%1").arg(number);
            // The links go round U0 to U1999, but only U0 to U29 are stored jobs. With 10,000
            // links each ticket is linked five times.
            link.ticket_Uid = QString("U%1").arg(number % 2000);
            // The first three links tie U0, U1 and U2 to the row that is asked for.
            link.row_Uid = number < 3 ? QString("the row") : QString("row %1").arg(number);
            link.relation_Origin = "CLD";
            link.enabled = 1;
            ++number;
        }
        links_db().InsertAll(rows);

        std::vector<Row_Jobs::Entry> entries;
        const double time = milliseconds_of([&] { entries = Row_Jobs::of_machine("the row", "NAV", "ALV.07"); });
        // The three jobs already linked to this row are left out, giving 27. Links from other rows
        // must not remove a job.
        EXPECT_EQ(std::ssize(entries), turbine_jobs - 3);
        return time;
    }
};

TEST_F(Machine_List, growth) {
    report("jobs.popup_growth", median_ratio(7, [] { return list(10'000); }, [] { return list(100); }));
}

} // namespace
