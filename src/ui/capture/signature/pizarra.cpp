#include "ui/capture/signature/pizarra.h"

#include "core/owned.h"

#include <QPainter>

namespace {

constexpr Qt::GlobalColor color_trazo = Qt::blue;
constexpr double grosor_trazo = 3;

} // namespace

void Pizarra::borrar_Trazos() {
    strokes_.clear();
    emit drawing_changed();
}

void Pizarra::set_invalid(bool invalid) {
    if (assign(invalid_, invalid))
        emit invalid_changed();
}

void Pizarra::Take_Draw_Snapshot(Snapshot_Response callback, double height_percentage, double width_percentaje) {
    const QSizeF whole = size_ * pixel_ratio_;
    QImage snap(int(std::nearbyint(whole.width() * width_percentaje)),
                int(std::nearbyint(whole.height() * height_percentage)), QImage::Format_RGB32);
    snap.fill(Qt::white);
    QPainter painter(&snap);
    painter.translate(0, snap.height() - whole.height());
    painter.scale(pixel_ratio_, pixel_ratio_);
    paint(painter);
    painter.end();
    post(this, [callback = std::move(callback), snap] { callback(snap); });
}

void Pizarra::set_Fondo(const QImage& sprite, double ratio) {
    Fondo_ = sprite;
    background_ratio_ = ratio > 0 || sprite.isNull() ? ratio : double(sprite.width()) / sprite.height();
    emit drawing_changed();
}

void Pizarra::GirarFondo() {
    if (!Fondo_.isNull())
        set_Fondo(TextureHandler::RotarImagen(TextureHandler::scaled(Fondo_, Fondo_.width(), Fondo_.width()), -90));
}

double Pizarra::ratio() const {
    if (background_ratio_ > 0)
        return background_ratio_;
    return has_strokes() ? strokes_ratio_ : 0;
}

void Pizarra::set_size(QSizeF size, double pixel_ratio) {
    if (size.isEmpty())
        return;
    size_ = size;
    pixel_ratio_ = pixel_ratio;
}

void Pizarra::begin_stroke(QPointF point) {
    if (!has_strokes())
        strokes_ratio_ = size_.width() / size_.height();
    strokes_.emplace_back();
    add_Punto(point);
}

void Pizarra::add_Punto(QPointF point) {
    if (!has_strokes())
        return begin_stroke(point);
    strokes_.last() << QPointF(std::clamp(point.x(), 0.0, 1.0), std::clamp(point.y(), 0.0, 1.0));
    emit drawing_changed();
}

void Pizarra::paint(QPainter& painter) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF({}, size_), Fondo_);
    painter.setPen(QPen(color_trazo, grosor_trazo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QTransform to_pad = QTransform::fromScale(size_.width(), size_.height());
    for (const QPolygonF& stroke : strokes_) {
        painter.drawPoint(to_pad.map(stroke.first())); // a tap leaves a dot
        painter.drawPolyline(to_pad.map(stroke));
    }
}
