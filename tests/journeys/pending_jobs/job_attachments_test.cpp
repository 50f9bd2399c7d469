/*
 * Takes a job's photo through its life on the device: listed, downloaded, opened twice, and
 * deleted, with another file added in between. The fixture opens the editor on the job's
 * attachments and keeps the Ticketuid under which the local document list is read. The test
 * compares the rows on screen, the file in the documents folder and the requests sent, so that a
 * second download or a file left behind is noticed.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "net/endpoints.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"

#include <QFileInfo>

namespace {

using App_Config::Pending_Job_OT;
using testing::IsEmpty;
using testing::SizeIs;

const QString photo = "Racor del intercambiador.jpg";

/// The editor of A-07's oil leak, whose photo Maximo has, opened on its attachments.
struct Job_Attachments : Field_Journey {
    Job_Attachments() {
        reach_home();
        Shared::Config_File_Size_CLD = 10'000'000;
        const DO_Pending leak = DAO_Pending::Get_Pending_By_Ticketid("1007").value();
        ticketuid = leak.Ticketuid;
        Shared::Current_Pending_Enum = Shared::Current_Pending::NORMAL;
        Shared::Current_VDO_Pending = VDO_Pending::from(leak);
        open(Pending_Job_OT);
        wait_for_scene(Pending_Job_OT);
        tap("btn_Doc_Adjuntos");
        wait_for_text(photo);
    }

    // Looks at the first document listed for the job, and is empty both when none is listed and
    // when that one has no stored binary yet. It stands for the photo while the photo is the sole
    // document, so the test reads its path before adding another file.
    std::optional<DO_Attach_Document_Content> content() const {
        const auto listed = DAO_Attach::Get_Local_Document_List(ticketuid, "SR");
        return listed.empty() ? std::nullopt : DAO_Attach::Get_Local_Document_Binary(listed[0]);
    }

    QString ticketuid;
};

TEST_F(Job_Attachments, a_stored_photo_is_downloaded_once_opened_from_the_documents_folder_and_deleted) {
    picture("stored");
    page().with_text(photo).tap("btn_Download");
    wait_until([this] { return content().has_value(); }, "the photo");
    draw();
    EXPECT_FALSE(shows("pnl_Downloading"));
    EXPECT_FALSE(page().with_text(photo).shows("btn_Download"));

    for (int opening = 0; opening < 2; ++opening) {
        page().with_text(photo).tap("btn_Open");
        EXPECT_EQ(dialog().read("txt_Title"), photo);
        if (opening == 0)
            picture("photo");
        dialog().tap("btn_Close");
    }
    // Two openings and a single request: the second one, like the first, is served from the stored
    // file.
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_DOWNLOAD_BINARY), SizeIs(1));
    const QString file = content()->LocalFile;
    EXPECT_EQ(QFileInfo(file).absolutePath(), device.folders().in_data("Docs"));
    EXPECT_TRUE(QFileInfo::exists(file));

    // The job's other files arrive as Maximo takes them.
    tap("Btn_New_Row");
    tap("btn_Find");
    pick_file(*this, "placa.png", Samples::png(Samples::photo({64, 48})));
    tap("btn_Save");
    drain();
    wait_until([this] { return DAO_Attach::Get_Local_Document_List(ticketuid, "SR").size() == 2; }, "the new file");
    draw();
    picture("added");

    // Both files have a row with the same buttons, so the tap is narrowed to the row that shows
    // the photo's name.
    page().with_text(photo).tap("btn_Row_Trash");
    EXPECT_EQ(dialog().read("message"), word("txt_Delete_Data"));
    tap("accept_Button");
    drain();
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_DELETE), SizeIs(1));
    EXPECT_THAT(DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR"), IsEmpty());
    // The path was copied earlier, since the photo's entry can no longer be asked for it once
    // deleted.
    EXPECT_FALSE(QFileInfo::exists(file));
    wait_until([this] { return !page().shows_text(photo); }, "the photo to go");
    EXPECT_TRUE(page().shows_text("placa.png"));
    picture("deleted");
}

} // namespace
