#pragma once

#include <QImage>
#include <QString>

/// A label as the builder leaves it: one page of 595.25 by 1026 points, white, with a black band across its top
/// third and a black square in its lower half.
void write_label(const QString& path);

/// What the printer's head should lay down for a page: drawn at its 384 dots and made black or white.
QImage expected_dots(const QString& pdf_path, int brightness = 80);
