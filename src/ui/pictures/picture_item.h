#pragma once

#include "core/routine.h"
#include "ui/controls/picture.h"

#include <QPointer>
#include <QQuickItem>

/// Draws a `Picture`, decoded off the main thread at the size shown. Templates use `PictureView`.
class Picture_Item : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* control READ control WRITE set_control NOTIFY control_changed FINAL)
    /// Covers the item, cutting the picture's edges, instead of fitting inside it.
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY crop_changed FINAL)
    Q_PROPERTY(bool ready READ ready NOTIFY ready_changed FINAL)

public:
    explicit Picture_Item(QQuickItem* parent = nullptr);

    Picture* control() const { return control_; }
    void set_control(Picture* control);
    bool ready() const { return !shown_.isNull(); }

signals:
    void control_changed();
    void crop_changed();
    void ready_changed();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    Qt::AspectRatioMode mode() const { return crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio; }
    void reload();
    void decode_again();
    Routine decode();
    void show(const QImage& image);

    QPointer<Picture> control_;
    Routine decoding_;
    QImage shown_;
    bool texture_is_stale_ = false;
    bool crop_ = false;
};
