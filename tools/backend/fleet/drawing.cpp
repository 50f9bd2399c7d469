#include "backend/fleet/drawing.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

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

void write(QPainter& painter, const QRect& area, int flags, const QString& text, int size, const QColor& colour,
           QFont::Weight weight = QFont::Normal) {
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area, flags | Qt::TextWordWrap, text);
}

void draw_turbine(QPainter& painter, QPointF foot, qreal height, qreal turn) {
    painter.save();
    painter.translate(foot);
    painter.scale(height / 100, height / 100);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{-3, 0}, {3, 0}, {1.3, -100}, {-1.3, -100}}));
    painter.translate(0, -100);
    painter.rotate(turn);
    for (int blade = 0; blade < 3; ++blade) {
        painter.drawPolygon(QPolygonF({{-1, 0}, {-1, -55}, {0, -55}, {4, -12}, {1, 0}}));
        painter.rotate(120);
    }
    painter.drawEllipse(QPointF(), 3.5, 3.5);
    painter.restore();
}

void draw_ridge(QPainter& painter, const QRect& area, int variant) {
    painter.save();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const qreal width = area.width();
    const qreal height = area.height();
    painter.fillRect(QRectF(0, 0, width, height), QColor(0x7d, 0xb3, 0xe0));
    painter.setPen(Qt::NoPen);
    draw_turbine(painter, {width * 0.30, height * 0.9}, height * 0.55, variant * 17);
    draw_turbine(painter, {width * 0.62, height * 0.9}, height * 0.42, variant * 17 + 40);
    draw_turbine(painter, {width * 0.84, height * 0.9}, height * 0.32, variant * 17 + 85);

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
    draw_ridge(painter, {48, 192, 500, 260}, page);

    for (int line = 0; line < instructions.size(); ++line) {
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
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins({0, 0, 0, 0});

    QPainter painter(&writer);
    for (int page = 1; page <= sections.size(); ++page) {
        if (page > 1)
            writer.newPage();
        draw_page(painter, title, sections[page - 1], page, int(sections.size()));
    }
    painter.end();
    return buffer.data();
}

QByteArray draw_picture(const QString& caption) {
    QImage image(960, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw_ridge(painter, {0, 0, 960, 640}, int(caption.size()));
    painter.fillRect(0, 640, 960, 80, ink);
    write(painter, {32, 640, 896, 80}, Qt::AlignVCenter, caption, 28, Qt::white);
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "JPEG", 85);
    return buffer.data();
}

QByteArray draw_photo() {
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw_ridge(painter, image.rect(), 3);
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "JPEG", 85);
    return buffer.data();
}

QByteArray draw_qr_code(const QString& text, const QString& caption) {
    constexpr int side = 480;
    constexpr int margin = 80;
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
    write(painter, {margin / 2, side + margin + margin / 4, side + margin, margin * 2 - margin / 2},
          Qt::AlignHCenter | Qt::AlignTop, caption, 28, ink);
    painter.end();

    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}
