// A job with a photo, against every way in which the network can lose one of its requests.
#include "modules/pending_jobs/write_back_fixture.h"

namespace {

/// A request of the exchange, and what has to go wrong first for it to be made at all.
struct Victim {
    const char* name;
    const char* path;
    // Path of a request to lose first: a check such as PENDING_JOBS_CREATE_GET is made only after
    // its create went unanswered.
    const char* lost_earlier = nullptr;
    // Whether the backend applied that earlier request before its answer was lost, which decides
    // if the check finds anything.
    bool earlier_one_arrived = false;
    bool follows_an_edit = false; ///< made only by an edit that waits for the create
};

// Seven victims, times two for applied, two for restart and three for edit, make 84 cases.
const Victim victims[] = {
    {"create", PENDING_JOBS_CREATE},
    {"check_of_a_lost_create", PENDING_JOBS_CREATE_GET, PENDING_JOBS_CREATE, false},
    {"check_of_an_arrived_create", PENDING_JOBS_CREATE_GET, PENDING_JOBS_CREATE, true},
    {"photo", ATTACH_CREATE},
    {"check_of_a_lost_photo", ATTACH_CREATE_GET, ATTACH_CREATE, false},
    {"check_of_an_arrived_photo", ATTACH_CREATE_GET, ATTACH_CREATE, true},
    {"modify_behind_the_create", PENDING_JOBS_MODIFY, nullptr, false, true},
};

// The order matters: name_of uses these values as indexes into its list of suffixes.
enum Edit { never, in_flight, after_the_loss };

Fault drop(bool applied) {
    return applied ? Fault::drop_after_applying() : Fault::drop_before_applying();
}

using Mishap = std::tuple<Victim, bool /*applied*/, bool /*restart*/, Edit>;

struct Exactly_Once : Write_Back_Fixture, testing::WithParamInterface<Mishap> {};

TEST_P(Exactly_Once, maximo_ends_with_one_ticket_the_last_edit_and_one_photo) {
    const auto [victim, applied, restarts, edit] = GetParam();
    if (victim.lost_earlier)
        backend.set_fault(victim.lost_earlier, drop(victim.earlier_one_arrived));
    backend.set_fault(victim.path, drop(applied));

    // The returned predicate copies the path, because it is called repeatedly after this lambda
    // has returned.
    const auto in_flight_to = [](const char* path) {
        return [path] {
            return std::ranges::any_of(Request_Manager::Instance().Requests_Dict(), [&](const Request_Ptr& request) {
                return request->URL == url(path) && request->Status == Request_Status::Sended;
            });
        };
    };
    const auto victim_in_flight = in_flight_to(victim.path);
    save_with_photo("First");
    if (victim.follows_an_edit) {
        // The create must already be on its way when "Second" is saved; otherwise the edit need
        // not become a separate modify.
        ASSERT_TRUE(eventually(in_flight_to(PENDING_JOBS_CREATE)));
        save("Second");
    }
    ASSERT_TRUE(eventually(victim_in_flight));
    if (edit == in_flight)
        save("Edited");
    // Waits for the loss itself. An edit in flight has to be saved before this point, and one
    // after the loss behind it.
    ASSERT_TRUE(eventually([&] { return !victim_in_flight(); }));
    // Exactly one attempt so far, so the later edit and the restart happen before any repeat of
    // the lost request.
    ASSERT_EQ(backend.count(victim.path), 1);

    if (edit == after_the_loss)
        save("Edited");
    if (restarts) {
        restart();
        sign_in();
    }
    let_time_pass();

    // The latest save wins: "Edited" if there was such an edit, otherwise "Second" for the modify
    // victim, otherwise "First".
    const QString last = edit != never ? "Edited" : victim.follows_an_edit ? "Second" : "First";
    ASSERT_THAT(descriptions_in_maximo(), ElementsAre(last));
    ASSERT_THAT(backend.rows("job_attachments"), SizeIs(1));
    const auto jobs = DAO_Pending::Get_All_Pending();
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_EQ(jobs[0].Description, last);
    EXPECT_THAT(DAO_Attach::Get_Local_Document_List(jobs[0].Ticketuid, "SR"), SizeIs(1));
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(queued_requests(), 0);
    EXPECT_THAT(backend.refusals(), IsEmpty());
}

// GoogleTest needs unique names of letters, digits and underscores. The photo, applied, edited in
// flight and restarted, becomes "photo_unanswered_edited_in_flight_restarted".
std::string name_of(const testing::TestParamInfo<Mishap>& info) {
    const auto [victim, applied, restarts, edit] = info.param;
    const char* edits[] = {"", "_edited_in_flight", "_edited_afterwards"};
    return victim.name + std::string(applied ? "_unanswered" : "_undelivered") + edits[edit] +
           (restarts ? "_restarted" : "");
}

INSTANTIATE_TEST_SUITE_P(Losing, Exactly_Once,
                         testing::Combine(testing::ValuesIn(victims), testing::Bool(), testing::Bool(),
                                          testing::Values(never, in_flight, after_the_loss)),
                         name_of);

} // namespace
