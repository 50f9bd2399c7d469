/*
 * Follows one new job through the moment when Maximo creates it with the editor still open. The
 * job is queued offline, handed to the editor through the shared mode and row, and sent once the
 * device is online and the clock has moved. After that the open editor has to treat it as an
 * existing job, so a further save goes out as a change with a ticketid.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "screens/pending_jobs/editor/job_views.h"
#include "support/journey/field_journey.h"

namespace {

using testing::SizeIs;
using namespace std::chrono_literals;

struct Confirmed_Creation : Field_Journey {
    Confirmed_Creation() { reach_home(); }
};

TEST_F(Confirmed_Creation, a_new_job_that_maximo_creates_while_it_is_open_is_then_changed_not_created_again) {
    device.set_online(false);
    const DO_Pending brushes = DAO_Pending::Get_Pending_By_Ticketid("1006").value();
    DO_Pending job;
    job.Siteid = brushes.Siteid;
    job.Location = brushes.Location;
    job.Description = "Grieta en la carcasa del generador";
    job.Reportedpriority = "2";
    job.Duration = "1,5";
    job.Reqmat = "2";
    const Pending_Write_Data queued =
        Maximo_Write_Requests_Manager::Create_Pending_Request(new_write_key().toLower(), job, {});

    Shared::Current_Pending_Enum = Shared::Current_Pending::WRITE;
    Shared::Current_VDO_Pending = view_of_write(queued, true);
    open(App_Config::Pending_Job_OT);
    wait_for_scene(App_Config::Pending_Job_OT);
    EXPECT_EQ(read("txt_Add_Pending_Title"), word("txt_Add_Pending_Title"));
    // The duration is in hours with a decimal comma: "1,5" is 1 hour and 0.5 * 60 = 30 minutes.
    EXPECT_EQ(read("IF_Duration_H") + ":" + read("IF_Duration_Min"), "1:30");
    EXPECT_TRUE(shows_text("h") && shows_text("min")) << "each box of the duration says its unit";

    device.set_online(true);
    advance(1min);
    // A write that Maximo has taken leaves the write table, so the missing row is the sign that
    // the job exists there.
    wait_until([&] { return !DAO_Write_Saved_Data::Get_Pending_Write_By_PK(queued.PK); }, "Maximo to create the job");
    draw();
    EXPECT_TRUE(read("txt_Add_Pending_Title").startsWith(word("txt_Show_Data_Pending_Title") + ": "));
    picture("confirmed-while-open");

    enter("IF_Description", "Grieta en la carcasa del generador, lado acoplamiento");
    tap("btn_Add_Pending");
    wait_for_scene(App_Config::BV_Home);
    wait_until([this] { return backend.requests(Server_Config::PENDING_JOBS_MODIFY).size() == 1; }, "the change");
    // The journal is not cleared in this test, so a second creation caused by the save would show
    // up here as 2.
    EXPECT_THAT(backend.requests(Server_Config::PENDING_JOBS_CREATE), SizeIs(1));
    const auto change = backend.requests(Server_Config::PENDING_JOBS_MODIFY).front().json();
    EXPECT_EQ(change["description"], "Grieta en la carcasa del generador, lado acoplamiento");
    EXPECT_FALSE(change["ticketid"].get<std::string>().empty());
}

} // namespace
