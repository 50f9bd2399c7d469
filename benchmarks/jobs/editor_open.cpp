/*
 * Measures how long the job editor takes to open from the job list. The fixture opens a checklist,
 * goes offline and fills the read database with jobs, material lines and files, tying the lines
 * and files to the first job. Each run first brings the app back to the list, then times the tap
 * on that job until its materials are in and the editor is drawn. The attachments are checked
 * once, after the timing.
 */
#include "db/dao.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/material_rows.h"
#include "screens/pending_jobs/editor/ih_pending_job.h"
#include "support/checklist_journey/checklist_journey.h"
#include "support/figures.h"
#include "ui/scenes/navigation.h"

namespace {

const QString description = "Holgura en el rodamiento principal";

/// A job of A-07 with 50 materials and 20 attachments, among 20,000 jobs of the fleet's turbines.
struct Editor_Figures : Checklist_Journey {
    Editor_Figures() {
        open_checklist(Demo::oil);
        Shared::User_CodigoRol = "1";
        device.set_online(false);
        const auto& header = *Shared::CLD_Answer_Header;

        std::vector<DO_Pending> jobs(20'000);
        for (int number = 0; DO_Pending & job : jobs) {
            job.Ticketid = QString::number(900'000 + number);
            job.Ticketuid = "U" + job.Ticketid;
            job.Status = "PENDING";
            // Job 0 alone gets the searched text, so the tap by description finds one row among
            // the jobs stored here.
            job.Description = number ? "Fuga de aceite en el latiguillo de retorno" : description;
            job.Duration = "2.5";
            job.Reportedpriority = "2";
            job.Reqmat = "1";
            // Jobs 0, 100, 200 and so on, 200 in all, take the site and location of the open
            // checklist; job 101 goes to NAV, B.101.
            job.Siteid = number % 100 ? "NAV" : header.Siteid;
            job.Location = number % 100 ? QString("B.%1").arg(number % 2'000) : header.Location;
            job.Targetstart = Date_Time(2026, 4, 5);
            ++number;
        }
        read_db().InsertAll(jobs);

        std::vector<DO_Pending_Materials> lines(50);
        for (int number = 0; DO_Pending_Materials & line : lines) {
            line.SRMaterialid = QString("M%1").arg(number);
            line.Itemnum = QString::number(100'001 + number++);
            line.Itemqty = "2.5";
            line.Ticketid = jobs[0].Ticketid;
        }
        read_db().InsertAll(lines);

        std::vector<DO_Attach_Document> files(20);
        for (int number = 0; DO_Attach_Document & file : files) {
            file.Ownertable = "SR";
            file.Docinfoid = QString::number(70'000 + number);
            file.Doctype = "Attachments";
            file.Filename = QString("foto-%1.jpg").arg(number++);
            file.Ownerid = jobs[0].Ticketuid;
        }
        read_db().InsertAll(files);
    }

    // Gives 0 while the editor has no instance, so it can be polled during the change of scene.
    int material_rows() {
        auto* scene = IH_Pending_Job::Instance();
        return scene ? scene->editor.general.slh_Materials.Get_Data_Count() : 0;
    }

    /// From the tap on the job in the list to the editor drawn with its lines.
    double opening_ms() {
        // After the first run the app is still in the editor, so a later run steps back instead of
        // going through the menu.
        if (scene() == App_Config::Pending_Job_OT) {
            Navigation::To_Previous_Scene();
            wait_for_scene(App_Config::Pending_Jobs_List);
        }
        if (scene() != App_Config::Pending_Jobs_List) {
            tap("btn_More");
            tap("btn_Pending_Jobs");
            wait_for_scene(App_Config::Pending_Jobs_List);
        }
        // The list is loaded and drawn before the clock starts, which keeps its cost out of the
        // figure.
        wait_for_text(description);
        draw();
        return milliseconds_of([this] {
            page().with_text(description).tap("txt_description");
            wait_for_scene(App_Config::Pending_Job_OT);
            // The change of scene does not end the measurement: the clock runs on until all 50
            // stored lines are counted.
            wait_until([this] { return material_rows() == 50; }, "the materials");
            draw();
        });
    }
};

TEST_F(Editor_Figures, opening) {
    resize(tablet);
    report("jobs.editor_open_ms", median_of(5, [this] { return opening_ms(); }));
    EXPECT_EQ(IH_Pending_Job::Instance()->editor.attachments.slh_Attach.GetDataCount(), 20);
}

} // namespace
