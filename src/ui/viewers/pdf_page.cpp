#include "ui/viewers/pdf_page.h"

Pdf_Page::Pdf_Page() {
    connect(this, &Pdf_Page::wish_changed, [this] {
        if (!drawing_.is_running())
            drawing_ = draw();
    });
}

/// One drawing at a time: the widths that a pinch passes through meanwhile are skipped, and so are the pages that a
/// slot of the viewer held on the way.
Routine Pdf_Page::draw() {
    co_await next_frame(); // the layout may not have settled yet
    for (std::pair drawn{-1, 0}; viewer_ && pixel_width_ > 0 && std::pair(index_, pixel_width_) != drawn;) {
        drawn = {index_, pixel_width_};
        set_image(co_await in_background(
            [document = viewer_->document(), drawn] { return document->render(drawn.first, drawn.second); }));
        if (viewer_)
            viewer_->drew_page();
    }
    if (pixel_width_ <= 0)
        clear();
}
