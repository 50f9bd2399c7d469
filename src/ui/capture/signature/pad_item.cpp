#include "ui/capture/signature/pad_item.h"

#include <QQuickWindow>

Pad_Item::Pad_Item(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Pad_Item::set_control(Pizarra* control) {
    if (control_)
        control_->disconnect(this);
    control_ = control;
    if (control)
        connect(control, &Pizarra::drawing_changed, this, [this] { update(); });
    report_size();
    emit control_changed();
}

void Pad_Item::paint(QPainter* painter) {
    if (control_)
        control_->paint(*painter);
}

void Pad_Item::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    report_size();
}

void Pad_Item::mousePressEvent(QMouseEvent* event) {
    setKeepMouseGrab(true); // or a page that scrolls would take the stroke for a drag
    setKeepTouchGrab(true);
    forceActiveFocus();
    if (control_)
        control_->begin_stroke(on_pad(*event));
}

void Pad_Item::mouseMoveEvent(QMouseEvent* event) {
    if (control_ && contains(event->position()))
        control_->add_Punto(on_pad(*event));
}

void Pad_Item::report_size() {
    if (control_)
        control_->set_size(size(), window() ? window()->effectiveDevicePixelRatio() : 1);
    update();
}

QPointF Pad_Item::on_pad(const QMouseEvent& event) const {
    return {event.position().x() / width(), event.position().y() / height()};
}
