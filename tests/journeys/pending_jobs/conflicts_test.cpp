#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "support/journey/field_journey.h"

namespace {

using App_Config::Pending_Conflict_List;
using testing::IsEmpty;
using testing::SizeIs;
using Writes = Maximo_Write_Requests_Manager;

struct Conflicts : Field_Journey {
    /// `prepare` adds the test's own scenes before the application starts.
    explicit Conflicts(const std::function<void(Journey&)>& prepare = {}) {
        if (prepare)
            prepare(*this);
        reach_home();
    }

    static DO_Pending brushes() { return DAO_Pending::Get_Pending_By_Ticketid("1006").value(); }

    void refuse_a_change_of_the_brushes() {
        backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                          Fault::refuse("500", "BMXAA4129E - El estado no es válido"));
        DO_Pending job = brushes();
        job.Description = "Escobillas cambiadas";
        Writes::Modify_Pending_Request(new_write_key(), job, {}, "n");
        wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
        wait_for("btn_Resolve_Later");
    }

    void refuse_a_photo_of_the_brushes() {
        backend.set_fault(Server_Config::ATTACH_CREATE, Fault::refuse("500", "BMXAA7901E - Demasiado grande"));
        DO_Attach_Document_Content photo;
        photo.Ownertable = "SR";
        photo.Ownerid = brushes().Ticketuid;
        photo.Document = "escobillas.jpg";
        photo.Documentdata = QByteArray("a photo").toBase64();
        Writes::Create_Attach_Request(photo);
        wait_until([] { return DAO_Write_Saved_Data::Get_Attach_Conflicts("SR").size() == 1; }, "the refusal");
        wait_for("btn_Resolve_Later");
    }

    void open_conflicts(Shared::Conflict_Page tab) {
        Shared::conflict_Page = tab;
        open(Pending_Conflict_List);
        wait_for_scene(Pending_Conflict_List);
        draw();
    }

    static int stored_writes() {
        return write_db().Table<Pending_Write_Data>().Count() + write_db().Table<Attach_Write_Data>().Count();
    }
};

TEST_F(Conflicts, a_refused_change_is_told_over_the_scene_and_again_in_the_next_until_it_is_left_for_later) {
    refuse_a_change_of_the_brushes();
    EXPECT_EQ(read("txt_Subject"), word("txt_Write_Mode_Modify") + ' ' + word("txt_Write_Of_Job") + " 1006");
    EXPECT_EQ(read("txt_Reason"), "BMXAA4129E - El estado no es válido");
    EXPECT_FALSE(shows("btn_Resolve_Now"));
    picture("job-refused-notice");
    open_conflicts(Shared::Conflict_Page::Pending);
    EXPECT_EQ(pop_up_count(), 1);
    EXPECT_EQ(read("txt_Subject"), word("txt_Write_Mode_Modify") + ' ' + word("txt_Write_Of_Job") + " 1006");
    tap("btn_Resolve_Later");
    EXPECT_EQ(pop_up_count(), 0);
    open(App_Config::BV_Home);
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(stored_writes(), 1);
}

TEST_F(Conflicts, an_attachment_refused_is_corrected_from_its_notice) {
    refuse_a_photo_of_the_brushes();
    EXPECT_TRUE(shows("btn_Resolve_Now"));
    tap("btn_Resolve_Now");
    wait_for("IF_docname");
    EXPECT_EQ(read("IF_docname"), "escobillas.jpg");
    backend.clear_journal();
    tap("btn_Save");
    wait_until([] { return DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR").empty(); }, "the photo");
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_CREATE), SizeIs(1));
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Conflicts, a_refused_change_is_counted_listed_with_maximos_reason_and_discarded) {
    refuse_a_change_of_the_brushes();
    tap("btn_Resolve_Later");
    open_conflicts(Shared::Conflict_Page::Pending);
    EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts") + " (1)");
    EXPECT_EQ(page().read("txt_conflict"), "BMXAA4129E - El estado no es válido");
    EXPECT_EQ(page().read("txt_ticketid"), "1006");
    EXPECT_EQ(page().read("txt_mode"), word("txt_Conflict_Mode_Modify"));
    picture("job-refused");
    LocalizationManager::SetLang(App_Config::Language_en_US);
    open_conflicts(Shared::Conflict_Page::Pending);
    EXPECT_EQ(read("btn_Pending_Conflicts"), "Jobs (1)");
    picture("job-refused-english");
    LocalizationManager::SetLang(App_Config::Language_es_ES);
    open_conflicts(Shared::Conflict_Page::Pending);

    tap("btn_trash");
    EXPECT_EQ(read("message"), word("txt_Delete_Advice"));
    tap("cancel_Button");
    EXPECT_EQ(stored_writes(), 1);
    tap("btn_trash");
    tap("accept_Button");
    draw();
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts"));
    EXPECT_FALSE(page().shows("txt_conflict"));
    picture("none-left");
}

TEST_F(Conflicts, a_refused_attachment_is_renamed_within_twenty_characters_and_sent_again_once) {
    refuse_a_photo_of_the_brushes();
    tap("btn_Resolve_Later");
    open_conflicts(Shared::Conflict_Page::Attach);
    EXPECT_TRUE(item("btn_Attach_Conflicts").property("selected").toBool());
    EXPECT_EQ(page().read("txt_doc_name"), "escobillas.jpg");
    tap_text("escobillas.jpg");
    EXPECT_EQ(read("txt_Conflict_Mode"), word("txt_Conflict_Mode_Create"));
    EXPECT_EQ(read("IF_conflict"), "BMXAA7901E - Demasiado grande");
    type("IF_docname", "");
    tap("btn_Save");
    EXPECT_EQ(read("txt_Attach_Name_Error"), word("txt_Attach_Name_Error"));
    type("IF_docname", "escobillas de fase del generador");
    EXPECT_FALSE(shows("txt_Attach_Name_Error"));
    picture("attachment-refused");

    backend.clear_journal();
    tap("btn_Save");
    wait_until([] { return DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR").empty(); }, "the photo");
    const auto sent = backend.requests(Server_Config::ATTACH_CREATE);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].json()["docname"], "escobillas de fa.jpg");
    EXPECT_EQ(stored_writes(), 0);
    draw();
    EXPECT_EQ(read("btn_Attach_Conflicts"), word("txt_Attachment_Conflicts"));
}

} // namespace

namespace {

TEST_F(Conflicts, writes_that_maximo_takes_together_are_told_one_after_another) {
    for (const char* ticket : {"1006", "1007"}) {
        auto write = std::make_shared<Pending_Write_Data>();
        write->Ticketid = ticket;
        write->mode = Server_Config::Write_Mode::Modify;
        emit Job_Events::Instance().write_accepted(write);
    }
    const QString said =
        word("txt_Write_OK_Title") + ": " + word("txt_Write_Mode_Modify") + ' ' + word("txt_Write_Of_Job");
    EXPECT_EQ(toast(), said + " 1006");
    advance(3s);
    EXPECT_EQ(toast(), said + " 1006");
    advance(1s);
    EXPECT_EQ(toast(), said + " 1007");
    advance(4s);
    EXPECT_EQ(toast(), "");
}

} // namespace

namespace {

/// Stands for the job editor, and keeps what it finds handed over as it starts.
class Editor_Stand_In : public Handler {
    Q_OBJECT

public:
    static inline std::optional<std::pair<Shared::Current_Pending, VDO_Pending>> found;

private:
    void Start() override { found = {Shared::Current_Pending_Enum, Shared::Current_VDO_Pending}; }
};

struct Conflict_Correction : Conflicts {
    Conflict_Correction() : Conflicts(stand_in) {}
    static void stand_in(Journey& journey) {
        Editor_Stand_In::found.reset();
        journey.add_scene<Editor_Stand_In>(App_Config::Pending_Job_OT);
    }
};

TEST_F(Conflict_Correction, a_refused_job_is_handed_to_the_editor_in_conflict_mode_before_its_scene_starts) {
    refuse_a_change_of_the_brushes();
    tap("btn_Resolve_Later");
    open_conflicts(Shared::Conflict_Page::Pending);
    const Pending_Write_Data refused = DAO_Write_Saved_Data::Get_Pending_Conflicts().at(0);
    Shared::Current_Pending_Enum = Shared::Current_Pending::NORMAL;
    page().tap("btn_Edit");
    wait_for_scene(App_Config::Pending_Job_OT);
    ASSERT_TRUE(Editor_Stand_In::found);
    const auto& [mode, job] = *Editor_Stand_In::found;
    EXPECT_EQ(mode, Shared::Current_Pending::CONFLICT);
    EXPECT_EQ(job.PK, refused.PK);
    EXPECT_EQ(job.request_ID, refused.Request_ID);
    EXPECT_EQ(job.job_id, "1006");
    EXPECT_EQ(job.long_description, "Escobillas cambiadas");
    EXPECT_TRUE(job.is_conflict);
    EXPECT_TRUE(job.local_data);
}

} // namespace

#include "conflicts_test.moc"
