/*
 * Measures how the time to read stored jobs and turn them into view rows grows from 1,000 to
 * 10,000 jobs. The fixture stores one farm and its turbines once, and each run replaces the jobs
 * before timing both steps together.
 */
#include "modules/assets/module.h"
#include "modules/assets/rows/structure.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "support/db/test_database.h"
#include "support/figures.h"

namespace {

constexpr int turbines = 500;

struct Job_Views : Database_Test {
    Job_Views() : Database_Test({install_assets, install_pending_jobs}) {
        // Neither the farm nor the machines are given a deployment id, so both keep the default;
        // the farm name expected in list() depends on their being matched.
        DO_KEL_deployment farm;
        farm.Deployment_txt = "Alto del Viento";
        links_db().Insert(farm);
        std::vector<DO_KEL_machine> machines(turbines);
        for (int number = 0; DO_KEL_machine & machine : machines) {
            machine.Machine_id = number++;
            machine.Machine_txt = QString("A-%1").arg(machine.Machine_id);
            machine.Machine_Code = QString("NAV.ALV.%1").arg(machine.Machine_id);
        }
        links_db().InsertAll(machines);
    }

    /// The time to read that many stored jobs and make their view rows.
    static double list(int count) {
        std::vector<DO_Pending> jobs(count);
        for (int number = 0; DO_Pending & job : jobs) {
            // Numbers start at 1 here, so the last job has the number count and its location is
            // count % 500.
            job.Ticketid = QString::number(++number);
            job.Description = "Fuga de aceite en el latiguillo de retorno";
            job.Siteid = "NAV";
            job.Location = QString("ALV.%1").arg(number % turbines);
            job.Targetstart = Date_Time(2026, 4, 5);
        }
        read_db().DeleteAll<DO_Pending>();
        read_db().InsertAll(jobs);

        std::vector<std::shared_ptr<VDO_Pending>> views;
        const double time = milliseconds_of([&] { views = VDO_Pending::from(DAO_Pending::Get_All_Pending()); });
        EXPECT_EQ(std::ssize(views), count);
        // Holds only for a count that is a multiple of 500, such as 10,000, and if the jobs come
        // back in stored order.
        EXPECT_EQ(views.back()->machine_desc, "Alto del Viento A-0");
        return time;
    }
};

TEST_F(Job_Views, growth) {
    report("jobs.views_growth", median_ratio(7, [] { return list(10'000); }, [] { return list(1'000); }));
}

} // namespace
