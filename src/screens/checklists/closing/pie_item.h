#pragma once

#include "screens/checklists/closing/pie_chart.h"

#include <QPointer>
#include <QQuickPaintedItem>

/// Draws a `Pie_Chart`. It is painted, as the edges of a Shape are jagged in a window without multisampling.
class Pie_Item : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Pie_Chart* control READ control WRITE set_control NOTIFY control_changed FINAL)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    Pie_Chart* control() const { return control_; }
    void set_control(Pie_Chart* control);

signals:
    void control_changed();

private:
    void paint(QPainter* painter) override;

    QPointer<Pie_Chart> control_;
};
