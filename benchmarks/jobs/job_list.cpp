/*
 * Measures opening and filtering the job list of one turbine while the databases hold many jobs of
 * others. The fixture adds machines to the farm of A-07, and each opening first replaces the
 * stored jobs and queued writes, returns to the checklist and then times the tap until the list is
 * drawn. The filtering test opens the list once and times seven filter changes on it. Both tests
 * rely on the code of A-07, read once in the fixture.
 */
#include "db/dao.h"
#include "modules/assets/rows/structure.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "screens/pending_jobs/list/pending_jobs_mediator.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/figures.h"
#include "ui/scenes/navigation.h"

namespace {

constexpr int turbines = 2'000;
constexpr int writes = 200;

/// The job list of a turbine, opened from its checklist, among many jobs of many turbines.
struct Job_List_Figures : Checklist_Journey {
    Job_List_Figures() {
        open_checklist(Demo::oil);
        auto& kel = database(App_Config::DB_KEL);
        // Read before any job is stored, because store() gives this code to the jobs that the list
        // must show.
        own_code = kel.Scalar<QString>("SELECT Machine_Code FROM DO_KEL_machine WHERE Machine_txt = 'A-07'");
        // The added machines share the farm of A-07, so the farm alone does not tell their jobs
        // from its own.
        const int farm = kel.Scalar<int>("SELECT Deployment_id FROM DO_KEL_machine WHERE Machine_txt = 'A-07'");
        const QString farm_uid =
            kel.Scalar<QString>("SELECT Deployment_uid FROM DO_KEL_machine WHERE Machine_txt = 'A-07'");
        std::vector<DO_KEL_machine> machines(turbines);
        for (int number = 0; DO_KEL_machine & machine : machines) {
            machine.Machine_id = 100'000 + number;
            machine.Machine_txt = QString("B-%1").arg(number);
            machine.Machine_Code = QString("NAV.B.%1").arg(number++);
            machine.Deployment_id = farm;
            machine.Deployment_uid = farm_uid;
        }
        kel.InsertAll(machines);
    }

    /// Every hundredth job is of the checklist's turbine.
    void store(int jobs) {
        std::vector<DO_Pending> rows(jobs);
        for (int number = 0; DO_Pending & job : rows) {
            job.Ticketid = QString::number(900'000 + number);
            job.Ticketuid = "U" + job.Ticketid;
            job.Status = "PENDING";
            job.Description = number % 7 ? "Fuga de aceite en el latiguillo de retorno" : "Revisión de góndola";
            job.Duration = "2.5";
            job.Reportedpriority = "2";
            // Job 200 gets own_code, while jobs 101 and 2,101 both get NAV.B.101.
            const QString code = number % 100 ? QString("NAV.B.%1").arg(number % turbines) : own_code;
            // The first part of the code is the site and the rest the location: NAV.B.101 becomes
            // NAV and B.101.
            job.Siteid = code.section('.', 0, 0);
            job.Location = code.section('.', 1);
            job.Targetstart = Date_Time(2026, 4, 5);
            ++number;
        }
        // Each opening stores its own number of jobs, so the rows of the previous one must go
        // first.
        read_db().DeleteAll<DO_Pending>();
        read_db().InsertAll(rows);

        std::vector<Pending_Write_Data> queued(writes);
        for (int number = 0; Pending_Write_Data & write : queued) {
            // Every third job has a queued write; the last one takes row 597, so the caller must
            // store at least 598 jobs.
            const DO_Pending& job = rows[3 * number];
            // This replaces the whole row, so the key, ids and new status have to be set after it.
            write = Pending_Write_Data::from(job);
            write.PK = QString("k%1").arg(number++);
            write.Ticketid = job.Ticketid;
            write.Ticketuid = job.Ticketuid;
            write.Status = "RESOLVED";
        }
        write_db().DeleteAll<Pending_Write_Data>();
        write_db().InsertAll(queued);
    }

    int listed() { return Pending_Jobs_Mediator::Instance()->slh.GetDataCount(); }

    /// From the tap to the drawn list.
    double opening_ms(int jobs) {
        store(jobs);
        if (scene() != App_Config::CLD_Campos) {
            Navigation::To_Previous_Scene();
            wait_for_scene(App_Config::CLD_Campos);
        }
        tap("btn_More");
        const double taken = milliseconds_of([this] {
            tap("btn_Pending_Jobs");
            wait_for_scene(App_Config::Pending_Jobs_List);
            wait_until([this] { return listed() > 0; }, "the jobs");
            draw();
        });
        // With 20,000 jobs at least 200 must be listed, which also shows that the queued writes
        // took none of the turbine's jobs away.
        EXPECT_GE(listed(), jobs / 100);
        return taken;
    }

    QString own_code;
};

TEST_F(Job_List_Figures, opening) {
    resize(tablet);
    report("jobs.list_open_ms", median_of(5, [this] { return opening_ms(20'000); }));
    report("jobs.list_growth",
           median_ratio(5, [this] { return opening_ms(20'000); }, [this] { return opening_ms(2'000); }));
}

TEST_F(Job_List_Figures, filtering) {
    resize(tablet);
    opening_ms(20'000);
    const int before = listed();
    report("jobs.filter_ms", median_of(7, [this, typed = 0]() mutable {
               // The words alternate so that each run changes the filter. The typed gondola has no
               // accent although the stored text has one.
               const QString text = ++typed % 2 ? "gondola" : "fuga";
               type("IF_Description", text);
               return milliseconds_of([this] {
                   tap("txt_Contador");
                   wait_until([] { return !Pending_Jobs_Mediator::Instance()->txt_Contador.text().endsWith(" 0"); });
                   draw();
               });
           }));
    // The seventh run filters by gondola. Of the 200 jobs of the turbine only the 29 whose number
    // is a multiple of 700 have that text.
    EXPECT_LT(listed(), before);
}

} // namespace
