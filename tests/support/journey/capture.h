#pragma once

#include "support/journey/journey.h"

#include <QImage>

/// Contents for the camera, the pickers and the viewers.
namespace Samples {

/// Wind turbines on a hill.
QImage photo(QSize size = {1280, 960});
QImage qr_code(const QString& text);
QByteArray png(const QImage& image);
QByteArray pdf(int pages);

} // namespace Samples

// What a user does once a screen has opened the camera, a picker or the scanner.

void take_photo(Journey& journey, const QImage& photo = Samples::photo());
void pick_file(Journey& journey, const QString& name, const QByteArray& content);
void scan_qr(Journey& journey, const QString& text);

/// Holds a picture in front of the live camera.
void show_to_camera(Journey& journey, const QImage& image);

/// Draws a signature on the pad of that name.
void sign(Journey& journey, const QString& pad);
