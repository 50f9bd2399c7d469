/*
 * Checks how a label picture becomes rows for the printer: fit() brings it to 384 dots wide, and
 * blocks() packs it, one bit a dot, into blocks with a header.
 */
#include "screens/operations/print/label_raster.h"

#include <gtest/gtest.h>

namespace {

TEST(Label_Raster, rows_go_in_blocks_of_at_most_256_with_black_below_the_brightness) {
    QImage picture(384, 600, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    const QByteArray dark = Label_Raster::blocks(picture, 80);
    const QByteArray light = Label_Raster::blocks(picture, 40);
    // 384 dots take 48 bytes a row, and 600 rows split into 256, 256 and 88, each block behind 8
    // bytes. The last four bytes hold width and rows, low byte first: 48 is 30 00, 256 is 00 01
    // and 88 is 58 00.
    ASSERT_EQ(dark.size(), 3 * 8 + 600 * 48);
    EXPECT_EQ(dark.left(8), QByteArray("\x1d\x76\x30\x00\x30\x00\x00\x01", 8));
    EXPECT_EQ(dark.mid(8 + 256 * 48, 8), QByteArray("\x1d\x76\x30\x00\x30\x00\x00\x01", 8));
    EXPECT_EQ(dark.mid(16 + 512 * 48, 8), QByteArray("\x1d\x76\x30\x00\x30\x00\x58\x00", 8));
    EXPECT_EQ(uchar(dark[8]), 0xFF);
    EXPECT_EQ(uchar(light[8]), 0x00);

    QImage dot(384, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    dot.setPixel(0, 0, qRgb(0, 0, 0));
    // Dot 9 is the second one of the second byte, hence 0x40 there.
    dot.setPixel(9, 0, qRgb(0, 0, 0));
    const QByteArray row = Label_Raster::blocks(dot, 80).mid(8);
    EXPECT_EQ(uchar(row[0]), 0x80) << "the leftmost dot is the high bit";
    EXPECT_EQ(uchar(row[1]), 0x40);

    QImage wide(768, 10, QImage::Format_RGB32);
    wide.fill(Qt::black);
    EXPECT_EQ(Label_Raster::fit(wide, true).size(), QSize(384, 5));
    QImage narrow(100, 10, QImage::Format_RGB32);
    narrow.fill(Qt::black);
    const QImage centred = Label_Raster::fit(narrow, true);
    // The spare width is halved: (384 - 100) / 2 = 142, so the picture starts at column 142.
    EXPECT_EQ(centred.pixel(141, 5), qRgb(255, 255, 255));
    EXPECT_EQ(centred.pixel(142, 5), qRgb(0, 0, 0));
}

} // namespace
