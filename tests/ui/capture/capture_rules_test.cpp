/*
 * Checks separate rules of the capture screens: how attachment names and paths are shortened, how
 * an image is turned, how a drawing pad scales and exports its strokes, when a long press is
 * reported, and how colour names are looked up. The tests share no fixture; those that need time
 * or a settled event loop create their own device.
 */
#include "support/device/test_device.h"
#include "ui/capture/attachments/attachment_names.h"
#include "ui/capture/signature/pizarra.h"
#include "ui/controls/ih_longpress.h"
#include "ui/ui_tools.h"

using namespace std::chrono_literals;

// A name of up to twenty characters is kept with its accents and blanks. A longer one loses its
// accents, gets underscores and is cut to twenty, where an inner ending such as ".tar" is kept
// within the limit. The wrench takes two UTF-16 units and only one would fit, so it is dropped
// whole and nineteen characters remain.
TEST(Attachment_Names, follow_the_path) {
    const struct {
        const char *path, *name, *extension, *shown;
    } cases[] = {
        {"/storage/emulated/0/Download/Informe de revisión anual 2023.pdf", "Informe_de_revision_", ".pdf",
         ".../Informe_de_revision_"},
        {"/storage/emulated/0/Download/Acta 2023.pdf", "Acta 2023", ".pdf", ".../emulated/0/Download/Acta 2023.pdf"},
        {"/a/Revisión de góndolas.TXT", "Revisión de góndolas", ".TXT", "/a/Revisión de góndolas.TXT"},
        {"/a/copia de los registros.tar.gz", "copia_de_los_reg.tar", ".gz", "/a/copia de los registros.tar.gz"},
        {"/v1.registros de la subestacion.txt", "v1.registros_de_la_s", ".txt", "/v1.registros de la subestacion.txt"},
        {"/a.b/LEEME", "LEEME", "", "/a.b/LEEME"},
        {"/a/Informe de revisión🔧 anual.pdf", "Informe_de_revision", ".pdf", "/a/Informe de revisión🔧 anual.pdf"},
    };
    for (const auto& [path, name, extension, shown] : cases) {
        EXPECT_EQ(Attachment_Names::document_name(path), name);
        EXPECT_EQ(Attachment_Names::extension_of(path), extension);
        EXPECT_EQ(Attachment_Names::short_path(path), shown);
    }
}

TEST(Image_Tools, a_turn_takes_the_nearest_pixel_and_leaves_the_rest_transparent) {
    QImage square(2, 2, QImage::Format_ARGB32);
    square.fill(Qt::black);
    square.setPixelColor(0, 1, Qt::red);
    square.setPixelColor(1, 0, Qt::green);
    EXPECT_EQ(TextureHandler::RotarImagen(square, 0), square);

    const QImage turned = TextureHandler::RotarImagen(square, -90);
    EXPECT_EQ(turned.pixelColor(0, 0), Qt::red);
    EXPECT_EQ(turned.pixelColor(1, 0), Qt::green);
    // The two pixels joined by OR give zero only when both are zero in alpha and in colour.
    EXPECT_EQ(turned.pixel(0, 1) | turned.pixel(1, 1), 0u);
}

TEST(Drawing_Pad, strokes_follow_the_pad_over_its_background) {
    const Test_Device device;
    Pizarra pad;
    QImage background(4, 2, QImage::Format_RGB32);
    background.fill(Qt::yellow);
    pad.set_Fondo(background);
    pad.set_size({300, 150}, 1);
    // Points are fractions of the pad, so the stroke starts at its middle and runs out past the
    // right edge.
    pad.begin_stroke({0.5, 0.5});
    pad.add_Punto({7, 0.5});
    pad.set_size({600, 300}, 1.5);

    QImage snap;
    pad.Take_Draw_Snapshot([&](const QImage& image) { snap = image; });
    // The strokes are wiped before the snapshot is delivered, yet it must still show them: it
    // holds the pad as it was when asked for.
    pad.borrar_Trazos();
    settle();
    // 600 x 300 at a scale of 1.5 gives 900 x 450. The stroke now starts at x = 450, so 400 shows
    // the background and 890 the stroke.
    ASSERT_EQ(snap.size(), QSize(900, 450));
    EXPECT_EQ(snap.pixelColor(400, 225), Qt::yellow);
    EXPECT_EQ(snap.pixelColor(890, 225), Qt::blue);
    EXPECT_EQ(pad.ratio(), 2);
}

TEST(Long_Press, is_told_once_after_more_than_a_second_and_the_release_always) {
    Test_Device device;
    IH_LongPress button;
    QStringList told;
    button.Mediator_Register([&](const QString& event, const QVariantList&) { told << event; });
    // Exactly 1000 ms is not yet a long press and tells only the release. The two seconds after
    // each release show that no late event follows.
    for (const auto held : {1000ms, 5000ms}) {
        button.pointer_down();
        device.clock().advance(held);
        button.pointer_up();
        device.clock().advance(2s);
    }
    EXPECT_EQ(told, (QStringList{"ONUP", "LONGPRESS", "ONUP"}));
}

TEST(Answer_Colours, an_unknown_name_has_no_fill_and_the_white_dot) {
    EXPECT_EQ(UI_Tools::Color_String_To_Color32("green"), QColor(97, 195, 81));
    EXPECT_EQ(UI_Tools::Color_String_To_Color32("white"), QColor(225, 225, 225));
    // Names are matched with their case, so "Green" is unknown.
    EXPECT_EQ(UI_Tools::Color_String_To_Color32("Green").rgba(), 0u);
    EXPECT_EQ(UI_Tools::Colour_String_To_Sprite("Green").fill, UI_Tools::Colour_String_To_Sprite("white").fill);
}
