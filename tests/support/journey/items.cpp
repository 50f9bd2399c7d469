/*
 * Reads and works a live tree of items by what can be seen of it. collect walks the visible items
 * depth first and is the base of matching, search and the overlap check. search and
 * bring_into_view move views through scroll_to, which settles the application and draws after each
 * move; as that can delete items, both hold QPointers across it. overlaps turns the tree into
 * marks in scene coordinates, compares them in pairs and works out which of the two is painted on
 * top.
 */
#include "support/journey/items.h"

#include "support/device/event_loop.h"

#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace {

double number(const QQuickItem& item, const char* property) {
    return item.property(property).toDouble();
}

/// Scrolls as near to a position as the content allows, and tells whether that moved it.
bool scroll_to(QQuickItem& view, Qt::Orientation axis, double position) {
    const bool vertical = axis == Qt::Vertical;
    const char* offset = vertical ? "contentY" : "contentX";
    const double lead = number(view, vertical ? "topMargin" : "leftMargin");
    // The offset runs from origin to origin + range. With originY 0, topMargin 10, contentHeight
    // 1000, bottomMargin 20 and a height of 400 that is -10 to 620, where the end of the bottom
    // margin meets the lower edge.
    const double origin = number(view, vertical ? "originY" : "originX") - lead;
    const double range = lead + (vertical ? number(view, "contentHeight") + number(view, "bottomMargin") - view.height()
                                          : number(view, "contentWidth") + number(view, "rightMargin") - view.width());
    // The max keeps the upper bound from falling below the lower one when the content is shorter
    // than the view, which std::clamp does not allow.
    position = std::clamp(position, origin, origin + std::max(range, 0.0));
    // A move of less than a pixel counts as none, which is what ends the paging loop in search.
    if (range <= 0 || std::abs(position - number(view, offset)) < 1)
        return false;
    view.setProperty(offset, position);
    Items::settle_and_draw(*view.window());
    return true;
}

/// A list also keeps cells beyond its edges, and spare ones that still show old rows.
bool is_in_view(QQuickItem& cell, QQuickItem& list) {
    // The position is relative to the content item, and itemAt expects the same coordinates, so
    // the centre needs no mapping.
    const QRectF place(cell.position(), cell.size());
    QQuickItem* in_use = nullptr;
    QMetaObject::invokeMethod(&list, "itemAt", Q_RETURN_ARG(QQuickItem*, in_use), Q_ARG(qreal, place.center().x()),
                              Q_ARG(qreal, place.center().y()));
    // itemAt finds rows alone, so a header or a footer is recognised by the list's own property.
    const auto is_its = [&](const char* part) { return list.property(part).value<QQuickItem*>() == &cell; };
    // A cell cut by an edge of the list still counts, since intersects asks only for some common
    // area.
    return (in_use == &cell || is_its("headerItem") || is_its("footerItem")) &&
           list.mapRectFromItem(cell.parentItem(), place).intersects(list.boundingRect());
}

bool is_list(const QQuickItem& item) {
    return item.inherits("QQuickItemView") || (item.inherits("QQuickFlickable") && item.objectName() == "rows");
}

// Adds an item before its descendants, so of nested matches the outer one comes first. An
// invisible item ends the walk for its whole branch.
void collect(QQuickItem& item, const Items::Test& test, QList<QQuickItem*>& found) {
    if (!item.isVisible())
        return;
    if (test(item))
        found << &item;

    QList<QQuickItem*> children = item.childItems();
    QQuickItem* view = item.parentItem();
    // Cells are children of the view's content item, not of the view itself, so this is the level
    // at which they are dropped and ordered.
    const bool in_item_view =
        view && view->inherits("QQuickItemView") && view->property("contentItem").value<QQuickItem*>() == &item;
    if (in_item_view)
        children.removeIf([view](QQuickItem* cell) { return !is_in_view(*cell, *view); });
    // The order of the children need not be that of the rows, as cells are created and reused
    // while scrolling. Sorting by y and then x gives the order on the screen.
    if (in_item_view || item.inherits("Virtual_List"))
        std::ranges::sort(children, {}, [](const QQuickItem* cell) { return std::pair(cell->y(), cell->x()); });
    for (QQuickItem* child : children)
        collect(*child, test, found);
}

} // namespace

QList<QQuickItem*> Items::matching(QQuickItem& root, const Test& test) {
    QList<QQuickItem*> found;
    collect(root, test, found);
    return found;
}

QQuickItem* Items::search(QQuickItem& root, const Test& test) {
    // Scrolling may delete cells, and root may be one or lie in one; first then gives nullptr
    // instead of walking a dead item.
    const QPointer<QQuickItem> alive = &root;
    const auto first = [&] { return alive ? matching(root, test).value(0) : nullptr; };
    if (QQuickItem* found = first())
        return found;

    const auto lists = matching(root, is_list);
    // The lists are guarded too, because one may sit in a cell of another and go when that one
    // scrolls.
    for (const QPointer<QQuickItem>& list : QList<QPointer<QQuickItem>>(lists.begin(), lists.end())) {
        const double before = list ? number(*list, "contentY") : 0;
        // The lowest double is clamped to the top. From there each step is one list height: in a
        // list 400 high with offsets from 0 to 1000 the search looks at 0, 400, 800 and 1000, and
        // then the next step moves nothing and ends the loop.
        if (list)
            scroll_to(*list, Qt::Vertical, std::numeric_limits<double>::lowest());
        do {
            if (QQuickItem* found = first())
                return found;
        } while (list && scroll_to(*list, Qt::Vertical, number(*list, "contentY") + list->height()));
        // Only a vain search puts the list back. A match is returned with the list left where it
        // was found, since moving it might take the item out of view again.
        if (list)
            scroll_to(*list, Qt::Vertical, before);
    }
    return nullptr;
}

QString Items::text_of(const QQuickItem& item) {
    constexpr int styled_text = 4; // Text.StyledText
    // An item without a text property gives an invalid QVariant, and so an empty string.
    const QString text = item.property("text").toString();
    if (item.property("textFormat").toInt() == styled_text)
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

bool Items::in_sight(const QQuickItem& item) {
    constexpr double rounding = 0.5;
    // An empty field's bounds are those of its cursor, a pixel wide: the field itself is what must be seen.
    const QRectF bounds = item.boundingRect().width() > 2 * rounding ? item.boundingRect() : QRectF({}, item.size());
    // Half a pixel comes off each side, so an item that ends at 412.4 in a window 412 wide still
    // counts as inside.
    const QRectF place = item.mapRectToScene(bounds).adjusted(rounding, rounding, -rounding, -rounding);
    if (!QRectF({}, item.window()->size()).contains(place))
        return false;
    // Holders that do not clip are passed over, as their children may be drawn beyond them.
    for (const QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
        if (holder->clip() && !holder->mapRectToScene(holder->boundingRect()).contains(place))
            return false;
    }
    return true;
}

void Items::bring_into_view(QQuickItem& item) {
    const QPointer<QQuickItem> alive = &item;
    // Works outward from the nearest view, and measures the item's place anew for each, because
    // scrolling an inner view has moved the item within the outer ones.
    for (QQuickItem* view = item.parentItem(); view; view = alive ? view->parentItem() : nullptr) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF place = view->mapRectFromItem(&item, item.boundingRect());
        // In a view 400 high an item centred at 700 is 500 off, so contentY grows by 500 and the
        // item lands in the middle, unless the content ends sooner.
        const QPointF off_centre = place.center() - view->boundingRect().center();
        if (place.top() < 0 || place.bottom() > view->height())
            scroll_to(*view, Qt::Vertical, number(*view, "contentY") + off_centre.y());
        if (alive && (place.left() < 0 || place.right() > view->width()))
            scroll_to(*view, Qt::Horizontal, number(*view, "contentX") + off_centre.x());
    }
}

void Items::settle_and_draw(QQuickWindow& window) {
    // Twice, since a layout may start work of its own, such as decoding a picture at its new size.
    for (int round = 0; round < 2; ++round) {
        settle();
        // sendEvent delivers at once, so the frame is drawn before the next round or the return,
        // without waiting for the window system to ask for it.
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
    }
}

namespace {

/// What a user reads or works: a text, or the box of a button or a field.
struct Mark {
    // Not owned: a mark holds only while the tree stays as it is, and overlaps scrolls nothing
    // while it uses them.
    QQuickItem* item;
    bool is_box;
    QRectF seen; // in the scene
};

bool is_control(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

/// Whether a ground or a frame can be seen of this item.
bool is_drawn(const QQuickItem& ground) {
    if (!ground.isVisible() || ground.opacity() <= 0)
        return false;
    // For anything but a rectangle, such as an image, visibility and opacity decide; its pixels
    // are not looked at.
    if (!ground.inherits("QQuickRectangle"))
        return true;
    const QObject* border = ground.property("border").value<QObject*>();
    // A transparent fill still shows a box if the border has both a width and a colour with some
    // alpha.
    return ground.property("color").value<QColor>().alpha() > 0 ||
           (border && border->property("width").toDouble() > 0 &&
            border->property("color").value<QColor>().alpha() > 0);
}

/// The box that a control draws: its background, where it has one to show. A control without, such as a crumb, is
/// only its text.
std::optional<QRectF> box_of(const QQuickItem& item) {
    // Invalid means that the type has no such property, as with a bare TextInput, whose whole area
    // is then its box. A property that holds null means no box at all.
    const QVariant background = item.property("background");
    if (!background.isValid())
        return QRectF(0, 0, item.width(), item.height());
    const QQuickItem* ground = background.value<QQuickItem*>();
    if (!ground || !is_drawn(*ground))
        return std::nullopt;
    return item.mapRectFromItem(ground, QRectF(0, 0, ground->width(), ground->height()));
}

bool is_icon(const QQuickItem& item) {
    return item.property("font").value<QFont>().family() == "Material Icons";
}

bool is_shown(const QQuickItem& item) {
    // Opacity applies to everything below an item and isVisible ignores it, so each holder has to
    // be asked.
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem()) {
        if (holder->opacity() <= 0)
            return false;
    }
    return true;
}

/// The part of the item that can be seen: inside the window, and inside every item that clips it.
QRectF seen_part(const QQuickItem& item, const QRectF& place) {
    QRectF seen = item.mapRectToScene(place) & QRectF({}, item.window()->size());
    for (const QQuickItem* holder = item.parentItem(); holder && !seen.isEmpty(); holder = holder->parentItem()) {
        if (holder->clip())
            seen &= holder->mapRectToScene(holder->boundingRect());
    }
    return seen;
}

std::vector<Mark> marks_below(QQuickItem& root) {
    std::vector<Mark> marks;
    for (QQuickItem* item : Items::matching(root, [](const QQuickItem& item) {
             return is_control(item) || (item.inherits("QQuickText") && !item.property("text").toString().isEmpty());
         })) {
        if (!is_shown(*item))
            continue;
        // A control gives its box or nothing. A Text inside it is matched in its own right and
        // becomes a separate mark.
        if (is_control(*item)) {
            if (const auto box = box_of(*item))
                marks.push_back({item, true, seen_part(*item, *box)});
            continue;
        }
        // A text's own rectangle is that of its lines, and an icon's no more than its item: the glyph's margins may
        // reach beyond it.
        const QRectF whole(0, 0, item->width(), item->height());
        marks.push_back(
            {item, false, seen_part(*item, is_icon(*item) ? item->boundingRect() & whole : item->boundingRect())});
    }
    // What is scrolled or clipped out of sight has an empty rectangle and cannot overlap anything
    // a user sees.
    std::erase_if(marks, [](const Mark& mark) { return mark.seen.isEmpty(); });
    return marks;
}

bool is_opaque_rectangle(const QQuickItem* item) {
    return item && item->inherits("QQuickRectangle") && item->isVisible() && item->opacity() >= 1 &&
           item->property("color").value<QColor>().alpha() == 255;
}

/// Whether something between `upper` and `common` paints an opaque ground under `upper` over all of `area`.
bool stands_on_its_own_ground(const QQuickItem& upper, const QQuickItem& common, const QRectF& area) {
    // Starts at the parent, so a background of `upper` itself does not count: a button laid over a
    // text is reported even if it is opaque. Stops before `common`, whose ground lies under both.
    for (const QQuickItem* holder = upper.parentItem(); holder && holder != &common; holder = holder->parentItem()) {
        const QQuickItem* background = holder->property("background").value<QQuickItem*>();
        for (const QQuickItem* ground : {holder, background}) {
            // One rectangle must cover the whole area; two that cover it only together do not
            // count.
            if (is_opaque_rectangle(ground) && ground->mapRectToScene(ground->boundingRect()).contains(area))
                return true;
        }
    }
    return false;
}

/// The child of `common` that holds `item`.
const QQuickItem* branch(const QQuickItem& item, const QQuickItem& common) {
    // `common` must be a true ancestor of `item`, or the walk would run past the root. overlaps
    // gets it from common_holder, which ensures that for both items.
    const QQuickItem* below = &item;
    while (below->parentItem() != &common)
        below = below->parentItem();
    return below;
}

const QQuickItem* common_holder(const QQuickItem& one, const QQuickItem& other) {
    // Goes from the inside out, so the result is the innermost item that holds both.
    for (const QQuickItem* holder = one.parentItem(); holder; holder = holder->parentItem()) {
        if (holder->isAncestorOf(&other))
            return holder;
    }
    return nullptr;
}

/// Whether `one` is painted over `other`, neither holding the other.
bool is_painted_over(const QQuickItem& one, const QQuickItem& other, const QQuickItem& common) {
    // z orders siblings only, so the branches are compared and not the items: a text with z 9 in a
    // branch with z 0 still lies under a branch with z 1.
    const QQuickItem* mine = branch(one, common);
    const QQuickItem* theirs = branch(other, common);
    if (mine->z() != theirs->z())
        return mine->z() > theirs->z();
    // At equal z a later child is painted after an earlier one.
    const QList<QQuickItem*> children = common.childItems();
    return children.indexOf(mine) > children.indexOf(theirs);
}

QString described(const Mark& mark) {
    const QString text = Items::text_of(*mark.item);
    const QString name = mark.item->objectName();
    return text.isEmpty() || mark.is_box ? (name.isEmpty() ? QString(mark.item->metaObject()->className()) : name) +
                                               (text.isEmpty() ? QString() : " \"" + text + '"')
                                         : '"' + text + '"';
}

} // namespace

QStringList Items::overlaps(QQuickItem& root) {
    // Less than this is the rounding of a border.
    constexpr double least = 2;
    const std::vector<Mark> marks = marks_below(root);
    QStringList found;
    for (auto one = marks.begin(); one != marks.end(); ++one) {
        for (auto other = std::next(one); other != marks.end(); ++other) {
            // Two texts are not compared: at least one of the pair has to be a box.
            if (!one->is_box && !other->is_box)
                continue;
            const QRectF area = one->seen & other->seen;
            // Both sides must reach the limit, so a shared strip of 50 by 1.5 is passed over, as
            // are marks that do not meet.
            if (area.width() < least || area.height() < least)
                continue;
            // A label within its own button belongs there.
            if (one->item->isAncestorOf(other->item) || other->item->isAncestorOf(one->item))
                continue;
            const QQuickItem* common = common_holder(*one->item, *other->item);
            if (!common)
                continue;
            const bool one_over = is_painted_over(*one->item, *other->item, *common);
            const Mark& upper = one_over ? *one : *other;
            const Mark& lower = one_over ? *other : *one;
            if (stands_on_its_own_ground(*upper.item, *common, area))
                continue;
            found << described(upper) + " over " + described(lower);
        }
    }
    return found;
}
