/*
 * Checks what the job editor writes when it saves, and what it shows when Maximo takes or refuses
 * a write that it has open. The fixture hands the editor a mode and a row through shared state
 * and, while offline, reads the saved write from its table or as the body that would be sent. The
 * first tests make sure that values the user did not touch go back as they were served. The later
 * ones go online and follow queued or refused writes, corrected in the editor itself or from a
 * notice that covers it.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "modules/pending_jobs/write_back/write_bodies.h"
#include "net/endpoints.h"
#include "screens/pending_jobs/editor/ih_pending_job.h"
#include "screens/pending_jobs/editor/job_views.h"
#include "support/journey/field_journey.h"

namespace {

using App_Config::Pending_Job_OT;
using namespace std::chrono_literals;

/// The editor opened straight on a job, offline, so that what it saves stays queued to be read.
struct Job_Editor_Saves : Field_Journey {
    Job_Editor_Saves() {
        reach_home();
        Shared::User_CodigoRol = "1";
        device.set_online(false);
    }

    static DO_Pending brushes() { return DAO_Pending::Get_Pending_By_Ticketid("1006").value(); }

    // Mode and row reach the editor through shared state, so both are set before the scene opens;
    // set later, the editor would open on whatever the previous test step left there.
    void open_editor(Shared::Current_Pending mode, const VDO_Pending& row) {
        Shared::Current_Pending_Enum = mode;
        Shared::Current_VDO_Pending = row;
        open(Pending_Job_OT);
        wait_for_scene(Pending_Job_OT);
        draw();
    }

    // Fits a save that closes the editor. A correction of a refused change keeps it open, so that
    // test taps the button itself instead of waiting here for ever.
    void save_and_leave() {
        tap("btn_Add_Pending");
        wait_until([this] { return scene() != Pending_Job_OT; }, "the editor to close");
    }

    // Returns the whole table, refused writes included, so an empty result means that nothing
    // waits and nothing is in conflict.
    static std::vector<Pending_Write_Data> writes() { return write_db().Table<Pending_Write_Data>().ToList(); }

    /// Her job as Maximo served it, stored and opened, with nothing queued yet.
    void open_served(const DO_Pending& job) {
        // Several tests come here once per case within one database. A write left by the case
        // before would break the count of one that saved_with_a_note() checks.
        write_db().Execute("DELETE FROM Pending_Write_Data");
        read_db().Update(job);
        open_editor(Shared::Current_Pending::NORMAL, VDO_Pending::from(job));
    }

    /// Her note added and saved: the body of the one write that it queues (null if it queued none or more).
    nlohmann::json saved_with_a_note() {
        enter("IF_Details", "Revisadas de nuevo");
        save_and_leave();
        const auto stored = writes();
        // Googletest's ASSERT macros need a void function, so a wrong count is recorded with
        // EXPECT and the function returns null instead of reading a row that may not be there.
        EXPECT_EQ(stored.size(), 1u);
        return stored.size() == 1 ? nlohmann::json::parse(body_of(stored[0]).toStdString()) : nlohmann::json();
    }
};

TEST_F(Job_Editor_Saves, codes_that_the_master_cannot_show_are_shown_as_codes_and_saved_back_unchanged) {
    DO_Pending job = brushes();
    job.Supervisor = "EXTERNA-9";
    job.Jpnum = "JP-GONE";
    job.Classstructureid = "999";
    job.Reqmat = "1";
    // The stored job gets the same codes as the row handed to the editor, so both sources agree
    // whichever one a field is filled from.
    read_db().Update(job);
    // Reqmat "1" asks for materials, so removing the lines makes the first save fail on purpose.
    DAO_Pending_Materials::Delete_Materials_By_TicketID(job.Ticketid);
    open_editor(Shared::Current_Pending::NORMAL, VDO_Pending::from(job));
    EXPECT_EQ(read("IF_Jobplan"), "JP-GONE");
    EXPECT_EQ(read("IF_Clasification"), "999");
    EXPECT_EQ(read("dd_Supervisor"), "EXTERNA-9");
    picture("codes-the-master-lacks");

    // It needs materials and has none: said, and its drop-down framed in red.
    tap("btn_Add_Pending");
    EXPECT_EQ(read("txt_Feedback_User"), word("txt_Need_Materials"));
    EXPECT_TRUE(IH_Pending_Job::Instance()->editor.general.dd_Reqmat.invalid());
    // Choosing "2", without material, removes the contradiction, and the same form can then be
    // saved without being opened again.
    page().choose("dd_Reqmat", "2-Sin Material");
    enter("IF_Details", "Revisadas de nuevo");
    save_and_leave();
    const auto stored = writes();
    ASSERT_EQ(stored.size(), 1u);
    // The codes that the drop-down and the fields could not resolve must survive the save. Saving
    // the resolved choice would lose them, as there is none.
    EXPECT_EQ(stored[0].Supervisor, "EXTERNA-9");
    EXPECT_EQ(stored[0].Jpnum, "JP-GONE");
    EXPECT_EQ(stored[0].Classstructureid, "999");
    EXPECT_EQ(stored[0].Description_Longdescription, "Revisadas de nuevo");
}

TEST_F(Job_Editor_Saves, the_codes_that_maximo_served_go_back_as_served_empty_missing_or_given) {
    // A code and a work order, as Maximo served them and as the write must send them back.
    const struct {
        QString code, order;
        nlohmann::json sent_code, sent_order;
    } served[] = {
        {"", "", "", ""}, {QString(), QString(), nullptr, nullptr}, {"JP-GONE", "0004200001", "JP-GONE", "0004200001"}};
    // The second round uses a null QString, which has to leave as a JSON null and not as a text.
    // The third uses codes with no entry in the master and an order whose leading zeros must stay,
    // so it cannot pass through a number.
    for (const auto& [code, order, sent_code, sent_order] : served) {
        SCOPED_TRACE(sent_code.dump());
        DO_Pending job = brushes();
        job.Jpnum = job.Classstructureid = job.Supervisor = job.Genericloc = code;
        job.Origrecordid = job.Otactual = order;
        job.Reqmat = "2";
        open_served(job);
        const nlohmann::json body = saved_with_a_note();
        for (const char* member : {"jpnum", "classstructureid", "supervisor", "genericloc"})
            EXPECT_EQ(body[member], sent_code) << member;
        for (const char* member : {"origrecordid", "otactual"})
            EXPECT_EQ(body[member], sent_order) << member;
    }
}

TEST_F(Job_Editor_Saves, a_target_date_left_as_shown_goes_back_to_the_second_and_one_changed_as_typed) {
    // The form shows it to the minute, in the device's zone.
    const Date_Time served(2026, 4, 16, 9, 27, 18);
    // Gives the text that the form would show for a UTC time. Computing it here keeps the test
    // independent of the zone in which it runs.
    const auto shown = [](const Date_Time& utc) { return utc.to_local().to_string(Shared::Hour_Format()); };
    const Date_Time later(2026, 4, 17, 10, 15);
    // The first round types the very text already shown, 09:27 in UTC terms, and must get back the
    // served 18 seconds that the form cannot show. The second types another date, so its seconds
    // are 00. The saved time thus depends on whether the text differs from what was shown, not on
    // whether the field was touched.
    for (const auto& [typed, sent] : {std::pair{shown(served), QString("2026-04-16T09:27:18Z")},
                                      std::pair{shown(later), QString("2026-04-17T10:15:00Z")}}) {
        SCOPED_TRACE(typed.toStdString());
        DO_Pending job = brushes();
        job.Targetstart = served;
        open_served(job);
        EXPECT_EQ(read("IF_Target_Date"), shown(served));
        enter("IF_Target_Date", typed);
        EXPECT_EQ(saved_with_a_note()["targetstart"], sent);
    }
}

TEST_F(Job_Editor_Saves, a_duration_left_as_shown_goes_back_as_served_and_one_changed_as_typed) {
    // The form shows it in whole minutes: 1.33 hours are 1 h 20 min, which are 1.3333333 hours. Every duration is
    // sent with a decimal comma.
    const struct {
        QString served;
        // When true, hours and minutes are what the form must show and nothing is typed; when
        // false, they are what the user types over it.
        bool left_as_shown;
        QString hours, minutes;
        nlohmann::json sent;
    } cases[] = {{"1.33", true, "1", "20", "1,33"},
                 {"2,5", true, "2", "30", "2,5"},
                 {"1.33", false, "1", "25", "1,4166667"},
                 {"1.33", false, "2", "20", "2,3333333"}};
    // 1.33 * 60 = 79.8 minutes, shown as 80, so computing it again from the boxes would send
    // 1,3333333 instead of the served 1,33. Durations that were changed do come from the boxes: 1
    // h 25 min is 85 / 60 = 1,4166667 and 2 h 20 min is 140 / 60 = 2,3333333.
    for (const auto& [served, left_as_shown, hours, minutes, sent] : cases) {
        SCOPED_TRACE((served + " as " + hours + " h " + minutes + " min").toStdString());
        DO_Pending job = brushes();
        job.Duration = served;
        open_served(job);
        if (left_as_shown) {
            EXPECT_EQ(read("IF_Duration_H"), hours);
            EXPECT_EQ(read("IF_Duration_Min"), minutes);
        } else {
            enter("IF_Duration_H", hours);
            enter("IF_Duration_Min", minutes);
        }
        EXPECT_EQ(saved_with_a_note()["duration"], sent);
    }
}

TEST_F(Job_Editor_Saves, a_job_gone_from_the_device_is_not_saved_and_the_save_can_be_tried_again) {
    const DO_Pending job = brushes();
    open_editor(Shared::Current_Pending::NORMAL, VDO_Pending::from(job));
    // The job goes after the editor has loaded it, so it is the save that finds it missing. It
    // must queue nothing and keep the editor open with what it holds.
    read_db().Delete(job);
    tap("btn_Add_Pending");
    wait_for_text(word("txt_Pending_Job_Missing"));
    EXPECT_EQ(scene(), Pending_Job_OT);
    EXPECT_TRUE(writes().empty());
    tap("accept_Button");
    // The button has to work again once the message is accepted, or the user could do no more than
    // leave.
    EXPECT_TRUE(is_enabled("btn_Add_Pending"));

    VDO_Pending unknown = VDO_Pending::from(job);
    // Here the job is missing from the start, and the same message appears on opening, without any
    // save.
    unknown.job_id = "424242";
    open_editor(Shared::Current_Pending::NORMAL, unknown);
    wait_for_text(word("txt_Pending_Job_Missing"));
}

TEST_F(Job_Editor_Saves, a_queued_change_of_status_saved_again_keeps_its_status_memo_and_flags) {
    DO_Pending job = brushes();
    job.Status = "CANCEL";
    job.Memo = "Duplicado";
    job.Seguridad = "1";
    job.Obligatorio = "1";
    job.Reqmat = "2";
    // "y" marks the write as a change of status, which changes_status() reports below. The status,
    // memo and flags are set on the write alone and not on the stored job, so a save that took
    // them from the job would lose them.
    const Pending_Write_Data queued =
        Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key().toLower(), job, {}, "y");
    VDO_Pending row = view_of_write(queued, true);
    row.job_id = job.Ticketid;
    open_editor(Shared::Current_Pending::WRITE, row);
    EXPECT_TRUE(page().shows("pnl_Advice"));

    enter("IF_Details", "Se cambia la fecha");
    save_and_leave();
    const auto stored = writes();
    ASSERT_EQ(stored.size(), 1u);
    // Saving a queued write again updates its own row: one row, same key, with the new text beside
    // the kept status.
    EXPECT_EQ(stored[0].PK, queued.PK);
    EXPECT_EQ(stored[0].Status, "CANCEL");
    EXPECT_TRUE(stored[0].changes_status());
    EXPECT_EQ(stored[0].Memo, "Duplicado");
    EXPECT_EQ(stored[0].Seguridad, "1");
    EXPECT_EQ(stored[0].Obligatorio, "1");
    EXPECT_EQ(stored[0].Description_Longdescription, "Se cambia la fecha");
}

TEST_F(Job_Editor_Saves, a_refused_change_is_corrected_and_sent_again_under_its_key_and_request) {
    device.set_online(true);
    // Refused a single time, so that the corrected write gets through without the fault being
    // cleared.
    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                      Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
    DO_Pending job = brushes();
    job.Description = "Escobillas cambiadas";
    job.Reqmat = "2";
    const Pending_Write_Data sent =
        Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key().toLower(), job, {}, "n");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
    const Pending_Write_Data refused = DAO_Write_Saved_Data::Get_Pending_Conflicts().front();
    tap("btn_Resolve_Later");

    VDO_Pending row = view_of_write(refused, true);
    // The row has to say that it is a conflict, in agreement with the CONFLICT mode passed next.
    row.is_conflict = true;
    open_editor(Shared::Current_Pending::CONFLICT, row);
    EXPECT_TRUE(page().shows_text("BMXAA4129E - El estado no es válido"));
    EXPECT_EQ(read("IF_Description"), "Escobillas cambiadas");
    picture("refused-change");

    // Takes the refused request out of the journal, so that the first change found there is the
    // resend.
    backend.clear_journal();
    enter("IF_Description", "Escobillas cambiadas por el fabricante");
    tap("btn_Add_Pending");
    wait_until([this] { return backend.requests(Server_Config::PENDING_JOBS_MODIFY).size() == 1; }, "the resend");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().empty(); }, "the conflict to go");
    const auto resent = backend.requests(Server_Config::PENDING_JOBS_MODIFY).front().json();
    EXPECT_EQ(resent["description"], "Escobillas cambiadas por el fabricante");
    // A change of a job that Maximo has stays open while it is corrected.
    EXPECT_EQ(scene(), Pending_Job_OT);
    // The conflict is the very write queued at the start, marked as refused, and not a copy under
    // another key.
    EXPECT_EQ(refused.PK, sent.PK);

    // Once Maximo has taken it, it is the job as Maximo has it: nothing waits any more.
    wait_until([] { return writes().empty(); }, "Maximo to take the change");
    // The editor is still on screen and is redrawn before reading it: both advice panels must go
    // without the job being closed and opened again.
    draw();
    EXPECT_FALSE(page().shows("pnl_Advice"));
    EXPECT_FALSE(page().shows("pnl_Conflict_Advice"));
    EXPECT_EQ(read("IF_Description"), "Escobillas cambiadas por el fabricante");
    EXPECT_TRUE(is_enabled("btn_Add_Pending"));
    picture("refused-change-taken");
}

TEST_F(Job_Editor_Saves, a_queued_write_taken_while_it_is_shown_shows_the_job_as_maximo_has_it_or_what_she_typed) {
    const struct {
        const char* name;
        bool creates;
        QString typed; ///< in the details before Maximo takes it, and not saved
    } cases[] = {
        {"a change", false, {}},
        {"a change that she goes on editing", false, "Y también el filtro"},
        {"a new job", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before ended online. Without going offline again, the write could be taken
        // before the editor is opened on it.
        device.set_online(false);
        DO_Pending job = brushes();
        if (c.creates) {
            job = DO_Pending();
            job.Siteid = brushes().Siteid;
            job.Location = brushes().Location;
            job.Reportedpriority = "2";
            job.Duration = "1";
        }
        job.Description = c.creates ? "Grieta en la carcasa" : "Escobillas revisadas";
        job.Reqmat = "2";
        const Pending_Write_Data queued =
            c.creates ? Maximo_Write_Requests_Manager::Create_Pending_Request(new_write_key().toLower(), job, {})
                      : Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key().toLower(), job, {}, "n");
        open_editor(Shared::Current_Pending::WRITE, view_of_write(queued, true));
        EXPECT_TRUE(page().shows("pnl_Advice"));
        // The text is typed but not saved, so it is not part of the queued write. When the editor
        // turns to the job as Maximo has it, this text must not be overwritten.
        if (!c.typed.isEmpty())
            type("IF_Details", c.typed);

        device.set_online(true);
        advance(1min);
        wait_until([] { return writes().empty(); }, "Maximo to take it");
        draw();
        EXPECT_FALSE(page().shows("pnl_Advice"));
        EXPECT_EQ(read("IF_Description"), job.Description);
        if (!c.typed.isEmpty())
            EXPECT_EQ(read("IF_Details"), c.typed);
        // A new job has no ticket until Maximo creates it, so the id is asked of the editor, which
        // must have learned it by now. The title is then compared with the job stored under that
        // id.
        const auto stored = DAO_Pending::Get_Pending_By_Ticketid(IH_Pending_Job::Instance()->editor.ticket_id());
        ASSERT_TRUE(stored);
        EXPECT_EQ(read("txt_Add_Pending_Title"),
                  word("txt_Show_Data_Pending_Title") + ": " + stored->Ticketid + " - " + job.Description);
        if (c.creates)
            picture("new-job-taken");
        // Leaving the editor matters for the next round, whose wait for the editor's scene would
        // otherwise be met at once by this one.
        tap("btn_Cerrar");
        wait_until([this] { return scene() != Pending_Job_OT; }, "the editor to close");
    }
}

TEST_F(Job_Editor_Saves, a_refusal_corrected_from_its_notice_leaves_the_job_being_edited_with_its_unsaved_text) {
    const DO_Pending leak = DAO_Pending::Get_Pending_By_Ticketid("1007").value();
    open_editor(Shared::Current_Pending::NORMAL, VDO_Pending::from(leak));
    // Kept to prove at the end that the editor is back on this same job.
    const QString title = read("txt_Add_Pending_Title");
    type("IF_Details", "Racor apretado, sin fuga");

    // Meanwhile Maximo refuses an earlier change of another job.
    device.set_online(true);
    backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                      Fault::refuse("500", "BMXAA4129E - El estado no es válido").times(1));
    DO_Pending brushes_job = brushes();
    brushes_job.Description = "Escobillas cambiadas";
    brushes_job.Reqmat = "2";
    Maximo_Write_Requests_Manager::Modify_Pending_Request(new_write_key().toLower(), brushes_job, {}, "n");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");

    // From here the correction lies over the editor that was already open, and fields with the
    // same names exist in both. The wait on the description makes sure that the refused job is the
    // one being read and typed into.
    tap("btn_Resolve_Now");
    wait_until([this] { return read("IF_Description") == "Escobillas cambiadas"; }, "the refused job");
    EXPECT_TRUE(shows_text("BMXAA4129E - El estado no es válido"));
    picture("refusal-corrected-over-a-job");
    backend.clear_journal();
    enter("IF_Description", "Escobillas de fase cambiadas");
    tap("btn_Add_Pending");
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().empty(); }, "the conflict to go");
    wait_until([this] { return backend.requests(Server_Config::PENDING_JOBS_MODIFY).size() == 1; }, "the resend");
    EXPECT_EQ(backend.requests(Server_Config::PENDING_JOBS_MODIFY)[0].json()["description"],
              "Escobillas de fase cambiadas");
    // The corrected write must have left the table before the device goes offline, or it would be
    // counted together with the save that follows.
    wait_until([] { return writes().empty(); }, "Maximo to take the change");

    // Back in the job she was editing, as she left it; its save is its own.
    draw();
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(scene(), Pending_Job_OT);
    EXPECT_EQ(read("txt_Add_Pending_Title"), title);
    EXPECT_EQ(read("IF_Details"), "Racor apretado, sin fuga");
    // Offline again, so that the save of the job below stays queued and can be read.
    device.set_online(false);
    save_and_leave();
    const auto stored = writes();
    ASSERT_EQ(stored.size(), 1u);
    // The ticket and description must be those of the job below: had the correction left its own
    // job or key behind in the editor, this save would go to the brushes instead.
    EXPECT_EQ(stored[0].Ticketid, leak.Ticketid);
    EXPECT_EQ(stored[0].Description, leak.Description);
    EXPECT_EQ(stored[0].Description_Longdescription, "Racor apretado, sin fuga");
}

TEST_F(Job_Editor_Saves, a_refused_new_job_corrected_from_its_notice_is_sent_again_and_the_screen_below_stays) {
    device.set_online(true);
    backend.set_fault(Server_Config::PENDING_JOBS_CREATE,
                      Fault::refuse("500", "BMXAA0024E - Falta el activo").times(1));
    DO_Pending job;
    job.Siteid = brushes().Siteid;
    job.Location = brushes().Location;
    job.Description = "Grieta en la carcasa";
    job.Reportedpriority = "2";
    job.Duration = "1";
    job.Reqmat = "2";
    Maximo_Write_Requests_Manager::Create_Pending_Request(new_write_key().toLower(), job, {});
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
    // The key is read while the write is still refused, to follow that same row after its
    // correction.
    const QString key = DAO_Write_Saved_Data::Get_Pending_Conflicts().front().PK;

    const QString below = scene();
    tap("btn_Resolve_Now");
    // The title is the one for adding a job, since a refused creation has no ticket to show.
    EXPECT_EQ(read("txt_Add_Pending_Title"), word("txt_Add_Pending_Title"));
    enter("IF_Description", "Grieta en la carcasa del generador");
    tap("btn_Add_Pending");
    draw();
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(scene(), below);
    wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().empty(); }, "the conflict to go");
    // The journal keeps the refused creation, so the resend makes 2.
    wait_until([this] { return backend.requests(Server_Config::PENDING_JOBS_CREATE).size() == 2; }, "the resend");
    const auto sent = backend.requests(Server_Config::PENDING_JOBS_CREATE);
    EXPECT_EQ(sent.back().json()["description"], "Grieta en la carcasa del generador");
    // The row goes when Maximo has created the job, which also shows that the correction did not
    // stay behind under its old key.
    wait_until([&] { return !DAO_Write_Saved_Data::Get_Pending_Write_By_PK(key); }, "Maximo to create the job");
}

} // namespace
