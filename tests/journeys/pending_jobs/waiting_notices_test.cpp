// A notice that waits behind another for a write that Maximo refused follows whatever becomes of the write meanwhile:
// settled from the conflicts or an editor, taken on a resend, refused again, or given up at a change of user.
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/write_back/conflict_actions.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "net/unsent/unsent_work.h"
#include "screens/pending_jobs/editor/save_routing.h"
#include "support/journey/field_journey.h"

namespace {

using Writes = Maximo_Write_Requests_Manager;

/// The write whose notice waits: a change of a job, or a photo of one.
enum class Waiting { job, photo };
/// What becomes of it before its notice comes up.
enum class Then { discarded, corrected_and_taken, refused_again, given_up };

// One run of the test: two kinds of write times four outcomes make eight.
struct Case {
    Waiting waiting;
    Then then;
};

// The three reasons differ so that the text on a notice tells which refusal it speaks of, and so
// that second_key() can pick out the second job write.
const QString first_reason = "BMXAA4129E - El estado no es válido";
const QString second_reason = "BMXAA7901E - Demasiado grande";
const QString again_reason = "BMXAA0024E - Falta el activo";
const QString leak = "Fuga de aceite en el latiguillo de retorno";

// refuse_two() has to run before then_the_second(), which looks for the second write among the
// stored refusals and expects the first notice to be up.
struct Waiting_Notices : Field_Journey, testing::WithParamInterface<Case> {
    Waiting_Notices() { reach_home(); }

    bool of_a_job() const { return GetParam().waiting == Waiting::job; }
    Then then() const { return GetParam().then; }

    static DO_Pending job_of(const QString& ticket) { return DAO_Pending::Get_Pending_By_Ticketid(ticket).value(); }
    // Found by its description in the read database, also after a change of that description has
    // been sent, so it relies on the stored row still having the old text. There must be a match,
    // as the first one is taken unchecked.
    static DO_Pending the_leak() { return read_db().Table<DO_Pending>().Where("Description = ?", leak).ToList()[0]; }

    static std::vector<Material_Write> materials_of(const DO_Pending& job) {
        std::vector<Material_Write> materials;
        for (const DO_Pending_Materials& line : DAO_Pending_Materials::Get_Local_Pending_Materials(job.Ticketid))
            materials.push_back(Material_Write::from(line));
        return materials;
    }

    // Refused job changes and refused photos of jobs are added up, so the waits for 1 and then 2
    // hold for either kind of second write.
    static int refusals() {
        return int(DAO_Write_Saved_Data::Get_Pending_Conflicts().size() +
                   DAO_Write_Saved_Data::Get_Attach_Conflicts("SR").size());
    }
    // Counts every stored write, refused or not: 2 after both refusals, and 1 once Maximo takes
    // the second, as the write for the brushes stays.
    static int stored_writes() {
        return write_db().Table<Pending_Write_Data>().Count() + write_db().Table<Attach_Write_Data>().Count();
    }

    /// Maximo refuses a change of the brushes, whose notice comes up, and then the second write, whose notice waits
    /// behind it.
    void refuse_two() {
        // The fault lasts for one request, so it is spent on the brushes and leaves the next
        // request to the fault set for it.
        backend.set_fault(Server_Config::PENDING_JOBS_MODIFY, Fault::refuse("500", first_reason).times(1));
        DO_Pending brushes = job_of("1006");
        brushes.Description = "Escobillas cambiadas";
        Writes::Modify_Pending_Request(new_write_key(), brushes, materials_of(brushes), "n");
        wait_until([] { return refusals() == 1; }, "the first refusal");
        // The first notice must be on screen before the second write goes out; otherwise the
        // second would have nothing to wait behind.
        wait_for("btn_Resolve_Later");

        if (of_a_job()) {
            backend.set_fault(Server_Config::PENDING_JOBS_MODIFY, Fault::refuse("500", second_reason).times(1));
            DO_Pending job = the_leak();
            job.Description = "Fuga de aceite revisada";
            Writes::Modify_Pending_Request(new_write_key(), job, materials_of(job), "n");
        } else {
            backend.set_fault(Server_Config::ATTACH_CREATE, Fault::refuse("500", second_reason).times(1));
            DO_Attach_Document_Content photo;
            photo.Ownertable = "SR";
            photo.Ownerid = the_leak().Ticketuid;
            photo.Document = "latiguillo.jpg";
            photo.Documentdata = QByteArray("a photo").toBase64();
            Writes::Create_Attach_Request(photo);
        }
        wait_until([] { return refusals() == 2; }, "the second refusal");
        // Two refusals but one pop-up, still with the first reason: the second notice is waiting,
        // which is the state that the rest of the test starts from.
        ASSERT_EQ(pop_up_count(), 1);
        ASSERT_EQ(read("txt_Reason"), first_reason);
    }

    /// Its key among the refusals.
    QString second_key() const {
        // Both refused job changes are in the same list, so the reason tells them apart. A photo
        // is the only refused attachment, and its first entry will do.
        if (of_a_job())
            for (const Pending_Write_Data& write : DAO_Write_Saved_Data::Get_Pending_Conflicts())
                if (write.conflict == second_reason)
                    return write.PK;
        // For a job this is reached only when no refusal has the second reason; the empty key then
        // fails the assertion in then_the_second().
        return of_a_job() ? QString() : DAO_Write_Saved_Data::Get_Attach_Conflicts("SR").at(0).PK;
    }

    /// Sends the second write again as corrected, as its editor in the conflicts does.
    void correct_the_second(const QString& pk) {
        if (!of_a_job()) {
            ASSERT_TRUE(Conflict_Actions::resend_attachment(pk, "latiguillo-2.jpg", std::nullopt));
            return;
        }
        DO_Pending job = the_leak();
        job.Description = "Fuga de aceite corregida";
        // The key of the refused write goes along with the conflict flag, so the save is tied to
        // that write and not presented as a fresh change.
        Save_Routing().save({.job = job,
                             .materials = materials_of(job),
                             .action = Job_Save::Action::modifying,
                             .status_changed = "n",
                             .conflict = true,
                             .PK = pk});
    }

    /// What becomes of the second write, from elsewhere than its notice, while the first notice is up.
    void then_the_second() {
        // Read before anything happens to the write, since discarding or resending it may take it
        // out of the refusals that the key is looked up in.
        const QString pk = second_key();
        ASSERT_FALSE(pk.isEmpty());
        switch (then()) {
        case Then::discarded:
            ASSERT_TRUE(of_a_job() ? Conflict_Actions::discard_job(pk) : Conflict_Actions::discard_attachment(pk));
            break;
        case Then::corrected_and_taken:
            correct_the_second(pk);
            // The one left is the change of the brushes, whose refusal nobody has settled.
            wait_until([] { return stored_writes() == 1; }, "Maximo to take it");
            break;
        case Then::refused_again:
            // Set before the resend, which would otherwise be accepted. It goes on the endpoint
            // that this kind of write uses, and for one request only.
            backend.set_fault(of_a_job() ? Server_Config::PENDING_JOBS_MODIFY : Server_Config::ATTACH_CREATE,
                              Fault::refuse("500", again_reason).times(1));
            correct_the_second(pk);
            wait_until([] { return refusals() == 2; }, "the refusal again");
            break;
        case Then::given_up: // as she gives up the previous user's work at a change of user
            // A kind may come without a discard function, and calling an empty one would fail, so
            // those are passed over.
            for (const Unsent_Kind& kind : Unsent::kinds_of(Shared::modules::QOD))
                if (kind.discard)
                    kind.discard();
            break;
        }
        draw();
        // Whatever became of the second write, the notice on screen must neither close nor change
        // its text; the outcome may show only once this one is dismissed.
        ASSERT_EQ(pop_up_count(), 1) << "the first notice is still up";
        ASSERT_EQ(read("txt_Reason"), first_reason);
    }

    // Names the picture of each case apart, as in "notice-of-a-photo-waiting-refused-again".
    QString what() const {
        const char* then_what = then() == Then::discarded             ? "discarded"
                                : then() == Then::corrected_and_taken ? "corrected-and-taken"
                                : then() == Then::refused_again       ? "refused-again"
                                                                      : "given-up";
        return QString("notice-of-a-") + (of_a_job() ? "job" : "photo") + "-waiting-" + then_what;
    }
};

TEST_P(Waiting_Notices, a_waiting_notice_follows_what_became_of_its_write) {
    refuse_two();
    then_the_second();
    // Putting off the first notice gives the waiting one its turn, and only now can it be seen
    // whether it still comes up.
    tap("btn_Resolve_Later");
    draw();
    if (then() == Then::refused_again) {
        // Once, with Maximo's latest words, and "Corregir ahora" finds what it names.
        ASSERT_EQ(pop_up_count(), 1);
        // A notice that kept the text from when it was queued would show second_reason here.
        EXPECT_EQ(read("txt_Reason"), again_reason);
        picture(what());
        tap("btn_Resolve_Now");
        draw();
        EXPECT_TRUE(shows(of_a_job() ? "IF_Description" : "IF_docname")) << "its editor";
        return;
    }
    // In the other three outcomes the second write is settled or gone, so closing the first notice
    // must leave the screen clear.
    EXPECT_EQ(pop_up_count(), 0) << "no notice for a write that is no longer refused";
    picture(what());
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Waiting waiting : {Waiting::job, Waiting::photo})
        for (const Then then : {Then::discarded, Then::corrected_and_taken, Then::refused_again, Then::given_up})
            all.push_back({waiting, then});
    return all;
}

// The suite has no prefix, so these names alone tell the cases apart, as in "photo_given_up". They
// must be unique, and they use underscores because GoogleTest does not accept the hyphens of
// what() in a test name.
INSTANTIATE_TEST_SUITE_P(, Waiting_Notices, testing::ValuesIn(cases()), [](const auto& info) {
    const Case& c = info.param;
    return std::string(c.waiting == Waiting::job ? "job" : "photo") +
           (c.then == Then::discarded             ? "_discarded"
            : c.then == Then::corrected_and_taken ? "_corrected_and_taken"
            : c.then == Then::refused_again       ? "_refused_again"
                                                  : "_given_up");
});

} // namespace
