/*
 * Builds JPEG files in memory, with a false size or with an orientation mark, and checks how the
 * decoder limits, turns and scales them.
 */
#include "ui/pictures/decoding.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// 400 x 200 as stored, with its left half black, and marked to be shown a quarter turn clockwise.
QByteArray photo_taken_upright() {
    QImage stored(400, 200, QImage::Format_RGB32);
    stored.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before it is saved.
    QPainter(&stored).fillRect(0, 0, 200, 200, Qt::black);
    QBuffer file;
    stored.save(&file, "JPEG");
    const QByteArray exif =
        QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000");
    // Offset 2 lies right behind the two-byte start marker, ahead of the other segments.
    return QByteArray(file.data()).insert(2, exif);
}

/// A small white JPEG whose header claims the given size; its data ends long before.
QByteArray jpeg_claiming(int width, int height) {
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(Qt::white);
    QBuffer file;
    small.save(&file, "JPEG");
    QByteArray jpeg = file.data();
    // From the frame marker on, the height stands at bytes 5 and 6 and the width at 7 and 8, high
    // byte first: 8000 is written as 0x1F, 0x40.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    EXPECT_GT(frame, 0);
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width);
    return jpeg;
}

} // namespace

TEST(Decoding, a_picture_that_claims_more_than_fifty_megapixels_is_refused_before_it_is_decoded) {
    // The limit is inclusive: 8000 x 6250 is exactly 50,000,000 pixels and is shown, 8000 x 6251
    // is not. The shown ones also prove that missing picture data does not make the result null.
    const struct {
        int width, height;
        bool shown;
    } cases[] = {{7000, 7000, true}, {8000, 6250, true}, {8000, 6251, false}, {20000, 20000, false}};
    for (const auto& [width, height, shown] : cases)
        EXPECT_EQ(!decode_picture(jpeg_claiming(width, height), {200, 200}).isNull(), shown) << width << "x" << height;
}

TEST(Decoding, a_photo_comes_upright_and_no_larger_than_it_is_shown) {
    const QByteArray photo = photo_taken_upright();
    const QImage whole = decode_picture(photo);
    ASSERT_EQ(whole.size(), QSize(200, 400));
    // The clockwise turn brings the black left half to the top. The bounds leave room for JPEG
    // losses.
    EXPECT_LT(qGray(whole.pixel(100, 50)), 20);
    EXPECT_GT(qGray(whole.pixel(100, 350)), 235);

    // Fitting 200 x 400 into 100 x 60 scales by 60/400, to 30 x 60; expanding scales by 100/200,
    // to 100 x 200. A larger box does not enlarge it.
    EXPECT_EQ(decode_picture(photo, {100, 60}).size(), QSize(30, 60));
    EXPECT_EQ(decode_picture(photo, {100, 60}, Qt::KeepAspectRatioByExpanding).size(), QSize(100, 200));
    EXPECT_EQ(decode_picture(photo, {2000, 2000}).size(), whole.size());
    EXPECT_TRUE(decode_picture("no picture", {100, 60}).isNull());
}
