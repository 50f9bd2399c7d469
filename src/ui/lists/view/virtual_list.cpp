/*
 * Lays out a window of consecutive rows over a Flickable. Changes to the filler, the shape or the
 * scroll offset only call schedule, and one lay_out then answers them all. It picks a first cell
 * (by position, by a row that stayed, or by following the scroll), adds cells until the viewport
 * is covered, corrects the offset at the ends, and publishes places and content size. Cells move
 * between shown_ and pool_, and the pool is settled last. Everything between lay_out and publish
 * works on offset_, not on the Flickable.
 */
#include "ui/lists/view/virtual_list.h"

#include "core/owned.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

/// The room left for a row that has no template.
constexpr qreal blank_extent = 48;

/// Layouts arrange their items just before a frame; a cell's size is needed now.
void arrange_now(QQuickItem& item) {
    const bool arranges = item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner");
    if (arranges)
        item.ensurePolished(); // Widths go down to the texts,
    for (QQuickItem* child : item.childItems())
        if (child->isVisible())
            arrange_now(*child);
    if (arranges)
        item.ensurePolished(); // and the heights at which they wrap come back up.
}

} // namespace

Virtual_List::Virtual_List(QQuickItem* parent) : QQuickItem(parent) {
    // A layout requested while the list is hidden is dropped by lay_out, so becoming visible has
    // to request one again.
    connect(this, &Virtual_List::shape_changed, this, &Virtual_List::schedule);
    connect(this, &QQuickItem::visibleChanged, this, &Virtual_List::schedule);
    glide_.setStartValue(0.0);
    glide_.setEndValue(1.0);
}

// An item that is being destroyed still says that it is no longer visible.
Virtual_List::~Virtual_List() {
    disconnect(this);
}

void Virtual_List::set_filler(IContentFiller* filler) {
    if (filler == filler_)
        return;
    if (filler_)
        filler_->disconnect(this);
    // Kinds and keys come from the filler, so neither cells nor spares may outlive a change of it.
    shown_.clear();
    pool_.clear();
    filler_ = filler;
    jumped_ = true;
    if (filler) {
        // The inner lambda keeps a reference to the member flag itself, which is valid because the
        // connections end with this view.
        const auto note = [this](bool& change) {
            return [this, &change] {
                change = true;
                stop_gliding();
                schedule();
            };
        };
        connect(filler, &IContentFiller::items_changed, this, note(items_changed_));
        connect(filler, &IContentFiller::jumped, this, note(jumped_));
        connect(filler, &IContentFiller::item_changed, this, &Virtual_List::refill_cell);
    }
    schedule();
    emit filler_changed();
}

void Virtual_List::set_flickable(QQuickItem* flickable) {
    flickable_ = flickable;
    // Flickable is no public class, so it is reached by name.
    for (const char* change :
         {SIGNAL(contentXChanged()), SIGNAL(contentYChanged()), SIGNAL(widthChanged()), SIGNAL(heightChanged())})
        connect(flickable, change, this, SLOT(schedule()));
    connect(flickable, SIGNAL(dragStarted()), this, SLOT(stop_gliding()));
    emit shape_changed();
}

void Virtual_List::ScrollToListItem(int index, ListAnchor anchor, qreal offset, int milliseconds) {
    if (!filler_)
        return;
    // This throws before the running glide is touched, so a bad index leaves that glide going.
    filler_->require_item("ScrollToListItem", index);
    glide_.stop();
    // Without this the handler of an earlier call would stay connected, and two targets would pull
    // at the offset.
    glide_.disconnect(this);
    connect(&glide_, &QVariantAnimation::valueChanged, this,
            [=, this](const QVariant& progress) { glide_to(index, anchor, offset, progress.toReal()); });
    glide_.setDuration(milliseconds);
    glide_.start();
}

// The cells keep ownership: a later layout may give a cell's items to another row and destroy the
// handler returned here.
std::vector<SLCH2*> Virtual_List::Get_Visible_Cells() const {
    std::vector<SLCH2*> cells;
    for (const Live_Cell& cell : shown_)
        if (cell.handler)
            cells.push_back(cell.handler.get());
    return cells;
}

// Before the next frame or on the next turn of the event loop, whichever comes first.
void Virtual_List::schedule() {
    // Requests made while laying out are ignored, since the layout itself moves the Flickable and
    // resizes items. The flag is set only when the first test fails, and it folds repeated
    // requests into one.
    if (laying_out_ || std::exchange(scheduled_, true))
        return;
    polish();
    post(this, [this] { lay_out(); });
}

void Virtual_List::refill_cell(int index) {
    const auto cell = std::ranges::find(shown_, index, &Live_Cell::index);
    // A row out of sight is filled when its cell is made. With items_changed_ set the indices in
    // shown_ may be outdated, and the coming layout refills every cell anyway.
    if (cell == shown_.end() || items_changed_)
        return;
    if (cell->handler && cell->kind == filler_->GetItemType(index))
        filler_->refill(*cell->handler, index);
    else
        items_changed_ = true;
    schedule();
}

void Virtual_List::glide_to(int index, ListAnchor anchor, qreal offset, qreal progress) {
    // The last step is taken again once the item is in sight and its true place is known.
    for (int steps = progress < 1 ? 1 : 3; steps > 0 && !shown_.empty(); --steps) {
        const int first = shown_.front().index;
        // The indices in shown_ are consecutive, so subtracting the first gives the place in the
        // deque. A target out of sight is estimated from the closest shown cell.
        const Live_Cell& nearest = shown_[std::clamp(index, first, shown_.back().index) - first];
        // Beginning, Middle and End give 0, 0.5 and 1. With a viewport of 600 and a cell of 100,
        // End puts the offset 500 before the cell's start, so that both ends meet.
        const qreal share = static_cast<int>(anchor) / 2.0;
        const qreal target =
            nearest.start + (index - nearest.index) * pitch() + offset - share * (viewport_size() - nearest.extent);
        // Each step covers a share of what is left from the present offset: at 100 with a target
        // of 500, a progress of 0.5 leads to 300.
        scroll_to(std::round(std::lerp(scroll_offset(), target, progress)));
        lay_out();
    }
}

void Virtual_List::lay_out() {
    // Both the polish and the posted call arrive here, and the second finds the flag cleared. An
    // early return keeps jumped_ and items_changed_ for the next layout.
    if (!std::exchange(scheduled_, false) || !filler_ || !flickable_ || !isVisible())
        return;
    if ((horizontal_ ? flickable_->height() : flickable_->width()) <= 0)
        return;
    {
        const QScopedValueRollback busy(laying_out_, true);
        offset_ = scroll_offset();
        if (filler_->GetItemCount() == 0)
            release_all(0);
        else if (jumped_ || shown_.empty())
            start_at(filler_->Get_Scroll_Position());
        else if (items_changed_)
            start_again_in_place();
        else
            follow_scroll();
        jumped_ = items_changed_ = false;

        if (!shown_.empty()) {
            cover_viewport();
            keep_within_ends();
        }
        publish();
    }
    // This comes after laying_out_ is restored: taking the focus from a field may change the list,
    // and schedule would ignore that inside the block.
    pool_.settle();
}

// Places the row at the present offset instead of scrolling to it. The whole part of the position
// is the index and the fraction is how much has passed: 3.25 with an extent of 90 and a spacing of
// 10 starts row 3 at 25 before offset_. Needs at least one item.
void Virtual_List::start_at(double position) {
    QMetaObject::invokeMethod(flickable_, "cancelFlick");
    // Staying just below the count keeps the whole part at the last index or less.
    position = std::clamp<double>(position, 0, filler_->GetItemCount() - 0.001);
    const int index = static_cast<int>(position);
    release_all(index);
    Live_Cell& cell = shown_.emplace_back(make_cell(index));
    cell.start =
        position == 0 ? offset_ + padding_ : offset_ - std::round((position - index) * (cell.extent + spacing_));
}

// Keeps the first shown row that is still held exactly where it was, and rebuilds the others
// around it. If none is left, the old first index is used, limited to the new count.
void Virtual_List::start_again_in_place() {
    // A list at its very start stays there, so that rows added at the top are seen.
    auto stays =
        std::ranges::find_if(shown_, [this](const Live_Cell& cell) { return filler_->index_of(cell.key) >= 0; });
    const bool follows = stays != shown_.end() && !at_start_;
    const int index =
        follows ? filler_->index_of(stays->key) : std::min(shown_.front().index, filler_->GetItemCount() - 1);
    const qreal start = follows ? stays->start : shown_.front().start;
    // Index and start are read before this, because it empties shown_ and invalidates `stays`.
    release_all(index);
    shown_.emplace_back(make_cell(index)).start = start;
    follow_scroll();
}

void Virtual_List::follow_scroll() {
    const qreal above = shown_.front().start - offset_;
    const qreal below = offset_ - shown_.back().end();
    // After a long way the rows in between are skipped, not made.
    if (std::max(above, below) > std::max(viewport_size(), 2 * pitch())) {
        // With a pitch of 50, a first index of 40 and a gap of 1000 above, the guess is row 20. It
        // then starts at the viewport's edge, whatever its exact place would have been.
        const int guess = above > 0 ? shown_.front().index - static_cast<int>(above / pitch() + 0.5)
                                    : shown_.back().index + 1 + static_cast<int>(below / pitch());
        const int index = std::clamp(guess, 0, filler_->GetItemCount() - 1);
        release_all(index);
        shown_.emplace_back(make_cell(index)).start = offset_ + (index == 0 ? padding_ : 0);
        return;
    }

    // Unseen cells go first, so the cell that holds its place is one in sight. Those after it are
    // chained again, and one that has grown pushes the rest along.
    release_unseen();
    for (qreal start = shown_.front().start; Live_Cell & cell : shown_) {
        cell.start = start;
        measure(cell);
        start = cell.end() + spacing_;
    }
}

void Virtual_List::cover_viewport() {
    const qreal viewport_end = offset_ + viewport_size();
    release_unseen();
    while (shown_.back().end() + spacing_ < viewport_end && shown_.back().index + 1 < filler_->GetItemCount()) {
        Live_Cell cell = make_cell(shown_.back().index + 1);
        cell.start = shown_.back().end() + spacing_;
        shown_.push_back(std::move(cell));
        // Releasing at every step lets the next make_cell reuse what has just left the viewport.
        release_unseen();
    }
    while (shown_.front().start > offset_ && shown_.front().index > 0) {
        Live_Cell cell = make_cell(shown_.front().index - 1);
        // A cell added in front has to be measured before its start is known, as it is placed by
        // its end.
        cell.start = shown_.front().start - spacing_ - cell.extent;
        shown_.push_front(std::move(cell));
        release_unseen();
    }
}

// The ends are exact only when the last or first row is shown, so only then is the offset
// corrected. The start is checked last and wins: content of 300 in a viewport of 600 is pulled to
// the end, then back to its start.
void Virtual_List::keep_within_ends() {
    const qreal last_offset = content_end() - viewport_size();
    if (shown_.back().index + 1 == filler_->GetItemCount() && offset_ > last_offset) {
        offset_ = last_offset;
        cover_viewport();
    }
    if (shown_.front().index == 0 && offset_ < content_start()) {
        offset_ = content_start();
        cover_viewport();
    }
}

void Virtual_List::publish() {
    for (const Live_Cell& cell : shown_)
        if (cell.item)
            cell.item->setPosition(horizontal_ ? QPointF(cell.start, padding_) : QPointF(padding_, cell.start));

    // Margins of opposite sign let the content start anywhere, and change them without stopping a
    // flick, as setting the offset would.
    const qreal start = content_start();
    // For content from -200 to 1800 this gives a size of 2000 and margins of 200 and -200, so the
    // offset may run from -200 to 1800 less the viewport.
    flickable_->setProperty(horizontal_ ? "contentWidth" : "contentHeight", content_end() - start);
    flickable_->setProperty(horizontal_ ? "leftMargin" : "topMargin", -start);
    flickable_->setProperty(horizontal_ ? "rightMargin" : "bottomMargin", start);
    if (scroll_offset() != offset_)
        scroll_to(offset_);

    // An empty list counts as being at its start, because content_start then returns offset_.
    at_start_ = offset_ <= start;
    if (!shown_.empty()) {
        const Live_Cell& first = shown_.front();
        // The inverse of start_at: row 3 starting 25 before offset_, with 100 for extent and
        // spacing, is noted as 3.25. The padding before the first row counts as 0.
        filler_->note_scroll_position(first.index + std::max(0.0, offset_ - first.start) / (first.extent + spacing_));
    }
}

Live_Cell Virtual_List::make_cell(int index) {
    Live_Cell cell = pool_.take(*filler_, index, *this);
    if (QQuickItem* item = cell.item.get()) {
        // Recycled items come through here again, and the unique connection keeps them from being
        // connected twice.
        connect(item, horizontal_ ? &QQuickItem::implicitWidthChanged : &QQuickItem::implicitHeightChanged, this,
                &Virtual_List::schedule, Qt::UniqueConnection);
    }
    // A cell back from the pool still has its old extent; zero makes measure arrange it afresh.
    cell.extent = 0;
    measure(cell);
    measured_total_ += cell.extent;
    ++measured_count_;
    return cell;
}

void Virtual_List::measure(Live_Cell& cell) {
    QQuickItem* item = cell.item.get();
    if (!item) {
        cell.extent = blank_extent;
        return;
    }
    const qreal breadth = (horizontal_ ? flickable_->height() : flickable_->width()) - 2 * padding_;
    // The breadth is set before the length is read, since wrapped text gets its height from its
    // width.
    if (cell.extent == 0 || breadth != (horizontal_ ? item->height() : item->width())) {
        horizontal_ ? item->setHeight(breadth) : item->setWidth(breadth);
        arrange_now(*item);
    }
    // Whole pixels keep lines and text sharp.
    cell.extent = std::max(1.0, std::ceil(horizontal_ ? item->implicitWidth() : item->implicitHeight()));
    horizontal_ ? item->setWidth(cell.extent) : item->setHeight(cell.extent);
}

// The bounds mirror those of cover_viewport, so no cell is made and dropped in turns. With an end
// of 92, a spacing of 8 and an offset of 100 a cell goes, as the next one starts right at 100. One
// cell always remains as the anchor.
void Virtual_List::release_unseen() {
    while (shown_.size() > 1 && shown_.front().end() + spacing_ <= offset_) {
        pool_.give_back(std::move(shown_.front()));
        shown_.pop_front();
    }
    while (shown_.size() > 1 && shown_.back().start >= offset_ + viewport_size()) {
        pool_.give_back(std::move(shown_.back()));
        shown_.pop_back();
    }
}

// The cells whose rows are likely to be in sight again are kept for them.
void Virtual_List::release_all(int first_wanted) {
    const int reach = static_cast<int>(shown_.size());
    for (Live_Cell& cell : shown_) {
        const int index = filler_->index_of(cell.key);
        // With first_wanted at 10 and five cells shown, those of rows 9 to 15 are reserved. A row
        // no longer held has a negative index and frees its cell for others.
        pool_.give_back(std::move(cell), index >= 0 && index >= first_wanted - 1 && index <= first_wanted + reach);
    }
    shown_.clear();
}

qreal Virtual_List::pitch() const {
    // The average covers every cell made so far. Before the first one it is 0, and the pitch is
    // just the spacing.
    return measured_total_ / std::max(1, measured_count_) + spacing_;
}

qreal Virtual_List::content_start() const {
    if (shown_.empty())
        return offset_;
    // A first cell at 1000 with index 10, a pitch of 50 and a padding of 8 puts the start at 492.
    // At index 0 no estimate is involved.
    return shown_.front().start - std::round(shown_.front().index * pitch()) - padding_;
}

qreal Virtual_List::content_end() const {
    if (shown_.empty())
        return offset_;
    const int unseen = filler_->GetItemCount() - 1 - shown_.back().index;
    return shown_.back().end() + std::round(unseen * pitch()) + padding_;
}

qreal Virtual_List::viewport_size() const {
    return horizontal_ ? flickable_->width() : flickable_->height();
}

qreal Virtual_List::scroll_offset() const {
    return flickable_->property(horizontal_ ? "contentX" : "contentY").toReal();
}

void Virtual_List::scroll_to(qreal offset) {
    flickable_->setProperty(horizontal_ ? "contentX" : "contentY", offset);
}
