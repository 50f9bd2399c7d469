#pragma once

#include <QImage>

#include <functional>

/// Takes a photo or a signature. Wrap it in `owned` unless what it captures lasts as long as the scene.
using Snapshot_Response = std::function<void(const QImage& snap)>;

// All of these are safe on any thread.

/// A JPEG file in the quality in which photos are stored; what was transparent becomes white.
QByteArray encode_jpeg(const QImage& image);

/// The picture in a file, upright, and no larger than `limit` if one is given. Null when the file holds none.
QImage load_picture(const QString& path, QSize limit = {});

namespace TextureHandler {

QImage scaled(const QImage& src, int width, int height);

/// Turns a picture about its centre, anticlockwise. It keeps its size: the corners are cut off, and what is uncovered
/// is transparent.
QImage RotarImagen(const QImage& originTexture, int angle);

} // namespace TextureHandler
