#include "ui/pictures/decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// Far more than any camera takes; a header that claims more would take seconds to decode, even scaled.
constexpr qint64 largest_picture = 50'000'000;

} // namespace

QImage decode_picture(const QByteArray& bytes, QSize size, Qt::AspectRatioMode mode) {
    QBuffer file;
    file.setData(bytes);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (const QSize claimed = reader.size(); qint64(claimed.width()) * claimed.height() > largest_picture)
        return {};

    // The reader scales the picture as it is stored, and turns it afterwards.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    const QSize wanted = reader.size().scaled(size, mode).expandedTo({1, 1});
    if (!size.isEmpty() && wanted.width() < reader.size().width())
        reader.setScaledSize(wanted);
    return reader.read();
}
