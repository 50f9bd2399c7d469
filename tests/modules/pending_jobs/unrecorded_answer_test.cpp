// Maximo's answer to a write, arriving while the disk takes no writes.
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"

namespace {

/// The request whose answer arrives on the full disk, and whether Maximo refuses it.
struct Held_Answer {
    // Becomes the last part of the test's name, so it keeps to letters, digits and underscores.
    const char* name;
    const char* path;
    bool refused;
};

// For a job, write() looks only at refused: false saves a new one, true edits an existing one. So
// PENDING_JOBS_CREATE must go with false and PENDING_JOBS_MODIFY with true, or the answer held is
// not that of the write under test.
const Held_Answer answers[] = {
    {"new_job_accepted", PENDING_JOBS_CREATE, false},
    {"edit_refused", PENDING_JOBS_MODIFY, true},
    {"photo_accepted", ATTACH_CREATE, false},
    {"photo_refused", ATTACH_CREATE, true},
};

const QString changed_meanwhile = "BMXAA4129E - Changed in Maximo since it was downloaded";

// Holds back the answer to one write, fills the disk, lets the answer go, and checks that nothing
// is lost then and that the write is settled once there is room.
struct Unrecorded_Answer : Write_Back_Fixture, testing::WithParamInterface<Held_Answer> {
    // Compared as text: two const char* would be compared by address.
    bool is_photo() const { return GetParam().path == std::string_view(ATTACH_CREATE); }

    // The values match what write() sends: photo() names its document leak.jpg, and only the
    // edited description ends in "worse". The job that the photo or the edit needs is therefore
    // still accepted.
    void refuse_what_she_writes() {
        backend.put("maximo_refusals", {{"path", GetParam().path},
                                        {"member", is_photo() ? "docname" : "description"},
                                        {"value", is_photo() ? "leak.jpg" : "Oil leak, worse"},
                                        {"message", changed_meanwhile}});
    }

    void write() {
        if (is_photo())
            return save_with_photo("Oil leak");
        if (!GetParam().refused)
            return (void)save("Oil leak");
        DO_Pending edited = existing_job();
        edited.Description = "Oil leak, worse";
        Writes::Modify_Pending_Request("existing", edited, {}, "n");
    }

    static bool is_owed() { return Writes::holds_back() || queued_requests() > 0; }
};

TEST_P(Unrecorded_Answer, leaves_the_write_owed_and_it_reaches_maximo_once_there_is_room) {
    const Held_Answer& answer = GetParam();
    if (answer.refused)
        refuse_what_she_writes();
    backend.set_fault(answer.path, Fault::hold_answer());
    write();
    await_held();
    // Taken while the answer is held, so that what was stored or reported on the way there is not
    // mistaken for its effect.
    const int writes = stored_writes();
    const QStringList shown = events;
    {
        const Captured_Errors errors;
        // Destroyed at the end of the block, before errors; from there on the disk has room again.
        const Full_Disk disk;
        backend.release();
        let_time_pass();
        EXPECT_EQ(stored_writes(), writes) << "the write is kept as it was";
        EXPECT_TRUE(is_owed()) << "and goes again";
        EXPECT_EQ(events, shown) << "nothing is shown of an outcome that is not recorded";
    }

    let_time_pass();
    EXPECT_EQ(events, shown + QStringList{answer.refused ? "refused" : "accepted"});
    EXPECT_FALSE(is_owed());
    EXPECT_EQ(DAO_Write_Saved_Data::Is_Conflict(), answer.refused);
    if (answer.refused) {
        EXPECT_EQ(stored_writes(), writes) << "kept, for her to correct or discard";
    } else {
        EXPECT_EQ(backend.count(answer.path), 1) << "what Maximo has is asked for, not sent again";
        EXPECT_EQ(stored_writes(), 0);
    }
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak"));
    EXPECT_THAT(backend.rows("job_attachments"), SizeIs(is_photo() && !answer.refused ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(On_A_Full_Disk, Unrecorded_Answer, testing::ValuesIn(answers),
                         [](const testing::TestParamInfo<Held_Answer>& info) { return info.param.name; });

} // namespace

namespace {

/// How far the device gets in recording Maximo's acceptance of a new job raised from a row, with its photo, before the
/// disk is full, in transactions, and whether the application then starts again, as after being killed, or goes on.
using Cut = std::tuple<int /*transactions*/, bool /*restarts*/>;

struct Cut_Acceptance : Write_Back_Fixture, testing::WithParamInterface<Cut> {};

// The recording of the acceptance breaks off after a different number of transactions in each
// case. Wherever that is, the retries or the restart must finish it without a second creation or a
// change.
TEST_P(Cut_Acceptance, ends_with_the_job_and_its_photo_in_maximo_once_and_the_job_never_sent_again_as_a_change) {
    const auto [transactions, restarts] = GetParam();
    link_temporarily("job-1", "a1");
    open_row("a1");
    backend.set_fault(PENDING_JOBS_CREATE, Fault::hold_answer());
    save_with_photo("Oil leak");
    await_held();
    {
        const Captured_Errors errors;
        const Full_Disk disk(transactions, Full_Disk::Unit::transaction);
        backend.release();
        // Only the answers are awaited, without moving the clock, so the passing of time that
        // brings the retries comes after the restart and with room on the disk.
        await_answers();
    }
    if (restarts) {
        restart();
        sign_in();
    }
    let_time_pass();

    EXPECT_EQ(backend.count(PENDING_JOBS_CREATE), 1);
    EXPECT_EQ(backend.count(PENDING_JOBS_MODIFY), 0) << "what Maximo has is asked for, not sent again as a change";
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak"));
    EXPECT_THAT(backend.rows("job_attachments"), SizeIs(1));
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(temporary_links(), 0);
    EXPECT_EQ(links_db().Table<DO_Row_Pending_Job>().Count(), 1) << "the row is linked to the job once";
    EXPECT_FALSE(Writes::holds_back() || queued_requests() > 0);
}

// For 3 and true the name is after_3_transactions_and_a_restart.
std::string name_of(const testing::TestParamInfo<Cut>& info) {
    const auto [transactions, restarts] = info.param;
    return "after_" + std::to_string(transactions) + "_transactions" + (restarts ? "_and_a_restart" : "");
}

// Range leaves out its end: 0 to 5 transactions, each with and without a restart, make 12 cases.
INSTANTIATE_TEST_SUITE_P(Until_The_Disk_Is_Full, Cut_Acceptance,
                         testing::Combine(testing::Range(0, 6), testing::Bool()), name_of);

} // namespace
