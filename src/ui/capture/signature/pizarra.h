#pragma once

#include "ui/capture/image_tools.h"
#include "ui/controls/control.h"

#include <QPolygonF>

class QPainter;

/// A pad to sign or draw on, over an optional background; `SignaturePad` shows it.
class Pizarra : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(bool has_strokes READ has_strokes NOTIFY drawing_changed FINAL)
    Q_PROPERTY(double ratio READ ratio NOTIFY drawing_changed FINAL)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalid_changed FINAL)

public:
    using Control::Control;

    bool has_strokes() const { return !strokes_.isEmpty(); }
    Q_INVOKABLE void borrar_Trazos();

    /// Frames the pad in red.
    bool invalid() const { return invalid_; }
    void set_invalid(bool invalid);

    /// Hands over, after the caller has returned, an opaque picture of the pad as it is now. The fractions keep that
    /// much of it, from its lower left corner.
    void Take_Draw_Snapshot(Snapshot_Response callback, double height_percentage = 1, double width_percentaje = 1);

    /// The pad takes the shape of its background, or the width over height that is given.
    void set_Fondo(const QImage& sprite, double ratio = -1);

    /// Gives the background a quarter turn, in a square.
    void GirarFondo();

    /// The width over height that the pad must keep, so that turning the device does not distort a signature.
    /// 0 while it is blank, and may take any shape.
    double ratio() const;

    // For the item that shows it. Points run from 0 to 1 across the pad.
    void set_size(QSizeF size, double pixel_ratio);
    void begin_stroke(QPointF point);
    void add_Punto(QPointF point);
    void paint(QPainter& painter) const;

signals:
    void drawing_changed();
    void invalid_changed();

private:
    QList<QPolygonF> strokes_;
    QImage Fondo_;
    double background_ratio_ = 0;
    double strokes_ratio_ = 0;
    QSizeF size_{600, 300};
    double pixel_ratio_ = 1;
    bool invalid_ = false;
};
