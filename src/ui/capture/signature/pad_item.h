#pragma once

#include "ui/capture/signature/pizarra.h"

#include <QPointer>
#include <QQuickPaintedItem>

/// Draws a `Pizarra`, and tells it where the finger goes. Templates use `SignaturePad`.
class Pad_Item : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Pizarra* control READ control WRITE set_control NOTIFY control_changed FINAL)

public:
    explicit Pad_Item(QQuickItem* parent = nullptr);

    Pizarra* control() const { return control_; }
    void set_control(Pizarra* control);

signals:
    void control_changed();

private:
    void paint(QPainter* painter) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void report_size();
    QPointF on_pad(const QMouseEvent& event) const;

    QPointer<Pizarra> control_;
};
