/*
 * Covers signing on the pad, taking photos and snapshots, and scanning QR codes, with the device's
 * camera and pickers steered by the test. The fixture's responses append to photos and codes, so a
 * test can check both what arrived and that nothing more did. Photos come from a camera
 * application if there is one, else from the in-app camera, and from picture files if the device
 * has no camera either.
 */
#include "core/words.h"
#include "platform/files.h"
#include "support/journey/capture.h"
#include "ui/capture/camera/ih_open_camera.h"
#include "ui/capture/camera/ih_photo_camera.h"
#include "ui/capture/camera/ih_scan_qr.h"
#include "ui/capture/camera/ih_snapshot.h"
#include "ui/capture/signature/pizarra.h"

namespace {

using testing::ElementsAre;

class Sign_Scene : public Handler {
    Q_OBJECT

public:
    CONTROL(Pizarra, pad)
    CONTROL(IH_Snapshot, camera)
};

struct Capture : Journey {
    Capture() {
        add_scene<Sign_Scene>("Capture", "journeys/capture/SignScene.qml");
        open("Capture");
    }

    // Keeps the size alone, which is enough to tell which photo arrived and how it was scaled. The
    // response points at the fixture, so it must not outlive the test.
    Snapshot_Response keep_photo() {
        return [this](const QImage& photo) { photos << photo.size(); };
    }

    void start_scan() {
        IH_Scan_QR::Load_Scan_QR([this](const QString& code) { codes << code; });
    }

    void browse_to(const QImage& picture) {
        // Writes over the same a.png at each call, so a second call browses to the same path and
        // finds the new picture.
        ASSERT_TRUE(write_atomically(folder.filePath("a.png"), Samples::png(picture)));
        type("IF_File_Name", folder.filePath("a.png"));
        tap("btn_Load");
    }

    // The snapshot is delivered later, with the drawing of a frame. The callback writes to a local
    // variable, so the frame is drawn here, before the function returns.
    QImage signature() {
        QImage snap;
        find_in_scene<Sign_Scene>()->pad.Take_Draw_Snapshot([&](const QImage& image) { snap = image; });
        EXPECT_TRUE(snap.isNull()) << "handed over inside the call";
        draw();
        return snap;
    }

    QTemporaryDir folder;
    QList<QSize> photos;
    QStringList codes;
};

// Compares exact values, alpha included, so the grey edges of a smoothed stroke count as ink too.
int pixels_other_than(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != colour.rgb();
    }
    return count;
}

TEST_F(Capture, a_signature_is_drawn_erased_and_drawn_again) {
    const Pizarra& pad = find_in_scene<Sign_Scene>()->pad;
    // Measures the pad in a phone's and a tablet's window, then goes back to the phone, in which
    // the rest of the test draws and signs.
    const auto sizes = [this] {
        QList<QSizeF> sizes;
        for (const QSize window : {phone, tablet}) {
            resize(window);
            sizes << item("pad").size();
        }
        resize(phone);
        return sizes;
    };
    const QList<QSizeF> blank = sizes();
    picture("pad-blank");
    sign(*this, "pad");
    EXPECT_TRUE(pad.has_strokes());
    EXPECT_EQ(sizes(), blank) << "a pad keeps its size once signed";
    const QImage first = signature();
    EXPECT_EQ(first.size(), item("pad").size().toSize());
    EXPECT_FALSE(first.hasAlphaChannel());
    EXPECT_GT(pixels_other_than(first, Qt::white), 2000);

    tap("btn_Erase");
    EXPECT_FALSE(pad.has_strokes());
    EXPECT_EQ(pixels_other_than(signature(), Qt::white), 0);

    sign(*this, "pad");
    picture("pad-signed");
    // The same strokes on an erased pad give the same image to the pixel, so erasing left nothing
    // behind.
    EXPECT_EQ(signature(), first);
}

TEST_F(Capture, a_photo_goes_only_to_the_last_request_of_the_open_scene) {
    // Replaced by the next request before a photo is taken, so its response must not run.
    IH_Open_Camera::Open_Camera([](const QImage&) { FAIL(); });
    IH_Open_Camera::Open_Camera(keep_photo());
    take_photo(*this, Samples::photo({1500, 2000}));
    // The longer side is brought down to 1024: 2000 × 0.512 = 1024 and 1500 × 0.512 = 768.
    EXPECT_EQ(photos, QList{QSize(768, 1024)});

    IH_Open_Camera::Open_Camera(keep_photo());
    pick_file(*this, "photo.jpg", "no picture");
    EXPECT_EQ(toast(), "No se puede mostrar la imagen");

    IH_Open_Camera::Open_Camera(keep_photo());
    // Opening the scene anew drops the pending request. The count stays at 1, which also shows
    // that the unreadable file before it delivered nothing.
    open("Capture");
    take_photo(*this);
    EXPECT_EQ(photos.size(), 1);
}

TEST_F(Capture, without_a_camera_application_a_photo_is_taken_retaken_and_accepted) {
    device.pickers()->present = false;
    IH_Open_Camera::Open_Camera(keep_photo());
    // There is nothing to capture until the camera has delivered a frame.
    EXPECT_FALSE(is_enabled("btn_Snapshot"));
    // Upright, unlike the frame shown after the retake, so the landscape size checked at the end
    // can come from the second photo alone.
    show_to_camera(*this, Samples::photo({720, 1280}));
    tap("btn_Snapshot");
    tap("btn_Retake");
    show_to_camera(*this, Samples::photo());
    picture("camera");
    tap("btn_Snapshot");
    picture("camera-confirm");
    tap("btn_Accept_Photo");
    EXPECT_EQ(photos, QList{QSize(1024, 768)});
    EXPECT_FALSE(device.camera()->is_running());
}

TEST_F(Capture, snapshots_are_512_pixels_high) {
    IH_Photo_Camera::Instance_Photo_Camera(keep_photo());
    show_to_camera(*this, Samples::photo({1280, 720}));
    tap("btn_Snapshot");
    tap("btn_Accept_Photo");

    IH_Snapshot& panel = find_in_scene<Sign_Scene>()->camera;
    // Hidden before a picture is taken, so this response must not run and the camera must stop.
    // The panel can then be opened again.
    panel.Open_Snapshot([](const QImage&) { FAIL(); });
    panel.Hide_Snapshot();
    EXPECT_FALSE(device.camera()->is_running());
    panel.Open_Snapshot(keep_photo());
    show_to_camera(*this, Samples::photo({720, 1280}));
    tap("btn_Snapshot");
    // The height becomes 512 and the width follows: 1280 × 512 / 720 is 910 after rounding, and
    // 720 × 512 / 1280 is 288. The panel answers as soon as the picture is taken, without the
    // accepting tap that the camera pop-up needs.
    EXPECT_EQ(photos, (QList{QSize(910, 512), QSize(288, 512)}));
}

TEST_F(Capture, a_qr_code_is_read_once_and_not_after_closing) {
    start_scan();
    show_to_camera(*this, Samples::photo());
    picture("qr");
    scan_qr(*this, "Góndola A-07/0042");
    EXPECT_EQ(pop_up_count(), 0);

    start_scan();
    tap("btn_Close");
    EXPECT_FALSE(device.camera()->is_running());
    // Still the one code: the second scan was closed before anything was shown to it.
    EXPECT_EQ(codes, QStringList{"Góndola A-07/0042"});
}

TEST_F(Capture, a_refused_or_failing_camera_leaves_the_screen_usable) {
    start_scan();
    show_to_camera(*this, Samples::photo());
    // The camera breaks off while the scanner is open. The pop-up stays to explain and can still
    // be closed.
    device.camera()->fail();
    wait_for_text("Cierra las otras aplicaciones");
    tap("btn_Close");

    device.permissions().refused << Camera::permission;
    start_scan();
    wait_for_text("Permite el uso de la cámara");
    picture("qr-refused");
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_TRUE(photos.isEmpty() && codes.isEmpty());
}

TEST_F(Capture, a_refused_permission_still_asks_the_camera_application_and_its_failure_is_told) {
    device.permissions().refused << Camera::permission;
    IH_Open_Camera::Open_Camera(keep_photo());
    // The permission is asked for once, and its refusal does not keep the camera application from
    // being opened.
    EXPECT_THAT(device.permissions().requested, ElementsAre(Camera::permission));
    take_photo(*this, Samples::photo({1500, 2000}));
    EXPECT_EQ(photos, QList{QSize(768, 1024)});

    IH_Open_Camera::Open_Camera(keep_photo());
    device.pickers()->cancel();
    draw();
    EXPECT_EQ(toast(), "") << "giving up is not a failure";

    const std::pair<bool, const char*> failures[] = {{true, "txt_Camera_Refused"}, {false, "txt_Camera_Failed"}};
    // The same failure is told in two ways, depending on the permission. The refused case goes
    // first because the permission is still refused from the start of the test, and the other
    // round clears it.
    for (const auto& [refused, told] : failures) {
        if (!refused)
            device.permissions().refused.clear();
        IH_Open_Camera::Open_Camera(keep_photo());
        device.pickers()->fail();
        draw();
        EXPECT_EQ(toast(), word(told));
    }
    // Neither giving up nor the two failures delivered a photo: the one counted is from the start
    // of the test.
    EXPECT_EQ(photos.size(), 1);
    EXPECT_EQ(pop_up_count(), 0);

    // Our own camera, in place of the application, says so itself.
    device.permissions().refused << Camera::permission;
    device.pickers()->present = false;
    IH_Open_Camera::Open_Camera(keep_photo());
    wait_for_text(word("txt_Camera_Refused"));
    tap("btn_Close");
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Capture, at_a_desk_picture_files_stand_in_for_the_camera) {
    device.pickers()->present = false;
    device.camera()->present = false;
    IH_Open_Camera::Open_Camera(keep_photo());
    browse_to(Samples::photo({640, 480}));
    // Below 1024 on its longer side, so the picture arrives at its own size.
    EXPECT_EQ(photos, QList{QSize(640, 480)});

    start_scan();
    tap("btn_Choose_Picture");
    browse_to(Samples::photo({640, 480}));
    // A picture without a code leaves the scanner open, so another can be chosen straight away.
    EXPECT_THAT(toast().toStdString(), testing::HasSubstr("ningún código"));
    tap("btn_Choose_Picture");
    browse_to(Samples::qr_code("SN-88213"));
    EXPECT_EQ(codes, QStringList{"SN-88213"});
    EXPECT_EQ(pop_up_count(), 0);
}

} // namespace

#include "camera_test.moc"
