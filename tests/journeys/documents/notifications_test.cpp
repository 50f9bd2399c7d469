/*
 * Follows the communications sent to a user from their announcement through list, detail and PDF
 * to the status that the server ends up with. Some tests download from the test backend and read
 * its row back; the filter and cell tests go offline and put their own rows into the table. The
 * status moves with what the user does: 1 once announced, 2 when ticked as seen, 3 when the PDF
 * has been opened.
 */
#include "db/dao.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "net/server_config.h"
#include "support/journey/capture.h"
#include "support/journey/field_journey.h"
#include "sync/binaries/dao_binary.h"
#include "sync/download/sync_manager.h"
#include "ui/viewers/pdf_trial.h"

#include <QTemporaryDir>

namespace {

using Notification_Status::document_opened;
using Notification_Status::notified;
using Notification_Status::received;
using testing::ElementsAre;
using testing::IsEmpty;

// The two that the demo fleet sends to every user. The older one has a PDF.
const QString alert = "Alerta de seguridad";
const QString road = "El acceso norte";

struct Communications : Field_Journey {
    // The identifier contains the user's alias, so number 2 gives "COM-", the alias and "-2".
    static std::string uid(int number) {
        return QString("COM-%1-%2").arg(Users::lucia.alias).arg(number).toStdString();
    }
    static QStringList stored_pdfs() {
        return DAO_Binary::Select_Binary_Uids_By_DataBase(App_Config::DB_Notification_Binary);
    }
    int status_on_server(int number) {
        // The report to the server goes out in the background, and without this the row could
        // still show the status before it.
        drain();
        return backend.row("communications", "communication_uid", uid(number))["status"];
    }

    void download_again() {
        // Has to come first, or has_completed() could still answer for the earlier download and
        // end the wait at once.
        Sync_Manager::Reset_Module_Master_Data();
        Sync_Manager::Sync_Master_NTF(false);
        wait_until([] { return Sync_Manager::has_completed(BV_Module::NTF); });
        draw();
    }

    /// Opens the scene on these alone.
    void list(const std::vector<DO_KEL_notification>& communications) {
        stop_after_login();
        sign_in();
        // Offline after signing in, so that no download adds to these rows. They are inserted
        // before the scene opens, as it lists what it finds.
        device.set_online(false);
        DAO::Insert_Or_Replace_All(communications, App_Config::DB_KEL);
        open(App_Config::Notificaciones);
        resize(tablet);
    }
    static DO_KEL_notification saying(const QString& text, Notification_Status status, const QString& date = {}) {
        DO_KEL_notification row;
        // The text is also the identifier, so two rows of one list need different texts, or the
        // later replaces the earlier.
        row.Communication_uid = row.Description = text;
        row.Enabled = 1;
        row.Status = status;
        row.Date = Date_Time::parse(date, "yyyy-MM-dd HH:mm");
        // Asked after the status is set, since the answer depends on it.
        if (row.is_read())
            row.Date_read = Date_Time::now_utc();
        return row;
    }
    QStringList listed() { return read_all("txt_Celda_Descripcion"); }

    void filter_by(const QString& choice, const QString& option) {
        tap("btn_Filter_Advanced");
        tap(choice);
        tap_text(option);
        tap("btn_Accept_Filters");
    }
};

TEST_F(Communications, are_announced_read_opened_and_withdrawn) {
    sign_in();
    choose_all_sites();
    await_download();
    tap("btn_Close"); // the download's panel is not interrupted
    EXPECT_EQ(pop_up_count(), 1);
    EXPECT_EQ(read("txt_Message"), "Tienes 2 notificaciones nuevas.");
    picture("new-communications");

    tap("btn_Aceptar");
    wait_for_scene(App_Config::Notificaciones);
    drain();
    // One report for each of the two communications announced.
    EXPECT_EQ(backend.count(Server_Config::Send_Notify), 2);
    EXPECT_EQ(read("txt_Total"), "Total: 2");
    EXPECT_TRUE(listed().value(0).startsWith(road));
    EXPECT_FALSE(with_text(road).shows("btn_PDF"));

    tap_text(road);
    EXPECT_TRUE(read("Mensaje").endsWith("una grúa."));
    picture("detail");
    tap("btn_Dismiss");
    // The tick cannot be taken back, as the switch is disabled afterwards, and the row keeps its
    // place although it is now read.
    with_text(road).tap("tgl_Visto");
    EXPECT_FALSE(with_text(road).is_enabled("tgl_Visto"));
    EXPECT_TRUE(listed().value(0).startsWith(road));
    EXPECT_EQ(status_on_server(2), 2);
    picture("list");

    // Not downloaded yet: the dialog names the file, and the status stays at 1, since a refused
    // PDF is not an opened one.
    with_text(alert).tap("btn_PDF");
    EXPECT_TRUE(read("message").endsWith("líneas de vida.pdf"));
    picture("pdf-refused");
    tap("accept_Button");
    EXPECT_EQ(status_on_server(1), 1);

    tap("img_Cloud_Warning");
    tap("btn_Notificaciones");
    tap("btn_Descargar");
    tap("btn_Descargar_Seleccion");
    wait_until([&] { return read("txt_Complete") == "1/1"; });
    tap("btn_Close");
    with_text(alert).tap("btn_PDF");
    EXPECT_EQ(read("txt_Title"), "Alerta de seguridad sobre líneas de vida.pdf");
    wait_for("page 1");
    picture("pdf");
    tap("btn_Close");
    EXPECT_EQ(status_on_server(1), 3);

    // A withdrawal reaches the device with the next download, which takes away both the row and
    // its stored PDF.
    backend.disable("communications", uid(1));
    download_again();
    EXPECT_EQ(pop_up_count(), 0); // nothing in that download was new
    EXPECT_EQ(read("txt_Total"), "Total: 1");
    EXPECT_FALSE(shows_text(alert));
    EXPECT_THAT(stored_pdfs(), IsEmpty());
}

TEST_F(Communications, one_that_arrives_joins_the_end_of_the_list_and_is_announced) {
    reach_home();
    tap("btn_Notification");
    // A copy of an existing row, so that the columns not changed here already fit this user.
    auto arrival = backend.row("communications", "communication_uid", uid(2));
    arrival["communication_uid"] = "new";
    arrival["description"] = "Parada programada";
    backend.put("communications", arrival);
    download_again();
    // Index 2 is the third place, behind the two already listed. page() reads the list beneath the
    // dialog that announces the arrival.
    EXPECT_EQ(page().read_all("txt_Celda_Descripcion").value(2), "Parada programada");

    // The list is already open, so accepting must not stack it a second time: a single Back has to
    // reach home.
    tap("btn_Aceptar");
    tap("btn_Back");
    wait_for_scene(App_Config::BV_Home);
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Communications, the_list_of_checklists_counts_the_unread_ones) {
    reach_home();
    tap("btn_CheckList");
    for (const QString& text : {road, alert}) {
        // The count goes from 2 to 1 as each round ticks one, and after the last the button itself
        // is gone.
        EXPECT_EQ(read("txt_Num_Not"), text == road ? "2" : "1");
        picture("unread");
        tap("btn_Unread");
        with_text(text).tap("tgl_Visto");
        tap("btn_Back");
        wait_for_scene(App_Config::CLD_Menu);
    }
    EXPECT_FALSE(shows("btn_Unread"));
}

TEST_F(Communications, a_pdf_that_cannot_be_shown_is_not_reported_as_opened) {
    reach_home();
    const auto document = DAO_KEL_Notification::Get_Notification_Document_By_uid(QString::fromStdString(uid(1)));
    // Marked as downloaded while no content is stored. The mark alone is not enough, and the user
    // is told to download first.
    DAO_KEL_Notification::Set_Notification_Downloaded(DO_repository::Repository_Status::DOWNLOADED,
                                                      document->Document_uid);
    tap("btn_Notification");
    with_text(alert).tap("btn_PDF");
    wait_for_text("descarga antes");
    tap("accept_Button");

    DO_Binary damaged;
    damaged.Binary_uid = document->Document_uid;
    damaged.Binary = "QUJD";
    DAO_Binary::Insert_Binary(damaged, App_Config::DB_Notification_Binary);
    with_text(alert).tap("btn_PDF");
    wait_for_text("No se puede leer");
    tap("accept_Button");

    // A sound-looking document that the library would never finish reading, as a stand-in reader never does.
    const QTemporaryDir folder;
    QFile never(folder.filePath("reader"));
    ASSERT_TRUE(never.open(QIODevice::WriteOnly));
    // With exec the sleep takes the place of the shell, so that ending the process at the deadline
    // leaves no sleep behind.
    never.write("#!/bin/sh\nexec sleep 600\n");
    // Closed before it is run, because a file still open for writing cannot be executed on Linux.
    never.close();
    never.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // pdf_reader() hands out a shared setting by reference. It is kept here and put back below, or
    // later tests would read with the sleeping program.
    const Pdf_Reader before = pdf_reader();
    pdf_reader() = {.program = never.fileName().toStdString(), .deadline = std::chrono::seconds(1)};
    // A proper PDF this time, so the failure comes from the deadline of one second and not from
    // the content.
    damaged.Binary = Samples::pdf(1).toBase64();
    DAO_Binary::Insert_Binary(damaged, App_Config::DB_Notification_Binary);
    with_text(alert).tap("btn_PDF");
    wait_for_text("No se puede leer");
    tap("accept_Button");
    pdf_reader() = before;

    // After three failed attempts the communication can still be ticked, and the server has heard
    // of no progress.
    EXPECT_TRUE(with_text(alert).is_enabled("tgl_Visto"));
    EXPECT_EQ(status_on_server(1), 0);
}

TEST_F(Communications, the_filter_goes_by_what_the_cells_show_and_holds_after_a_tick) {
    list({saying("opened", document_opened, "2024-03-01 10:00"),
          saying("read", Notification_Status::read, "2024-03-02 10:00"),
          saying("notified", notified, "2024-03-03 10:00"), saying("received", received, "2024-03-04 10:00")});
    // The newest comes first, the reverse of the order of insertion.
    EXPECT_THAT(listed(), ElementsAre("received", "notified", "read", "opened"));

    filter_by("btn_Viewed", "Sí");
    EXPECT_THAT(listed(), ElementsAre("read", "opened"));
    filter_by("btn_Viewed", "No");
    EXPECT_THAT(listed(), ElementsAre("received", "notified"));
    // Ticked under the filter for unread ones, the row leaves the list at once and the total drops
    // from 2 to 1.
    with_text("received").tap("tgl_Visto");
    EXPECT_THAT(listed(), ElementsAre("notified"));
    EXPECT_EQ(read("txt_Total"), "Total: 1");

    tap("btn_Filter_Advanced");
    // This is the date of "read", but the filter for unread ones still holds. Both conditions must
    // be met, so nothing is left.
    enter("IF_Date", "02/03/2024");
    picture("filter");
    tap("btn_Accept_Filters");
    EXPECT_THAT(listed(), IsEmpty());
    picture("no-match");

    tap("btn_Delete_Filter");
    EXPECT_EQ(read("txt_Total"), "Total: 4");
    tap("btn_Filter_Advanced");
    enter("IF_Date", "02/03/2024");
    // Upper case finds "read" all the same; with the other filter deleted, date and text agree on
    // that one row.
    enter("IF_Description", "REA");
    tap("btn_Accept_Filters");
    EXPECT_THAT(listed(), ElementsAre("read"));
}

TEST_F(Communications, a_long_text_is_cut_a_tag_is_text_and_a_bare_one_still_shows) {
    // Three characters of tag and 97 more make exactly 100, the longest text shown whole. With the
    // "y" it has 101 and is cut to the first 100 and "(...)".
    const QString hundred = "<b>" + QString(97, 'x');
    DO_KEL_notification bare = saying("z", notified);
    // Cleared afterwards, because saying() gives text and identifier the same value and the
    // identifier "z" has to stay.
    bare.Description = {};
    list({saying(hundred, notified), saying(hundred + "y", notified), bare});
    EXPECT_THAT(listed(), ElementsAre(hundred, hundred + "(...)", ""));

    // There is no text to find this cell by, so it is reached through its identifier. No date was
    // given either, and the detail shows an empty one.
    inside("cell z").tap("txt_Celda_Descripcion");
    EXPECT_EQ(read("Fecha"), "");
}

} // namespace
