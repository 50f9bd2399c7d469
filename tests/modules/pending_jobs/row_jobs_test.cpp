// The jobs of one row, as its pop-up lists and counts them, and what the user does to them there.
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/views/row_jobs.h"
#include "modules/pending_jobs/write_back_fixture.h"

using namespace Row_Jobs;

namespace {

// Row a1 is open unless a test opens another. Jobs are told apart by their descriptions, so each
// needs its own within a test: stored_job() and entry_of() return the first match.
struct Row_Jobs_Test : Write_Back_Fixture {
    Row_Jobs_Test() { open_row("a1"); }

    static QStringList descriptions(const std::vector<Entry>& entries) {
        QStringList shown;
        for (const Entry& entry : entries)
            shown << entry.job.description;
        return shown;
    }
    static QStringList of_row_a1() { return descriptions(of_row("a1")); }
    QStringList of_turbine() {
        const auto [siteid, location] = site_and_location(turbine_code);
        return descriptions(of_machine("a1", siteid, location));
    }

    /// A job that Maximo and the device have, under its own description.
    DO_Pending stored_job(const QString& description, const std::vector<Material_Write>& materials = {}) {
        // The description doubles as the write key. The journal is emptied once the job has
        // arrived, so later counts of requests cover only what the test itself causes.
        Writes::Create_Pending_Request(description, job(description), materials);
        drain();
        backend.clear_journal();
        for (const DO_Pending& stored : DAO_Pending::Get_All_Pending())
            if (stored.Description == description)
                return stored;
        // ASSERT_ macros cannot be used in a function that returns a value, so this records the
        // failure and goes on with an empty job.
        ADD_FAILURE() << "not stored: " << description.toStdString();
        return {};
    }

    static Entry entry_of(const QString& description, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            if (entry.job.description == description)
                return entry;
        ADD_FAILURE() << "not listed: " << description.toStdString();
        return {};
    }

    nlohmann::json modify_body() { return backend.requests(PENDING_JOBS_MODIFY).at(0).json(); }
};

// Three jobs are linked, but the cancelled one is left out. The edit replaces the description of
// its stored job instead of adding an entry, and the two creations follow, the later one first.
TEST_F(Row_Jobs_Test, the_row_lists_its_open_jobs_once_with_the_edit_laid_over_them) {
    const DO_Pending open = stored_job("Open");
    DO_Pending cancelled = stored_job("Cancelled");
    const DO_Pending changed = stored_job("Changed");
    stored_job("Of another row");
    for (const DO_Pending& linked : {open, cancelled, changed})
        link(linked.Ticketuid, "a1");
    cancelled.Status = Job_Status::cancelled;
    read_db().Update(cancelled);

    DO_Pending edited = changed;
    edited.Description = "Changed in this edit";
    Shared::lst_Request_Pending_Jobs_Modify.push_back({"m1", edited});
    Shared::lst_Request_Pending_Jobs_Create.push_back({"c1", job("First new")});
    Shared::lst_Request_Pending_Jobs_Create.push_back({"c2", job("Second new")});

    EXPECT_EQ(of_row_a1(), QStringList({"Changed in this edit", "Open", "Second new", "First new"}));
    const auto entries = of_row("a1");
    EXPECT_EQ(entry_of("Changed in this edit", entries).opening, Opening::written);
    EXPECT_EQ(entry_of("Open", entries).opening, Opening::downloaded);
    EXPECT_EQ(entries.back().job.id, 3);
}

// While the edit waits, the job is missing from the row. Once the write carries a conflict the job
// is back, under its downloaded description, "Linked", and not the edited one.
TEST_F(Row_Jobs_Test, a_linked_job_with_a_queued_write_is_listed_by_it_only_once_maximo_refuses_it) {
    const DO_Pending linked = stored_job("Linked");
    link(linked.Ticketuid, "a1");
    device.set_online(false);
    DO_Pending edited = linked;
    edited.Description = "Edited";
    Writes::Modify_Pending_Request("w1", edited, {}, "n");
    EXPECT_THAT(of_row_a1(), IsEmpty());

    // The device stays offline, so the refusal is written straight into the stored write.
    auto write = *DAO_Pending::Select_Pending_Write_Data_By_PK("w1");
    write.conflict = "BMXAA4195E - Refused";
    write_db().Update(write);
    EXPECT_EQ(of_row_a1(), QStringList({"Linked"}));
}

// Neither job has a ticket yet, so matching them on the ticket would take both off; the write key
// tells them apart. The removed job is not deleted: the turbine offers it again.
TEST_F(Row_Jobs_Test, taking_off_one_unnumbered_job_leaves_the_others) {
    device.set_online(false);
    for (const char* pk : {"w1", "w2"}) {
        Writes::Create_Pending_Request(pk, job(QString("New ") + pk), {});
        link_temporarily(pk, "a1");
    }
    ASSERT_EQ(of_row_a1(), QStringList({"New w1", "New w2"}));

    delete_from_row(entry_of("New w1", of_row("a1")).job);
    EXPECT_EQ(of_row_a1(), QStringList({"New w2"}));
    EXPECT_EQ(of_turbine().last(), "New w1");
}

// Nothing of the job is stored yet, so dropping it from the lists is enough and no deletion is
// queued. The photo keyed "another" stays.
TEST_F(Row_Jobs_Test, deleting_a_job_of_this_edit_only_drops_its_request_and_its_files) {
    Shared::lst_Request_Pending_Jobs_Create.push_back({"c1", job("New")});
    Shared::lst_Request_Attach_Jobs_Blocked = {{photo({}), "c1"}, {photo({}), "another"}};
    delete_from_row(entry_of("New", of_row("a1")).job);

    EXPECT_THAT(Shared::lst_Request_Pending_Jobs_Create, IsEmpty());
    EXPECT_THAT(Shared::lst_Jobs_To_Delete, IsEmpty());
    EXPECT_THAT(Shared::lst_Request_Attach_Jobs_Blocked, SizeIs(1));
}

// The cancellation waits in lst_Jobs_To_Cancel under a key of its own. The row already treats the
// job as gone, and the turbine can offer it again.
TEST_F(Row_Jobs_Test, a_job_cancelled_in_the_edit_leaves_the_row_for_the_turbine) {
    const DO_Pending linked = stored_job("Linked");
    link(linked.Ticketuid, "a1");
    cancel_from_answer(entry_of("Linked", of_row("a1")).job);

    EXPECT_THAT(of_row_a1(), IsEmpty());
    EXPECT_EQ(of_turbine(), QStringList({"Linked"}));
    ASSERT_THAT(Shared::lst_Jobs_To_Cancel, SizeIs(1));
    EXPECT_FALSE(Shared::lst_Jobs_To_Cancel[0].PK.isEmpty());
}

// Left out are the job linked to a1 and the one created while a1 was open. The queued change is
// shown in its new wording, and the creation for b1 leads the list with status NEW.
TEST_F(Row_Jobs_Test, the_turbine_offers_what_is_not_linked_here_and_the_creations_of_other_rows) {
    const DO_Pending here = stored_job("Linked here");
    const DO_Pending free = stored_job("Free");
    const DO_Pending changing = stored_job("Changing");
    link(here.Ticketuid, "a1");
    device.set_online(false);
    // The row that is open when a creation is written decides whose job it is, hence the switch to
    // b1 and back.
    open_row("b1");
    Writes::Create_Pending_Request("other", job("Created for another row"), {});
    open_row("a1");
    Writes::Create_Pending_Request("own", job("Created for this row"), {});
    DO_Pending edited = changing;
    edited.Description = "Changing, as queued";
    Writes::Modify_Pending_Request("change", edited, {}, "n");

    EXPECT_EQ(of_turbine(), QStringList({"Created for another row", "Free", "Changing, as queued"}));
    const auto [siteid, location] = site_and_location(turbine_code);
    EXPECT_EQ(of_machine("a1", siteid, location).front().job.status, "NEW");
}

// The first part is the site and the next two the location; a fourth, such as GEN, is dropped. An
// empty code gives two empty strings.
TEST(Row_Jobs_Machine_Code, splits_at_the_site) {
    using Pair = std::pair<QString, QString>;
    EXPECT_EQ(site_and_location("NAV.ALV.07"), (Pair{"NAV", "ALV.07"}));
    EXPECT_EQ(site_and_location("NAV.ALV.07.GEN"), (Pair{"NAV", "ALV.07"}));
    EXPECT_EQ(site_and_location(""), (Pair{"", ""}));
}

// Deleting and cancelling come to the same request, as the job exists for this row alone. Unlike
// in a cancellation flushed from the checklist, the two lines of M1 are merged: 1,25 + 3 = 4,25.
TEST_F(Row_Jobs_Test, a_job_raised_for_this_row_alone_is_cancelled_in_maximo_from_the_list) {
    for (const QString row : {"a1", "a2"}) {
        const bool deleting = row == "a1";
        SCOPED_TRACE(deleting ? "deleted" : "cancelled");
        open_row(row);
        const DO_Pending raised = stored_job("Raised for " + row, {{"M1", "1,25"}, {"M1", "3"}});
        link(raised.Ticketuid, row, true);
        const VDO_Pending entry = entry_of(raised.Description, of_row(row)).job;
        if (deleting)
            EXPECT_FALSE(delete_from_list(entry, row));
        else
            cancel_from_list(entry, row);
        drain();
        EXPECT_EQ(backend.count(PENDING_JOBS_MODIFY), 1);
        EXPECT_EQ(modify_body()["status"], "CANCEL");
        EXPECT_EQ(modify_body()["np_statusmemo"], "CANCELADO DESDE EL CHECKLIST");
        ASSERT_EQ(modify_body()["srmaterial"].size(), 1);
        EXPECT_EQ(modify_body()["srmaterial"][0]["itemqty"], "4,25");
        EXPECT_EQ(backend.row("checklist_job_links", "row_Uid", row)["enabled"], 0);
    }
}

// Row a2 still has the job, so the status goes as null and the job becomes O2, the value of a2.
// The link of a1 is disabled all the same.
TEST_F(Row_Jobs_Test, cancelling_from_the_list_a_job_that_other_rows_keep_leaves_its_status) {
    const DO_Pending shared = stored_job("Shared");
    link(shared.Ticketuid, "a1", true);
    link(shared.Ticketuid, "a2", true);
    cancel_from_list(entry_of("Shared", of_row("a1")).job, "a1");
    drain();

    EXPECT_EQ(backend.count(PENDING_JOBS_MODIFY), 1);
    EXPECT_TRUE(modify_body()["status"].is_null());
    EXPECT_EQ(modify_body()["obligatoriedad"], "O2");
    EXPECT_EQ(backend.row("checklist_job_links", "row_Uid", "a1")["enabled"], 0);
}

// A linked job can be cancelled, and one new in this edit deleted. With the last argument true the
// answer is associate, even for a job already linked.
TEST_F(Row_Jobs_Test, each_entry_offers_the_action_that_its_ties_to_the_row_allow) {
    const DO_Pending linked = stored_job("Linked");
    link(linked.Ticketuid, "a1");
    Shared::lst_Request_Pending_Jobs_Create.push_back({"c1", job("New")});
    const auto entries = of_row("a1");

    EXPECT_EQ(action_for(entry_of("Linked", entries).job, "a1", "CLD", false), Action::cancel_job);
    EXPECT_EQ(action_for(entry_of("New", entries).job, "a1", "CLD", false), Action::delete_job);
    EXPECT_EQ(action_for(entry_of("Linked", entries).job, "a1", "CLD", true), Action::associate);

    VDO_Pending elsewhere = entry_of("Linked", entries).job;
    elsewhere.pending_uid = "gone";
    EXPECT_EQ(action_for(elsewhere, "a1", "OC", false), Action::none);
}

// prepare_association() leaves its result in Shared. With only the downloaded job it chooses
// NORMAL; once w1 is queued for the same job it chooses WRITE.
TEST_F(Row_Jobs_Test, a_job_to_link_opens_as_written_while_a_write_of_it_waits) {
    const DO_Pending linked = stored_job("Linked");
    prepare_association(VDO_Pending::from(linked));
    EXPECT_EQ(Shared::Current_Pending_Enum, Shared::Current_Pending::NORMAL);
    EXPECT_TRUE(Shared::Btn_Asociar && Shared::From_Pending_Jobs);

    device.set_online(false);
    Writes::Modify_Pending_Request("w1", linked, {}, "n");
    prepare_association(VDO_Pending::from(linked));
    EXPECT_EQ(Shared::Current_Pending_Enum, Shared::Current_Pending::WRITE);
    prepare_association(VDO_Pending{});
    EXPECT_EQ(Shared::Current_Pending_Enum, Shared::Current_Pending::WRITE);
}

} // namespace
