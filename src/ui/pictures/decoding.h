#pragma once

#include <QImage>

/// Decodes a picture file, upright by its EXIF data. With a `size` it is only decoded as large as it
/// takes to fit that size (`Qt::KeepAspectRatio`) or to cover it (`Qt::KeepAspectRatioByExpanding`).
/// Null for bytes that are no picture, or whose header claims more than 50 megapixels. It is slow, and safe on any
/// thread.
QImage decode_picture(const QByteArray& bytes, QSize size = {}, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
