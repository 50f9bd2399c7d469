/*
 * Makes sample photos, QR codes, PNG and PDF files in memory, and acts for the user in a journey:
 * it answers pickers, shows pictures to the camera and signs on a pad. Picker and camera actions
 * first wait until the application has opened what they need, and input is followed by a draw.
 */
#include "support/journey/capture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickWindow>
#include <QTest>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

namespace {

// A blade of 75 gets a mast of 150 and a pen about 5.4 wide; with an angle of 80, the blades stand
// at 80, 200 and 320 degrees.
void draw_turbine(QPainter& painter, QPointF hub, double blade, double angle) {
    painter.setPen(QPen(Qt::white, blade / 14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hub, hub + QPointF(0, 2 * blade));
    for (int third = 0; third < 3; ++third)
        painter.drawLine(QLineF::fromPolar(blade, angle + 120 * third).translated(hub));
}

void answer_picker(Journey& journey, const QString& name, const QByteArray& content) {
    Test_Pickers& pickers = *journey.device.pickers();
    // Test_Pickers throws on an answer while no picker is open, so the wait has to come first.
    journey.wait_until([&] { return pickers.open() != Test_Pickers::Open::none; }, "a picker");
    pickers.choose(name, content);
    journey.draw();
}

} // namespace

QImage Samples::photo(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scene is drawn in units of 400 by 300 whatever the image size; at 640 by 480 each unit
    // covers 1.6 pixels.
    painter.setWindow(0, 0, 400, 300);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setStops({{0, QColor(0x3D7CC9)}, {1, QColor(0xCFE5F7)}});
    painter.fillRect(0, 0, 400, 300, sky);
    draw_turbine(painter, {150, 110}, 75, 80);
    draw_turbine(painter, {300, 170}, 45, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5E8C4A));
    painter.drawEllipse(QPoint(180, 330), 360, 90);
    return image;
}

QImage Samples::qr_code(const QString& text) {
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .encode(text.toStdWString(), 240, 240);
    QImage image = photo({640, 480});
    // Centres the code in the photo: (640 - 240) / 2 = 200 from the left and (480 - 240) / 2 = 120
    // from the top.
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x)
            image.setPixelColor(200 + x, 120 + y, code.get(x, y) ? Qt::black : Qt::white);
    }
    return image;
}

QByteArray Samples::png(const QImage& image) {
    QBuffer file;
    // For PNG, Qt reads a higher quality as less compression: a larger file with the same pixels.
    constexpr int light_compression = 80;
    image.save(&file, "PNG", light_compression);
    return file.data();
}

QByteArray Samples::pdf(int pages) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    // At 72 dots per inch, one unit of the coordinates below is one point.
    writer.setResolution(72);
    QPainter painter(&writer);
    const QImage figure = photo({400, 300});
    for (int page = 1; page <= pages; ++page) {
        // The writer already begins with a page, so a new one is needed only from the second on.
        if (page > 1)
            writer.newPage();
        painter.setFont(QFont("Inter", 24, QFont::Bold));
        painter.drawText(50, 80, QString("Capítulo %1").arg(page));
        painter.setFont(QFont("Inter", 12));
        painter.drawText(QRect(50, 104, 475, 80), Qt::TextWordWrap,
                         "Antes de subir a la góndola, pare la máquina, bloquee el rotor y compruebe el arnés.");
        painter.drawImage(QRect(50, 170, 475, 356), figure);
    }
    // Ending the painter writes out the rest of the document; the buffer is not a complete PDF
    // before that.
    painter.end();
    return file.data();
}

void take_photo(Journey& journey, const QImage& photo) {
    answer_picker(journey, "photo.png", Samples::png(photo));
}

void pick_file(Journey& journey, const QString& name, const QByteArray& content) {
    answer_picker(journey, name, content);
}

void show_to_camera(Journey& journey, const QImage& image) {
    const Test_Camera& camera = *journey.device.camera();
    journey.wait_until([&] { return camera.is_running(); }, "the camera");
    // Kept in a variable so that the pixels stay valid while the camera shows a frame built from a
    // pointer to them.
    const QImage frame = image.convertToFormat(QImage::Format_RGBX8888);
    camera.show({frame.size(), {reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()}});
    journey.draw();
}

void scan_qr(Journey& journey, const QString& text) {
    show_to_camera(journey, Samples::qr_code(text));
    // The camera counts as stopped once the application lets go of its stream, which is taken as
    // the sign that it has read the code.
    journey.wait_until([&] { return !journey.device.camera()->is_running(); }, "the code to be read");
}

void sign(Journey& journey, const QString& pad) {
    const QQuickItem& item = journey.item(pad);
    constexpr int steps = 90;
    const auto point = [&](int step) {
        const double t = double(step) / steps;
        // The stroke stays on the pad: x keeps between 0.09 and 0.91 of the width, and y between
        // 0.22 and 0.78 of the height, with a swing that shrinks from 0.28 to 0.08.
        const double x = 0.15 + 0.7 * t + 0.06 * std::sin(30 * t);
        const double y = 0.5 + (0.28 - 0.2 * t) * std::cos(30 * t);
        return item.mapToScene({x * item.width(), y * item.height()}).toPoint();
    };
    // Milliseconds to wait before the press, so that it does not pair up with a click just before
    // it.
    constexpr int not_a_double_tap = 500;
    QTest::mousePress(&journey.window(), Qt::LeftButton, {}, point(0), not_a_double_tap);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&journey.window(), point(step));
    QTest::mouseRelease(&journey.window(), Qt::LeftButton, {}, point(steps));
    journey.draw();
}
