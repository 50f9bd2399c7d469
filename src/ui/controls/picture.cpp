#include "ui/controls/picture.h"

void Picture::set_broken(bool broken) {
    if (assign(broken_, broken))
        emit broken_changed();
}

void Picture::set_content(const QByteArray& bytes, const QImage& image) {
    // Image keys are compared, not pixels: an equal image loaded anew counts as new content.
    if (bytes == bytes_ && image.cacheKey() == image_.cacheKey())
        return;
    bytes_ = bytes;
    image_ = image;
    // A verdict on the old bytes must not stick.
    set_broken(false);
    emit content_changed();
}
