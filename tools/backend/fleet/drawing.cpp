/*
 * Paints the demo's documents, pictures and labels with QPainter and returns them as encoded
 * bytes. The public functions each set up a page or image, paint it from back to front, end the
 * painter and only then read or encode the result. They share a text helper and a scene of
 * turbines on a ridge, whose rotor angles come from a number that the caller passes. Nothing here
 * is random, so equal arguments paint the same scene.
 */
#include "backend/fleet/drawing.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

namespace {

const QColor brand_red(0xd0, 0x00, 0x00);
const QColor ink(0x23, 0x2a, 0x34);

const QStringList instructions{
    "Antes de empezar, ponga el aerogenerador en modo mantenimiento, bloquee el rotor y avise al centro de control.",
    "Compruebe que el viento medio no supera los 12 m/s y que no hay aviso de tormenta en el parque.",
    "Inspeccione el conjunto en busca de fugas, corrosión, holguras o marcas de par desplazadas.",
    "Anote las medidas en el checklist y fotografíe cualquier defecto antes de corregirlo.",
    "Al terminar, retire herramientas y bloqueos, y vigile el arranque durante diez minutos.",
};

// Leaves its font and pen set on the painter, so a caller that draws outlines afterwards has to
// set its own pen. The size is in the device's units: pixels in an image, points in the PDF, which
// is set to 72 dots per inch. Text wraps at the width of the area but is not cut off at its
// height.
void write(QPainter& painter, const QRect& area, int flags, const QString& text, int size, const QColor& colour,
           QFont::Weight weight = QFont::Normal) {
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area, flags | Qt::TextWordWrap, text);
}

// Works in units of a hundredth of the tower's height, with the foot at the origin and up as
// negative y. For a height of 352 the scale is 3.52, so a blade of 55 units comes out about 194
// long. Outlines use the caller's pen.
void draw_turbine(QPainter& painter, QPointF foot, qreal height, qreal turn) {
    painter.save();
    painter.translate(foot);
    painter.scale(height / 100, height / 100);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{-3, 0}, {3, 0}, {1.3, -100}, {-1.3, -100}}));
    // Moves the origin to the hub, so that the rotations below turn the blades about it and not
    // about the foot.
    painter.translate(0, -100);
    painter.rotate(turn);
    for (int blade = 0; blade < 3; ++blade) {
        painter.drawPolygon(QPolygonF({{-1, 0}, {-1, -55}, {0, -55}, {4, -12}, {1, 0}}));
        painter.rotate(120);
    }
    painter.drawEllipse(QPointF(), 3.5, 3.5);
    painter.restore();
}

// Fits the scene to the area by fractions of its size. The variant changes nothing but the rotors:
// 3 turns them by 51, 91 and 136 degrees.
void draw_ridge(QPainter& painter, const QRect& area, int variant) {
    painter.save();
    // Keeps blades and hill from painting over whatever surrounds the area on a page.
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const qreal width = area.width();
    const qreal height = area.height();
    painter.fillRect(QRectF(0, 0, width, height), QColor(0x7d, 0xb3, 0xe0));
    painter.setPen(Qt::NoPen);
    draw_turbine(painter, {width * 0.30, height * 0.9}, height * 0.55, variant * 17);
    draw_turbine(painter, {width * 0.62, height * 0.9}, height * 0.42, variant * 17 + 40);
    draw_turbine(painter, {width * 0.84, height * 0.9}, height * 0.32, variant * 17 + 85);

    // Painted after the turbines to hide their feet: the feet stand at 0.9 of the height, and the
    // hill's edge stays between 0.68 and 0.9, the range of its control points.
    QPainterPath hill({0, height * 0.85});
    hill.cubicTo({width * 0.3, height * 0.68}, {width * 0.6, height * 0.9}, {width, height * 0.78});
    hill.lineTo(width, height);
    hill.lineTo(0, height);
    painter.fillPath(hill, QColor(0x6b, 0x8f, 0x4e));
    painter.restore();
}

// In points, on a page of 595 by 842.
void draw_page(QPainter& painter, const QString& title, const QString& section, int page, int pages) {
    painter.fillRect(0, 0, 595, 64, brand_red);
    write(painter, {48, 0, 500, 64}, Qt::AlignVCenter, "Torvale Renovables", 18, Qt::white, QFont::Bold);
    write(painter, {48, 88, 500, 60}, Qt::AlignTop, title, 22, ink, QFont::Bold);
    write(painter, {48, 156, 500, 24}, Qt::AlignTop, QString("%1. %2").arg(page).arg(section), 16, brand_red,
          QFont::Bold);
    // The page number serves as the variant, so the rotors stand differently from one page to the
    // next.
    draw_ridge(painter, {48, 192, 500, 260}, page);

    for (int line = 0; line < instructions.size(); ++line) {
        // Five instructions at steps of 52 start at 480 and end at 688 + 48 = 736, clear of the
        // footer at 790. A sixth would end at 788; a seventh would run into the footer.
        const int top = 480 + line * 52;
        write(painter, {48, top, 36, 48}, Qt::AlignTop, QString("%1.%2").arg(page).arg(line + 1), 13, ink, QFont::Bold);
        write(painter, {84, top, 464, 48}, Qt::AlignTop, instructions[line], 13, ink);
    }
    write(painter, {48, 790, 500, 20}, Qt::AlignRight, QString("Página %1 de %2").arg(page).arg(pages), 10, ink);
}

} // namespace

QByteArray draw_pdf(const QString& title, const QStringList& sections) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    // One unit becomes one point, which the fixed coordinates of draw_page rely on. With the
    // margins at zero, the origin is the corner of the paper, so the red band reaches its edges.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins({0, 0, 0, 0});

    QPainter painter(&writer);
    for (int page = 1; page <= sections.size(); ++page) {
        // The writer starts with a page already open; asking for one before the first section
        // would leave a blank sheet in front.
        if (page > 1)
            writer.newPage();
        draw_page(painter, title, sections[page - 1], page, int(sections.size()));
    }
    // Ending the painter writes the closing parts of the PDF into the buffer, so the data is
    // complete only after this.
    painter.end();
    return buffer.data();
}

QByteArray draw_picture(const QString& caption) {
    QImage image(960, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The length of the caption picks the rotor angles: 10 characters give 170, 210 and 255
    // degrees. The scene's 640 rows and the caption's 80 cover the whole image, whose pixels start
    // out undefined.
    draw_ridge(painter, {0, 0, 960, 640}, int(caption.size()));
    painter.fillRect(0, 640, 960, 80, ink);
    write(painter, {32, 640, 896, 80}, Qt::AlignVCenter, caption, 28, Qt::white);
    painter.end();

    QBuffer buffer;
    // The image writer opens the buffer by itself, so it needs no open() as in draw_pdf.
    image.save(&buffer, "JPEG", 85);
    return buffer.data();
}

QByteArray draw_photo() {
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fixed variant and no caption, so each call gives the same photo.
    draw_ridge(painter, image.rect(), 3);
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "JPEG", 85);
    return buffer.data();
}

QByteArray draw_equipment_photo() {
    // Taken from above, close enough that each item fills a good part of the picture.
    QImage image(1600, 1200, QImage::Format_RGB32);
    // Later shapes cover earlier ones: the bench comes first, then the harness, the helmet and the
    // gloves.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bench(0, 0, 0, 1200);
    bench.setColorAt(0, QColor(0x8a, 0x86, 0x80));
    bench.setColorAt(1, QColor(0x6e, 0x6a, 0x64));
    painter.fillRect(image.rect(), bench);
    painter.setPen(QPen(QColor(0x5c, 0x58, 0x52), 6));
    // Five seams, from 150 to 1190, each falling by 40 across the picture.
    for (int seam = 150; seam < 1200; seam += 260)
        painter.drawLine(0, seam, 1600, seam + 40);

    // The harness: black webbing in loops, with its steel buckles.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x26, 0x26, 0x2a), 46, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QPointF(1120, 330), 230, 170);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this one starts
    // at 200 degrees and sweeps 260.
    painter.drawArc(QRectF(860, 420, 420, 300), 200 * 16, 260 * 16);
    painter.drawLine(QPointF(980, 700), QPointF(900, 1100));
    painter.drawLine(QPointF(1210, 700), QPointF(1290, 1100));
    painter.setPen(QPen(QColor(0xb8, 0xbc, 0xc2), 12));
    // The offset is half of the 76 by 52 size, which centres each buckle on its point.
    for (const QPointF buckle : {QPointF(1120, 160), QPointF(950, 860), QPointF(1255, 860)})
        painter.drawRoundedRect(QRectF(buckle - QPointF(38, 26), QSizeF(76, 52)), 10, 10);

    // The helmet: a red shell over its brim, seen from the side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0x14, 0x12));
    // The upper half of a circle, whose flat edge at 230 + 420 = 650 disappears behind the brim,
    // which spans 620 to 690.
    painter.drawChord(QRectF(180, 230, 840, 840), 0, 180 * 16);
    painter.drawRoundedRect(QRectF(110, 620, 980, 70), 30, 30);
    painter.setBrush(QColor(0xb0, 0x0c, 0x0a));
    painter.drawRect(QRectF(585, 240, 30, 380)); // the ridge along the crown
    painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
    painter.drawRoundedRect(QRectF(470, 700, 260, 40), 16, 16); // the chin strap's clip

    // The gloves, upright, one behind the other.
    const auto glove = [&](QPointF at, const QColor& colour, const QColor& cuff) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(at, QSizeF(420, 440)), 80, 80); // the palm
        // Fingers 90 wide at steps of 102 leave gaps of 12. The outer two start 140 above the palm
        // and the inner two 180, so the middle ones are longer.
        for (int finger = 0; finger < 4; ++finger)
            painter.drawRoundedRect(
                QRectF(at + QPointF(12 + finger * 102, -200 + std::abs(finger - 1.5) * 40), QSizeF(90, 300)), 45, 45);
        // The thumb turns about its joint near the palm's left edge. Restoring the painter
        // afterwards lets the cuff and the seams use the picture's coordinates again.
        painter.save();
        painter.translate(at + QPointF(30, 260));
        painter.rotate(-40);
        painter.drawRoundedRect(QRectF(-50, -230, 100, 260), 50, 50); // the thumb
        painter.restore();
        painter.setBrush(cuff);
        painter.drawRect(QRectF(at + QPointF(20, 420), QSizeF(380, 200)));
        painter.setPen(QPen(cuff, 8, Qt::SolidLine, Qt::RoundCap));
        // Continues the gaps between the fingers down the palm: the first line lies at 108,
        // halfway between 102, where one finger ends, and 114, where the next begins.
        for (int seam = 1; seam < 4; ++seam)
            painter.drawLine(at + QPointF(12 + seam * 102 - 6, 40), at + QPointF(12 + seam * 102 - 6, 140));
    };
    // The darker glove goes first, so that the brighter one overlaps it. Its palm would reach 1330
    // + 420 = 1750, so the picture's right edge cuts it off.
    glove({1330, 470}, QColor(0x0e, 0x22, 0xc0), QColor(0x0a, 0x18, 0x90));
    glove({1190, 560}, QColor(0x12, 0x2a, 0xe8), QColor(0x0c, 0x1e, 0xb4));
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "JPEG", 85);
    return buffer.data();
}

QByteArray draw_qr_code(const QString& text, const QString& caption) {
    constexpr int side = 480;
    constexpr int margin = 80;
    // No margin from the encoder, because the image adds its own: 80 white pixels at the top and
    // sides, and 160 below for the caption. A reader needs such a blank border to find the code.
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .setMargin(0)
                                      .encode(text.toStdWString(), side, side);
    QImage image(side + 2 * margin, side + 3 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            if (code.get(x, y))
                image.setPixelColor(margin + x, margin + y, Qt::black);
        }
    }
    QPainter painter(&image);
    // With these sizes the caption's area starts at 40, 580 and measures 560 by 120, which ends it
    // 20 above the bottom of the 640 by 720 image.
    write(painter, {margin / 2, side + margin + margin / 4, side + margin, margin * 2 - margin / 2},
          Qt::AlignHCenter | Qt::AlignTop, caption, 28, ink);
    painter.end();

    QBuffer buffer;
    // PNG loses nothing, so the edges of the modules stay sharp.
    image.save(&buffer, "PNG");
    return buffer.data();
}
