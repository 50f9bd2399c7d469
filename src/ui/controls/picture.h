#pragma once

#include "ui/controls/control.h"

#include <QByteArray>
#include <QImage>

/// A photo, a drawing or an icon (`set_symbol`). It keeps a file's bytes undecoded: the item that
/// shows it decodes them off the main thread, at the size shown.
class Picture : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(bool empty READ empty NOTIFY content_changed FINAL)
    Q_PROPERTY(bool broken READ broken NOTIFY broken_changed FINAL)

public:
    using Control::Control;

    /// The content of a picture file.
    void set_bytes(const QByteArray& bytes) { set_content(bytes, {}); }
    void set_image(const QImage& image) { set_content({}, image); }
    void clear() { set_content({}, {}); }

    const QByteArray& bytes() const { return bytes_; }
    const QImage& image() const { return image_; }
    bool empty() const { return bytes_.isEmpty() && image_.isNull(); }

    /// Whether the bytes have turned out to be no picture.
    bool broken() const { return broken_; }
    void set_broken(bool broken);

signals:
    void content_changed();
    void broken_changed();

private:
    void set_content(const QByteArray& bytes, const QImage& image);

    QByteArray bytes_;
    QImage image_;
    bool broken_ = false;
};
