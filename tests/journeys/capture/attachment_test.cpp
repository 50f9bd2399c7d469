/*
 * Exercises the attachment dialog from picking a file, photo or gallery picture to the name, bytes
 * and origin it hands over. The fixture opens a scene and a dialog, and the registered callback
 * stores the answer in the fixture and hides the dialog. A test that needs another answer has to
 * call show_dialog again. The device's pickers, permissions and clock are set by the tests, which
 * also use the application's own browser when no system picker is present.
 */
#include "core/deployment.h"
#include "core/shared.h"
#include "db/dao.h"
#include "db/system/system_rows.h"
#include "db/table_entry.h"
#include "net/users/dao_user_auth.h"
#include "platform/files.h"
#include "support/journey/capture.h"
#include "ui/capture/attachments/ih_new_attach.h"

namespace {

using Picker = Test_Pickers::Open;

struct Attachments : Journey {
    Attachments() {
        add_scene("Attachments");
        open("Attachments");
        // A limit of one million bytes lets the small samples through. The test of the stored
        // limit sets it back to 0.
        Shared::Config_File_Size_CLD = 1'000'000;
        show_dialog();
    }

    void show_dialog() {
        const QPointer<IH_New_Attach> dialog = IH_New_Attach::Show_New_Attach();
        dialog->Mediator_Register([this, dialog](const QString& document, const QVariantList& more) {
            name = document;
            // The bytes travel as Base64 text inside the list, so they are decoded before a test
            // compares them with the original.
            content = QByteArray::fromBase64(more[IH_New_Attach::content].toByteArray());
            origin = more[IH_New_Attach::origin].toString();
            dialog->Hide();
        });
    }

    // Stays null until a dialog has answered, which is how the tests tell that nothing was handed
    // over.
    QString name;
    QByteArray content;
    QString origin;
};

TEST_F(Attachments, a_file_is_browsed_for_and_attached_with_its_name_and_bytes) {
    const QTemporaryDir folder;
    const QByteArray report = Samples::pdf(2);
    QDir(folder.path()).mkpath("Informes/2022");
    for (const char* file : {"Informe de revisión anual 2023.PDF", "Acta de entrega.docx", "Notas.txt", "Datos.csv"})
        ASSERT_TRUE(write_atomically(folder.filePath(QString("Informes/") + file), report));
    // With no system picker, btn_Find opens the application's own file browser, which the
    // following steps walk through.
    device.pickers()->present = false;

    picture("empty");
    tap("btn_Find");
    type("IF_File_Name", folder.path());
    tap("btn_Load");
    tap_text("Informes");
    // The browser first leaves out the CSV file and lists it once all files are asked for.
    EXPECT_FALSE(shows_text("Datos.csv"));
    tap("btn_All_Files");
    EXPECT_TRUE(shows_text("Datos.csv"));
    tap_text("Informe de revisión anual 2023.PDF");
    picture("browser");
    tap("btn_Load");
    wait_for("img_File");
    picture("file");
    tap("btn_Save");

    // Spaces become underscores, the accent is dropped and the base is cut to 20 characters:
    // "Informe de revisión anual 2023" gives "Informe_de_revision_". The extension keeps its
    // capitals, and the origin repeats the shortened base without it.
    EXPECT_EQ(name, "Informe_de_revision_.PDF");
    EXPECT_EQ(content, report);
    EXPECT_EQ(origin, ".../Informe_de_revision_");
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Attachments, each_picker_opens_in_the_deployments_folder_and_then_where_its_last_file_came_from) {
    const QTemporaryDir folder;
    const QDir pictures(folder.path());
    ASSERT_TRUE(pictures.mkpath("Tarde") && pictures.mkpath("Informes"));
    ASSERT_TRUE(write_atomically(pictures.filePath("photo.png"), Samples::png(Samples::photo({400, 300}))));
    ASSERT_TRUE(write_atomically(pictures.filePath("Tarde/brida.png"), Samples::png(Samples::photo({400, 300}))));
    ASSERT_TRUE(write_atomically(pictures.filePath("report.pdf"), Samples::pdf(1)));
    ASSERT_TRUE(write_atomically(pictures.filePath("Informes/acta.pdf"), Samples::pdf(1)));
    // Both pickers start here, as neither has a last folder yet.
    deployment().pictures_folder = pictures.path();
    device.pickers()->present = false;

    struct Kind {
        const char* button;
        const char* shown;
        const char* sub_folder;
        const char* picked;
        const char* named;
    };
    for (const Kind& picker : {Kind{"btn_Gallery", "photo.png", "Tarde", "brida.png", "Brida.jpg"},
                               Kind{"btn_Find", "report.pdf", "Informes", "acta.pdf", "Acta.pdf"}}) {
        SCOPED_TRACE(picker.button);
        tap(picker.button);
        // In the second round this also shows that the pickers remember separately: the gallery
        // has already been to Tarde, yet btn_Find still starts at the top folder.
        EXPECT_EQ(read("txt_Folder"), pictures.path());
        EXPECT_TRUE(shows_text(picker.shown));
        picture(QString("picker-") + picker.button);
        tap_text(picker.sub_folder);
        tap_text(picker.picked);
        tap("btn_Load");
        // Types just the part before the dot, "Brida" from "Brida.jpg". The dialog adds the
        // extension itself: a PNG from the gallery comes out as .jpg, while a PDF stays .pdf.
        type("IF_Doc_Name", QString(picker.named).section('.', 0, 0));
        tap("btn_Save");
        EXPECT_EQ(name, picker.named);
        // The callback hid the dialog on saving, so the next round, and the checks after the loop,
        // need a new one.
        show_dialog();
    }
    // Each where its own kind came from.
    tap("btn_Gallery");
    EXPECT_EQ(read("txt_Folder"), pictures.filePath("Tarde"));
    tap("btn_Cancel");
    tap("btn_Find");
    EXPECT_EQ(read("txt_Folder"), pictures.filePath("Informes"));
}

TEST_F(Attachments, a_photo_is_a_jpeg_named_after_the_moment_and_the_user) {
    DO_User_Auth user;
    user.AliasUsuario = "user01";
    // The alias has to be held before the photo is taken, since it ends up in the file's name.
    DAO_User_Auth::Instance().hold_User(user);

    tap("btn_Camera");
    take_photo(*this);
    // Removing the photo empties the dialog, so saving shows an error and hands over nothing.
    tap("btn_Remove");
    tap("btn_Save");
    EXPECT_TRUE(shows("Txt_Error") && name.isNull());

    tap("btn_Camera");
    take_photo(*this);
    picture("photo");
    tap("btn_Save");
    // The name carries local time: the device's UTC clock is converted to the device's own zone
    // before it is formatted.
    const QDateTime now = device.clock().now_utc().toTimeZone(device.clock().zone());
    EXPECT_EQ(name, now.toString("yyyyMMdd_HHmmss") + "_user01.jpg");
    EXPECT_EQ(QImage::fromData(content, "JPEG").size(), QSize(1024, 768));
}

TEST_F(Attachments, a_gallery_picture_needs_the_permission_and_keeps_its_size) {
    device.permissions().refused << "android.permission.READ_MEDIA_IMAGES";
    tap("btn_Gallery");
    EXPECT_EQ(device.pickers()->open(), Picker::none);
    picture("permission");
    tap("btn_Close_Permissions");

    device.permissions().refused.clear();
    tap("btn_Gallery");
    pick_file(*this, "rota.png", "no picture");
    EXPECT_EQ(toast(), "Se ha cancelado la selección de la imagen");

    // JPEG has no transparency, so clear pixels need a background, expected to be white. The size
    // is above the 1024 pixels to which camera photos are reduced, and must come through
    // unchanged.
    QImage transparent(1600, 1200, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    tap("btn_Gallery");
    pick_file(*this, "esquema.png", Samples::png(transparent));
    type("IF_Doc_Name", "Esquema");
    tap("btn_Save");
    EXPECT_EQ(name, "Esquema.jpg");
    EXPECT_EQ(origin, "esquema.png");
    const QImage jpeg = QImage::fromData(content, "JPEG");
    ASSERT_EQ(jpeg.size(), transparent.size());
    EXPECT_EQ(jpeg.pixelColor(0, 0), Qt::white);
}

TEST_F(Attachments, a_file_over_the_stored_limit_is_refused_after_an_offline_start) {
    // Zero stands for a limit not yet loaded in this session, so the one in the database has to be
    // used. The tables are created first because the insert needs them.
    Shared::Config_File_Size_CLD = 0;
    Data_Tools::Create_Tables_If_Not_Exists();
    DO_Config_File_Size limit;
    limit.key = "max_size_file_cld";
    limit.value = 100;
    database(App_Config::DB_KEL).Insert(limit);

    tap("btn_Find");
    // One byte over the stored limit of 100. The file of exactly 100 bytes further down is
    // accepted, so the limit itself is allowed.
    pick_file(*this, "big.txt", QByteArray(101, 'x'));
    wait_for_text("supera el tamaño máximo");
    picture("oversize");
    tap("accept_Button");
    // Accepting the message asks for a file again, which is why the next pick needs no tap on
    // btn_Find.
    EXPECT_EQ(device.pickers()->open(), Picker::files);
    EXPECT_FALSE(shows("img_File"));

    pick_file(*this, "fits.txt", QByteArray(100, 'x'));
    tap("btn_Save");
    EXPECT_EQ(name, "fits.txt");
    EXPECT_EQ(content.size(), 100);
}

TEST_F(Attachments, an_unreadable_file_is_no_content_and_a_late_answer_is_dropped) {
    tap("btn_Find");
    device.pickers()->answer("/nowhere/gone.pdf");
    wait_for_text("No se ha podido leer");

    tap("btn_Find");
    tap("btn_Cancel");
    // The request came from the dialog just cancelled. Its answer arrives while a new dialog is
    // open, which must not take it: saving there finds no file and name stays null.
    show_dialog();
    pick_file(*this, "late.txt", "late");
    tap("btn_Save");
    EXPECT_TRUE(name.isNull());
}

} // namespace
