/*
 * Drives the attachments tab of a pending job through its screen, with a test backend and a device
 * that can go offline. The tab merges files from three sources: writes queued for the server, rows
 * stored by the download, and lists in Shared that hold what a checklist or an unsaved job has not
 * handed over yet. Shared::From_APP_To_Pending_Jobs says whether a checklist is open and so
 * decides where a new file or a deletion goes. A test that changes Shared or the database behind
 * the tab calls Update_docs() or shows the job again before it reads the list.
 */
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/rows/do_mates.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "screens/pending_jobs/editor/attachments/ih_attach_pending.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"

#include <QDir>
#include <QFile>

namespace {

using namespace std::chrono_literals;
using Server_Config::Write_Mode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Writes = Maximo_Write_Requests_Manager;

// A scene with nothing but the tab. Q_OBJECT in a source file is the reason why the file ends by
// including its own .moc; without that include the meta-object code of this class would be
// missing.
class Attachments_Host : public Handler {
    Q_OBJECT

public:
    CONTROL(IH_Attach_Pending, attachments)
};

QByteArray base64(const QByteArray& bytes) {
    return bytes.toBase64();
}

// Has no owner or Docinfoid: that is enough for a file held in Shared, whose list entry names the
// job, while a stored content needs both added by the caller.
DO_Attach_Document_Content content_named(const QString& name, const QByteArray& bytes = "contenido") {
    DO_Attach_Document_Content content;
    content.Document = name;
    content.Documentdata = base64(bytes);
    content.Ownertable = "SR";
    return content;
}

/// The job 1007 of the stand-in's fleet, with its photo from Maximo, "Racor del intercambiador.jpg".
struct Attachments_Tab : Field_Journey {
    Attachments_Tab() {
        // The scene has to be registered under its name before open() asks for it, and the wait
        // makes sure that tab() finds its handler.
        add_scene<Attachments_Host>("Attachments", "screens/pending_jobs/AttachmentsHost.qml");
        reach_home();
        Shared::Config_File_Size_CLD = 10'000'000;
        open("Attachments");
        wait_for_scene("Attachments");
    }

    static IH_Attach_Pending& tab() { return find_in_scene<Attachments_Host>()->attachments; }
    // Reads the row again at each call, and throws if the job is not stored.
    static DO_Pending racor() { return DAO_Pending::Get_Pending_By_Ticketid("1007").value(); }
    static QString racor_uid() { return racor().Ticketuid; }

    /// As the editor hands over a job of the list: by its ticket, without its uid.
    void show_racor() {
        VDO_Pending job;
        job.job_id = "1007";
        tab().Show_Panel(job, false);
        draw();
    }
    // For a job that exists as a queued write: it has no ticket yet, so it is identified by the
    // key of the write and its request id, and the second argument of Show_Panel changes to true.
    void show_write(const Pending_Write_Data& write) {
        VDO_Pending job;
        job.PK = write.PK;
        job.request_ID = write.Request_ID;
        tab().Show_Panel(job, true);
        draw();
    }

    QStringList listed() {
        // Draws first, so that the names read are those of the current cells and not of the frame
        // before the last change.
        draw();
        return page().read_all("txt_doc_name");
    }

    // Goes the way of the user: a new row, the file picker, then save. Where the file ends up
    // depends on the job shown and on the checklist flag, both set beforehand.
    void attach(const QString& name, const QByteArray& content) {
        tap("Btn_New_Row");
        tap("btn_Find");
        pick_file(*this, name, content);
        tap("btn_Save");
        draw();
    }

    /// A file of a job as the download brings it, with its content when it is given one.
    static DO_Attach_Document store_attachment(const QString& name, const QString& docinfoid, int days_ago,
                                               std::optional<QByteArray> bytes = {}) {
        DO_Attach_Document attachment;
        attachment.Ownertable = "SR";
        attachment.Ownerid = racor_uid();
        attachment.Docinfoid = docinfoid;
        attachment.Doctype = "Attachments";
        attachment.Filename = name;
        // The link id is the docinfoid behind a "5": "8001" gives "58001", the value that the
        // deletion tests look for.
        attachment.Doclinksid = "5" + docinfoid;
        attachment.Createdate = Date_Time::now_local() - std::chrono::days(days_ago);
        attachment.Createby = "MIGLESIAS";
        read_db().Insert(attachment);
        if (bytes) {
            // The content is a row of its own, tied to the attachment by the same owner, docinfoid
            // and type. Without it the tab treats the file as known but not downloaded, and offers
            // the download instead of opening it.
            DO_Attach_Document_Content content = content_named(name, *bytes);
            content.Ownerid = attachment.Ownerid;
            content.Docinfoid = docinfoid;
            content.Doctype = attachment.Doctype;
            read_db().Insert(content);
        }
        return attachment;
    }

    // Puts a write straight into the queue, without the tab. A conflict text makes it a refused
    // write; a deletion needs the link id of the stored file that it removes.
    static Attach_Write_Data store_write(Write_Mode mode, const QString& name, const QString& owner,
                                         const QString& conflict = {}, const QString& doclinksid = {}) {
        Attach_Write_Data write;
        write.PK = new_write_key();
        write.mode = mode;
        write.Ownerid = owner;
        write.Ownertable = "SR";
        write.Docname = name;
        write.Documentdata = base64("escrito");
        write.Doclinksid = doclinksid;
        write.conflict = conflict;
        write_db().Insert(write);
        return write;
    }

    // Reads the queue again at each call, for the whole "SR" table and not for one job.
    static std::vector<Attach_Write_Data> queued() { return DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR"); }

    QString docs_folder() const { return device.folders().in_data("Docs"); }
};

TEST_F(Attachments_Tab, a_stored_job_lists_its_refused_queued_stored_and_held_files_each_once) {
    // Offline, so the queued writes stay in the queue while the list is read.
    device.set_online(false);
    const DO_Attach_Document scheme = store_attachment("Esquema.png", "8001", 2);
    const DO_Attach_Document report = store_attachment("Informe.pdf", "8002", 1);
    store_write(Write_Mode::Create, "Rechazada.jpg", racor_uid(), "BMXAA7901E - Demasiado grande");
    store_write(Write_Mode::Create, "Nueva.png", racor_uid());
    // The same file is now both stored and queued for deletion. It must appear once, in the place
    // of the queued write, which is what the link id makes possible.
    store_write(Write_Mode::Delete, "Esquema.png", racor_uid(), {}, scheme.Doclinksid);
    store_write(Write_Mode::Create, "De otro.png", "700001");

    Shared::From_APP_To_Pending_Jobs = true;
    Shared::lst_Request_Attach_Jobs.push_back({content_named("Foto del racor.png"), racor_uid()});
    Shared::lst_Request_Attach_Jobs.push_back({content_named("De otro pendiente.png"), "700001"});
    // A deletion held by the checklist hides the stored file at once: "Informe.pdf" is missing
    // from the list below, although its row is still in the database.
    Shared::lst_Request_Attach_Jobs_Delete.push_back({report});
    show_racor();

    // show_racor() passes the ticket alone, so the tab must have looked up the uid itself; the
    // files are tied to the job by that uid.
    EXPECT_EQ(tab().Get_Current_VDO().ticketuid, racor_uid());
    EXPECT_THAT(listed(), ElementsAre("Rechazada.jpg", "Nueva.png", "Esquema.png", "Racor del intercambiador.jpg",
                                      "Foto del racor.png"));
    EXPECT_TRUE(shows("Btn_New_Row"));

    // A refused write shows its conflict in place of the mark for unsaved files. It can still be
    // opened, because the write carries the content.
    const Screen_Area refused = page().with_text("Rechazada.jpg");
    EXPECT_TRUE(refused.shows("pnl_Conflict"));
    EXPECT_FALSE(refused.shows("pnl_Not_Saved"));
    EXPECT_TRUE(refused.shows("btn_Open"));
    EXPECT_EQ(page().with_text("Nueva.png").read("txt_Write_State"), word("txt_Write_State_Create"));
    // This file is stored without content, yet no download is offered: with the deletion already
    // queued, neither fetching it nor deleting it again is possible.
    const Screen_Area deleting = page().with_text("Esquema.png");
    EXPECT_EQ(deleting.read("txt_Write_State"), word("txt_Write_State_Delete"));
    EXPECT_FALSE(deleting.shows("btn_Download"));
    EXPECT_FALSE(deleting.shows("btn_Row_Trash"));
    // Stored without content as well, but with no write pending, so download and deletion are both
    // there and opening is not.
    const Screen_Area stored = page().with_text("Racor del intercambiador.jpg");
    EXPECT_TRUE(stored.shows("btn_Download"));
    EXPECT_FALSE(stored.shows("btn_Open"));
    EXPECT_TRUE(stored.shows("btn_Row_Trash"));
    const Screen_Area held = page().with_text("Foto del racor.png");
    EXPECT_TRUE(held.shows("btn_Open"));
    EXPECT_FALSE(held.shows("btn_Row_Trash"));
    picture("four-places");
    LocalizationManager::SetLang(App_Config::Language_en_US);
    // The texts of the rows are made when the list is built, so the tab is refreshed after the
    // change of language and before the picture.
    tab().Update_docs();
    draw();
    picture("four-places-english");
    LocalizationManager::SetLang(App_Config::Language_es_ES);

    // Once the checklist is closed, what it held is no longer the job's.
    Shared::From_APP_To_Pending_Jobs = false;
    tab().Update_docs();
    // The held file is gone, but "Informe.pdf" does not come back: its deletion is still in the
    // shared list, and the flag alone does not lift it.
    EXPECT_THAT(listed(), ElementsAre("Rechazada.jpg", "Nueva.png", "Esquema.png", "Racor del intercambiador.jpg"));

    page().with_text("Rechazada.jpg").tap("btn_Conflict");
    wait_for_scene(App_Config::Pending_Conflict_List);
    EXPECT_EQ(Shared::conflict_Page, Shared::Conflict_Page::Attach);
}

TEST_F(Attachments_Tab, a_job_still_to_be_created_lists_its_own_files_and_one_never_saved_those_without_a_key) {
    device.set_online(false);
    const Pending_Write_Data job = Writes::Create_Pending_Request(new_write_key(), racor(), {});
    const Pending_Write_Data other = Writes::Create_Pending_Request(new_write_key(), racor(), {});
    // The two jobs are copies of the same stored job and differ only in their keys, so a file in
    // the wrong list could come from nothing but a mix-up of keys. Queued files are created with
    // the request id; the held ones below are matched by the write's PK.
    Writes::Create_Attach_Request(content_named("Antes.png"), job.Request_ID);
    Writes::Create_Attach_Request(content_named("Ajena.png"), other.Request_ID);
    // A reference to the shared list, not a copy: the size check at the end sees what the tab
    // itself adds.
    auto& held = Shared::lst_Request_Attach_Jobs_Blocked;
    held.push_back({content_named("Sin clave.png"), {}});
    held.push_back({content_named("Suya.png"), job.PK});
    held.push_back({content_named("Ajena retenida.png"), other.PK});

    show_write(job);
    EXPECT_THAT(listed(), ElementsAre("Antes.png"));
    // With the flag set, the held files join the queued one: the one with this job's key and the
    // one without a key, but not the one of the other job.
    Shared::From_APP_To_Pending_Jobs = true;
    tab().Update_docs();
    EXPECT_THAT(listed(), ElementsAre("Antes.png", "Sin clave.png", "Suya.png"));

    // A new job has no key: only what was added to it before its first save, in any context.
    Shared::From_APP_To_Pending_Jobs = false;
    tab().Show_First_Panel();
    EXPECT_THAT(listed(), ElementsAre("Sin clave.png"));
    EXPECT_TRUE(shows("Btn_New_Row"));

    const auto writes_before = queued().size();
    attach("croquis.png", Samples::png(Samples::photo({64, 48})));
    EXPECT_THAT(listed(), ElementsAre("Sin clave.png", "croquis.png"));
    EXPECT_EQ(queued().size(), writes_before) << "nothing goes to Maximo before the job's first save";
    // Three entries were put in above, and the attached file is the fourth. Its empty key marks it
    // as belonging to a job that has never been saved.
    ASSERT_THAT(held, SizeIs(4));
    EXPECT_EQ(held.back().pk, "");
    EXPECT_EQ(held.back().attach_Document.Ownertable, "SR");
    picture("never-saved");
}

TEST_F(Attachments_Tab, a_new_file_goes_where_the_open_checklist_and_maximos_knowledge_of_the_job_send_it) {
    device.set_online(false);
    struct Case {
        bool in_checklist;
        bool job_in_maximo;
    };
    // The four combinations of two questions: is a checklist open, and does the server already
    // know the job. The first decides between holding and queueing, the second which key names the
    // job.
    for (const Case& test : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(
            QString("checklist %1, in Maximo %2").arg(test.in_checklist).arg(test.job_in_maximo).toStdString());
        // The lists and the queue outlive a round, so each round empties them; otherwise the file
        // of the previous one would be counted again.
        Shared::From_APP_To_Pending_Jobs = test.in_checklist;
        Shared::lst_Request_Attach_Jobs.clear();
        Shared::lst_Request_Attach_Jobs_Blocked.clear();
        write_db().Table<Attach_Write_Data>().Delete();

        // Stays empty when the server knows the job, and is read below only in the other branch.
        // Each round without a stored job makes a new write with its own key.
        std::optional<Pending_Write_Data> job;
        if (test.job_in_maximo) {
            show_racor();
        } else {
            job = Writes::Create_Pending_Request(new_write_key(), racor(), {});
            show_write(*job);
        }
        attach("placa.png", Samples::png(Samples::photo({64, 48})));
        const QString photo = "Racor del intercambiador.jpg";
        // A queued write comes before the stored files, and what the checklist holds after them.
        const QStringList expected = !test.job_in_maximo ? QStringList{"placa.png"}
                                     : test.in_checklist ? QStringList{photo, "placa.png"}
                                                         : QStringList{"placa.png", photo};
        EXPECT_EQ(listed(), expected);
        EXPECT_TRUE(page().with_text("placa.png").shows("btn_Open"));

        const auto writes = queued();
        if (test.in_checklist) {
            EXPECT_THAT(writes, IsEmpty());
            if (test.job_in_maximo) {
                ASSERT_THAT(Shared::lst_Request_Attach_Jobs, SizeIs(1));
                EXPECT_EQ(Shared::lst_Request_Attach_Jobs[0].ticketuid, racor_uid());
                // Held for a stored job, the file carries the owner's uid in both places: in the
                // list entry and in the document itself.
                EXPECT_EQ(Shared::lst_Request_Attach_Jobs[0].attach_Document.Ownerid, racor_uid());
            } else {
                ASSERT_THAT(Shared::lst_Request_Attach_Jobs_Blocked, SizeIs(1));
                EXPECT_EQ(Shared::lst_Request_Attach_Jobs_Blocked[0].pk, job->PK);
            }
            // What follows concerns the queue, which a checklist leaves untouched.
            continue;
        }
        EXPECT_THAT(Shared::lst_Request_Attach_Jobs, IsEmpty());
        EXPECT_THAT(Shared::lst_Request_Attach_Jobs_Blocked, IsEmpty());
        ASSERT_THAT(writes, SizeIs(1));
        EXPECT_EQ(writes[0].mode, Write_Mode::Create);
        EXPECT_EQ(writes[0].Docname, "placa.png");
        // The owner of a queued file is the job's uid if the server has given it one, and
        // otherwise the key of the write that will create the job.
        EXPECT_EQ(writes[0].Ownerid, test.job_in_maximo ? racor_uid() : job->PK);
        EXPECT_EQ(page().with_text("placa.png").read("txt_Write_State"), word("txt_Write_State_Create"));
    }
}

TEST_F(Attachments_Tab, a_deletion_is_held_inside_a_checklist_and_queued_outside_and_either_way_shown_at_once) {
    device.set_online(false);
    store_attachment("Esquema.png", "8001", 1, "esquema");

    Shared::From_APP_To_Pending_Jobs = true;
    show_racor();
    page().with_text("Esquema.png").tap("btn_Row_Trash");
    EXPECT_EQ(dialog().read("message"), word("txt_Delete_Data"));
    // Cancelling must leave the list unchanged, and the same button must then work again.
    tap("cancel_Button");
    EXPECT_THAT(listed(), ElementsAre("Esquema.png", "Racor del intercambiador.jpg"));
    page().with_text("Esquema.png").tap("btn_Row_Trash");
    tap("accept_Button");
    EXPECT_THAT(listed(), ElementsAre("Racor del intercambiador.jpg"));
    ASSERT_THAT(Shared::lst_Request_Attach_Jobs_Delete, SizeIs(1));
    // The held entry keeps the link id, "5" plus "8001", which names the file once the deletion is
    // queued.
    EXPECT_EQ(Shared::lst_Request_Attach_Jobs_Delete[0].attach_Document.Doclinksid, "58001");
    EXPECT_THAT(queued(), IsEmpty()) << "Maximo keeps it until the checklist is accepted";

    Shared::From_APP_To_Pending_Jobs = false;
    // The list must be emptied as well as the flag cleared: a held deletion would go on hiding the
    // file that the next step deletes again.
    Shared::lst_Request_Attach_Jobs_Delete.clear();
    tab().Update_docs();
    page().with_text("Esquema.png").tap("btn_Row_Trash");
    tap("accept_Button");
    const auto writes = queued();
    ASSERT_THAT(writes, SizeIs(1));
    EXPECT_EQ(writes[0].mode, Write_Mode::Delete);
    EXPECT_EQ(writes[0].Doclinksid, "58001");
    // Unlike a held deletion, a queued one leaves the row in the list, marked with its state,
    // until the server has carried it out.
    EXPECT_THAT(listed(), ElementsAre("Esquema.png", "Racor del intercambiador.jpg"));
    EXPECT_EQ(page().with_text("Esquema.png").read("txt_Write_State"), word("txt_Write_State_Delete"));
}

TEST_F(Attachments_Tab, a_stored_attachment_is_downloaded_once_after_a_failure_opened_from_docs_and_deleted) {
    show_racor();
    const QString photo = "Racor del intercambiador.jpg";
    // This test stays online. The first download fails, which must leave no content behind and
    // must offer the download again once the notice is closed.
    backend.set_fault(Server_Config::ATTACH_DOWNLOAD_BINARY, Fault::fail());
    page().with_text(photo).tap("btn_Download");
    wait_for("pnl_Downloading_Error");
    EXPECT_FALSE(shows("pnl_Downloading_Progress"));
    EXPECT_TRUE(shows_text(word("txt_Download_Attachment_Error")));
    picture("download-failed");
    tap("btn_Close_Downloading_Error");
    EXPECT_FALSE(shows("pnl_Downloading"));
    EXPECT_FALSE(DAO_Attach::Has_Local_Document_Binary(DAO_Attach::Get_Local_Document_List(racor_uid(), "SR")[0]));
    EXPECT_TRUE(page().with_text(photo).shows("btn_Download"));

    // Tried again, the notice shows its moving progress until the content is in.
    backend.set_fault(Server_Config::ATTACH_DOWNLOAD_BINARY, Fault::hold());
    page().with_text(photo).tap("btn_Download");
    wait_until([this] { return backend.held() == 1; }, "the request");
    EXPECT_TRUE(shows("pnl_Downloading_Progress"));
    EXPECT_FALSE(shows("pnl_Downloading_Error"));
    const double before = tab().img_Downloading.value();
    advance(600ms);
    const double moved = tab().img_Downloading.value();
    // The bar gains 0.3 in 600 ms, that is 0.5 a second. After 1800 ms more, 1400 ms take it from
    // 0.3 to 1.0, and the remaining 400 ms bring it back down by 0.2, to 0.8.
    EXPECT_NEAR(moved - before, 0.3, 1e-6);
    advance(1800ms); // up to full, and back down
    EXPECT_NEAR(tab().img_Downloading.value(), 0.8, 1e-6);
    picture("downloading");
    backend.release();
    wait_until([] { return !tab().pnl_Downloading.visible(); }, "the content");
    EXPECT_TRUE(page().with_text(photo).shows("btn_Open"));
    EXPECT_FALSE(page().with_text(photo).shows("btn_Download"));
    // Two in all: the one that failed and the one that was held.
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_DOWNLOAD_BINARY), SizeIs(2));

    page().with_text(photo).tap("btn_Open");
    EXPECT_EQ(dialog().read("txt_Title"), photo);
    // The job has this one stored attachment, so element 0 is the photo. The content row also
    // records the path of the file written when it was opened.
    const auto content =
        DAO_Attach::Get_Local_Document_Binary(DAO_Attach::Get_Local_Document_List(racor_uid(), "SR")[0]);
    ASSERT_TRUE(content);
    EXPECT_EQ(QFileInfo(content->LocalFile).absolutePath(), docs_folder());
    EXPECT_TRUE(QFileInfo::exists(content->LocalFile));
    picture("photo-open");
    dialog().tap("btn_Close");
    page().with_text(photo).tap("btn_Open");
    // One pop-up after opening twice: the first was closed and the second has not been stacked on
    // a leftover.
    EXPECT_EQ(pop_up_count(), 1);
    dialog().tap("btn_Close");
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_DOWNLOAD_BINARY), SizeIs(2)) << "opened without a download";

    // The journal is emptied so that the requests seen next belong to the deletion alone.
    backend.clear_journal();
    page().with_text(photo).tap("btn_Row_Trash");
    tap("accept_Button");
    // Lets the queued deletion go out. Afterwards the queue, the list and the file in "Docs" must
    // all be free of the photo.
    drain();
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_DELETE), SizeIs(1));
    EXPECT_THAT(queued(), IsEmpty());
    tab().Update_docs();
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(content->LocalFile));
    picture("all-deleted");
}

TEST_F(Attachments_Tab, each_kind_of_file_opens_in_its_viewer_the_system_or_not_at_all) {
    device.set_online(false);
    const QByteArray pdf = Samples::pdf(1);
    // The stored files have content, so none of them needs a download while the device is offline.
    store_attachment("Acta.docx", "8001", 1, "acta");
    store_attachment("informe", "8002", 2, "sin extension");
    store_attachment("Plano.pdf", "8003", 3, pdf);
    store_attachment("Hostil.docx", "../../fuera", 4, "hostil");
    Shared::From_APP_To_Pending_Jobs = true;
    Shared::lst_Request_Attach_Jobs.push_back({content_named("Acta local.docx"), racor_uid()});
    Shared::lst_Request_Attach_Jobs.push_back({content_named("Plano local.pdf", pdf), racor_uid()});
    show_racor();

    // A stored file that no viewer shows is written under "Docs" and handed to the system, then found there again.
    page().with_text("Acta.docx").tap("btn_Open");
    EXPECT_EQ(pop_up_count(), 0);
    ASSERT_THAT(device.launcher().opened, SizeIs(1));
    const QString acta = device.launcher().opened[0];
    // The name on disk is made of the docinfoid, the owner's uid and the extension, not of the
    // name that the user sees, so two files with the same title do not collide.
    EXPECT_EQ(acta, docs_folder() + "/8001_" + racor_uid() + ".docx");
    QFile file(acta);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "acta");
    file.close();
    // The file is changed on disk while the stored content still says "acta". Had the second
    // opening written it again, the change would be lost.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("editada en el dispositivo");
    file.close();
    page().with_text("Acta.docx").tap("btn_Open");
    EXPECT_THAT(device.launcher().opened, ElementsAre(acta, acta));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "editada en el dispositivo") << "the file written the first time is reused";
    file.close();

    // The server's identifiers name no other folder.
    page().with_text("Hostil.docx").tap("btn_Open");
    // The third launch, after the two of "Acta.docx"; the count stays at 3 for the rest of the
    // test.
    ASSERT_THAT(device.launcher().opened, SizeIs(3));
    EXPECT_EQ(QFileInfo(device.launcher().opened[2]).absolutePath(), docs_folder());
    EXPECT_FALSE(QFileInfo::exists(device.folders().in_data("fuera_" + racor_uid() + ".docx")));

    page().with_text("informe").tap("btn_Open");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_THAT(device.launcher().opened, SizeIs(3)) << "a name without extension opens nothing";

    page().with_text("Plano.pdf").tap("btn_Open");
    EXPECT_EQ(dialog().read("txt_Title"), "Plano.pdf");
    dialog().wait_for("page 1");
    // The viewer is given the same bytes that were stored, after their trip through base64.
    EXPECT_EQ(tab().Get_PDF(), pdf);
    dialog().tap("btn_Close");

    // A file held on the device goes to a viewer only, a ".docx" too: it says that it cannot show it.
    page().with_text("Plano local.pdf").tap("btn_Open");
    dialog().wait_for("page 1");
    dialog().tap("btn_Close");
    page().with_text("Acta local.docx").tap("btn_Open");
    EXPECT_EQ(dialog().read("txt_Title"), "Acta local.docx");
    dialog().wait_for("pnl_Unreadable");
    picture("docx-held");
    // This closes the viewer that the ".docx" was opened in too, not just one with a PDF.
    tab().Close_PDFViewer();
    draw();
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_THAT(device.launcher().opened, SizeIs(3));
}

TEST_F(Attachments_Tab, who_attached_a_file_is_named_as_the_device_knows_them) {
    device.set_online(false);
    // Four ways to name an author: with first name and surname, by first name alone, in full for
    // the user's own login, and by the bare login when the device does not know it.
    const struct {
        const char* file;
        const char* createby;
        QString shown; ///< after its date
    } cases[] = {
        {"De Marcos.png", "MIGLESIAS", "Marcos Iglesias"},
        {"De Diego.png", "DSANZ", "Diego"}, // Maximo knows him by first name only
        {"De Lucia.png", "LFERRER", "Lucía Ferrer"},
        {"De nadie conocido.png", "XPEREZ", "XPEREZ"},
    };
    int docinfoid = 8100;
    // store_attachment() gives the same author to each file, so the row is changed and updated
    // afterwards. The counter gives each its own docinfoid, from 8101 on.
    for (const auto& c : cases) {
        DO_Attach_Document attachment = store_attachment(c.file, QString::number(++docinfoid), 1);
        attachment.Createby = c.createby;
        read_db().Update(attachment);
    }
    store_write(Write_Mode::Create, "Nueva.png", racor_uid());
    show_racor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Compares the end of the text, because the date that precedes the name depends on the day
        // of the run.
        EXPECT_TRUE(page().with_text(c.file).read("txt_create").endsWith(" · " + c.shown))
            << page().with_text(c.file).read("txt_create").toStdString();
    }
    // store_write() sets no author, yet the row names one.
    EXPECT_EQ(page().with_text("Nueva.png").read("txt_create"), "Lucía Ferrer") << "her own, still to be sent";
    picture("who-attached");
}

/// Who attached it wraps within the cell, at any width, whatever the breaks that the name allows: after a slash, at a
/// space, or nowhere at all.
TEST_F(Attachments_Tab, the_name_of_who_attached_a_file_wraps_within_its_cell_at_every_width) {
    device.set_online(false);
    // Besides ordinary names there is one of 300 letters without a break, one with several
    // slashes, one with emoji made of joined characters, and one with markup, which must be read
    // back as written and not be rendered.
    const QString names[] = {
        "Marcos Iglesias",
        "../../../fuera",
        "<b>negrita</b> <img src=\"x\"> <font color=\"red\">rojo</font> &amp;",
        QString(300, 'x'),
        "Sellado 🔧⚡ 👷🏽‍♀️",
        "Ana/Belén/Carmen/Dolores/Elena/Fátima/Gloria/Helena/Inés/Julia/Karen/Lola",
    };
    DO_Attach_Document attachment = store_attachment("Esquema.png", "8001", 1);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Renames the author that store_attachment() gives to the file. The surname stays as it
        // was, so the check below asks whether the text contains the name, not whether it equals
        // it.
        DO_Mates mate = read_db().Find<DO_Mates>(attachment.Createby).value();
        mate.firstname = name;
        read_db().Update(mate);
        show_racor();
        draw_at_every_width();
        EXPECT_TRUE(page().read("txt_create").contains(name));
    }
    // The widths tried above leave the window at another size, so it is put back before the
    // picture is taken.
    resize(first_size);
    picture("long-name");
}

TEST_F(Attachments_Tab, a_file_that_no_application_takes_is_said_in_her_words_whatever_the_systems_reason) {
    device.set_online(false);
    store_attachment("Acta.docx", "8001", 1, "acta");
    show_racor();
    // The reason given by the system decides between two messages: an empty one means that no
    // application takes this kind of file, and one with text means that opening failed. The text
    // itself is not shown.
    const std::pair<QString, const char*> cases[] = {
        {QString(), "txt_File_Kind_Not_Opened"},
        {"No such file or directory", "txt_File_Not_Opened"},
        {"execvp: Permission denied", "txt_File_Not_Opened"},
    };
    for (const auto& [reason, said] : cases) {
        SCOPED_TRACE(reason.toStdString());
        // A refusal with an empty text is still a refusal, so the first case must bring up a
        // notice too.
        device.launcher().refusal = reason;
        page().with_text("Acta.docx").tap("btn_Open");
        // The notice may come later than the tap, hence the wait before its text is compared.
        wait_until([this] { return !toast().isEmpty(); }, "the notice");
        EXPECT_EQ(toast(), word(said));
        EXPECT_EQ(pop_up_count(), 0);
    }
}

} // namespace

#include "attachments_tab_test.moc"
