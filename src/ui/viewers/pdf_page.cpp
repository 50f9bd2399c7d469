#include "ui/viewers/pdf_page.h"

Pdf_Page::Pdf_Page() {
    connect(this, &Pdf_Page::wish_changed, [this] {
        if (!drawing_.is_running())
            drawing_ = draw();
    });
}

/// One drawing at a time: the widths that a pinch passes through meanwhile are skipped.
Routine Pdf_Page::draw() {
    co_await next_frame(); // the layout may not have settled yet
    for (int drawn = 0; viewer_ && pixel_width_ > 0 && pixel_width_ != drawn;) {
        drawn = pixel_width_;
        set_image(co_await in_background(
            [document = viewer_->document(), page = index_, drawn] { return document->render(page, drawn); }));
    }
    if (pixel_width_ <= 0)
        clear();
}
