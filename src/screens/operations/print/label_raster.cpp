/*
 * Turns a picture into the bytes the printer takes: fit brings it to exactly `dots` wide on white,
 * and blocks thresholds it into packed bits.
 */
#include "screens/operations/print/label_raster.h"

#include <QPainter>

QImage Label_Raster::fit(const QImage& picture, bool centred) {
    const QImage scaled = picture.width() > dots ? picture.scaledToWidth(dots, Qt::SmoothTransformation) : picture;
    QImage line(dots, std::max(scaled.height(), 1), QImage::Format_RGB32);
    line.fill(Qt::white);
    // A picture 200 wide is centred at (384 - 200) / 2 = 92; a narrower one is not enlarged.
    QPainter(&line).drawImage(centred ? (dots - scaled.width()) / 2 : 0, 0, scaled);
    return line;
}

QByteArray Label_Raster::blocks(const QImage& picture, int brightness) {
    const QImage fitted = picture.width() == dots ? picture.convertToFormat(QImage::Format_RGB32) : fit(picture, true);
    constexpr int row_bytes = dots / 8;
    // Scaled by 100 to stay in integers: brightness 80 gives 20400, so grey 203 prints and 204
    // stays white.
    const int threshold = std::clamp(brightness, 0, 100) * 255;
    QByteArray out;
    // A height of 600 gives blocks of 256, 256 and 88 rows.
    for (int top = 0; top < fitted.height(); top += block_rows) {
        const int rows = std::min(block_rows, fitted.height() - top);
        // The length is explicit because the last byte is zero; width in bytes and row count
        // follow, low byte first.
        out += QByteArray::fromRawData("\x1d\x76\x30\x00", 4);
        out += char(row_bytes & 0xFF);
        out += char(row_bytes >> 8);
        out += char(rows & 0xFF);
        out += char(rows >> 8);
        for (int y = top; y < top + rows; ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(fitted.constScanLine(y));
            for (int byte = 0; byte < row_bytes; ++byte) {
                unsigned char bits = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (qGray(pixels[byte * 8 + bit]) * 100 < threshold)
                        bits |= 0x80 >> bit;
                out += char(bits);
            }
        }
    }
    return out;
}
