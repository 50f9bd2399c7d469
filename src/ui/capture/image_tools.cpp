#include "ui/capture/image_tools.h"

#include "core/app_config.h"
#include "platform/files.h"
#include "ui/pictures/decoding.h"

#include <QBuffer>
#include <QPainter>
#include <QtMath>

QByteArray encode_jpeg(const QImage& image) {
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(opaque.rect(), image);
    }
    QBuffer file;
    opaque.save(&file, "JPEG", App_Config::qualityPhoto);
    return file.data();
}

QImage load_picture(const QString& path, QSize limit) {
    return decode_picture(read_file(path).value_or(QByteArray()), limit);
}

QImage TextureHandler::scaled(const QImage& src, int width, int height) {
    return src.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TextureHandler::RotarImagen(const QImage& originTexture, int angle) {
    // The angle is meant with the rows counted from the bottom.
    const QImage source = originTexture.convertToFormat(QImage::Format_ARGB32).mirrored();
    QImage turned(source.size(), QImage::Format_ARGB32);
    const double sine = std::sin(qDegreesToRadians(double(angle)));
    const double cosine = std::cos(qDegreesToRadians(double(angle)));
    const QPoint centre(source.width() / 2, source.height() / 2);

    for (int row = 0; row < turned.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(turned.scanLine(row));
        for (int column = 0; column < turned.width(); ++column) {
            const QPoint offset = QPoint(column, row) - centre;
            const QPoint from(int(sine * offset.y() + cosine * offset.x() + centre.x()),
                              int(cosine * offset.y() - sine * offset.x() + centre.y()));
            pixels[column] = source.valid(from) ? source.pixel(from) : qRgba(0, 0, 0, 0);
        }
    }
    return turned.mirrored();
}
