/*
 * Shows a picture in two steps: reload puts up whatever image the control already has, then decode
 * makes one in the background to fit the item's size and show swaps it in. A new size, crop or
 * content starts the decoding again. Painting uploads a texture only after show has run, and
 * otherwise just adjusts the rectangles.
 */
#include "ui/pictures/picture_item.h"

#include "ui/pictures/decoding.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

QRectF centred(const QSizeF& inner, const QSizeF& outer) {
    return {QPointF(outer.width() - inner.width(), outer.height() - inner.height()) / 2, inner};
}

} // namespace

Picture_Item::Picture_Item(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture_Item::crop_changed, &Picture_Item::decode_again);
}

void Picture_Item::set_control(Picture* control) {
    if (control == control_)
        return;
    if (control_)
        control_->disconnect(this);
    control_ = control;
    if (control)
        connect(control, &Picture::content_changed, this, &Picture_Item::reload);
    emit control_changed();
    reload();
}

void Picture_Item::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        decode_again();
}

/// The old picture goes at once, so that a recycled cell never shows its last row's.
void Picture_Item::reload() {
    show(control_ ? control_->image() : QImage());
    decode_again();
}

void Picture_Item::decode_again() {
    update();
    decoding_.stop();
    if (control_ && !control_->bytes().isEmpty())
        decoding_ = decode();
}

Routine Picture_Item::decode() {
    co_await next_frame(); // the layout may not have settled yet
    const QSize pixels = (size() * (window() ? window()->effectiveDevicePixelRatio() : 1)).toSize();
    if (!control_ || pixels.isEmpty())
        co_return;
    // The lambda holds its own copies, so the background work touches neither the item nor the
    // control.
    const QImage image = co_await in_background(
        [bytes = control_->bytes(), pixels, mode = mode()] { return decode_picture(bytes, pixels, mode); });
    show(image);
    // The control may have gone during the wait, so it is tested again.
    if (control_)
        control_->set_broken(image.isNull());
}

void Picture_Item::show(const QImage& image) {
    const bool was_ready = ready();
    shown_ = image;
    texture_is_stale_ = true;
    update();
    if (ready() != was_ready)
        emit ready_changed();
}

QSGNode* Picture_Item::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The scene graph owns whatever node is returned.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(old));
    // Returning null also deletes the old node, which `node` still owns, and its texture with it.
    if (!ready() || size().isEmpty())
        return nullptr;
    if (std::exchange(texture_is_stale_, false) || !node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(shown_));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    const QSizeF whole = shown_.size();
    // For a picture of 400 by 200 in an item of 100 by 100, cropping draws the middle 200 by 200
    // over the whole item; fitting draws it all at 100 by 50, 25 from the top.
    node->setSourceRect(centred(crop_ ? size().scaled(whole, Qt::KeepAspectRatio) : whole, whole));
    node->setRect(centred(crop_ ? size() : whole.scaled(size(), Qt::KeepAspectRatio), size()));
    return node.release();
}
