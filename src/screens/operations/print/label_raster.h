#pragma once

#include <QByteArray>
#include <QImage>

/// How a picture reaches the printer's head: a row of `dots` black or white dots, eight to a byte with the leftmost
/// in the high bit, sent in blocks of up to 256 rows.
namespace Label_Raster {

inline constexpr int dots = 384;
inline constexpr int block_rows = 256;

/// The picture on white, scaled down to the head's width when it is wider, then placed in the middle of the line
/// or at its left.
QImage fit(const QImage& picture, bool centred);

/// The blocks of a fitted picture. A dot is black where the picture is darker than `brightness` percent.
QByteArray blocks(const QImage& fitted, int brightness);

} // namespace Label_Raster
