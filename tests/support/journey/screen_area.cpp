/*
 * Finds controls in a live Qt Quick scene and works them with synthetic mouse and key events.
 * Lookups that wait pass through `await`, which repeats a search until it succeeds or 30 seconds
 * are over; the others look once. Both start from `root`, which settles and draws the scene first,
 * so a search sees the outcome of the step before it. A step that cannot be done throws, and no
 * later step runs on a screen in the wrong state.
 */
#include "support/journey/screen_area.h"

#include "support/device/event_loop.h"
#include "support/journey/items.h"

#include <QQuickWindow>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// An exception leaves every caller at once, whereas a fatal GoogleTest assertion would only return
// from the function it stands in.
[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

// Captures the name by value, because the returned test outlives the call.
Items::Test named(const QString& name) {
    return [name](const QQuickItem& item) { return item.objectName() == name; };
}

/// Texts and fields, but no icons, whose names are drawn as pictures.
bool is_writing(const QQuickItem& item) {
    const bool draws_text =
        item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    // An icon is a text item as well; only the family of its font tells it apart.
    return draws_text && item.property("font").value<QFont>().family() != "Material Icons";
}

void press_and_release(QQuickItem& item, const QString& what) {
    QQuickWindow& window = *item.window();
    // Scrolling can destroy the item, as when a list drops a cell. The guarded pointer then turns
    // null, and the item is not touched again.
    const QPointer<QQuickItem> alive = &item;
    Items::bring_into_view(item);
    if (!alive)
        fail(what + " went away before it could be tapped");
    if (!item.isEnabled())
        fail(what + " is disabled");
    // Not the bounding rectangle: a text field's reaches over the whole of a long text.
    const QPoint middle = item.mapToScene(QRectF(0, 0, item.width(), item.height()).center()).toPoint();
    // A window 400 wide takes x from 0 to 399; a middle at 400 is already outside.
    if (!QRect({}, window.size()).contains(middle))
        fail(what + " lies outside the window");

    QTest::mousePress(&window, Qt::LeftButton, {}, middle);
    // Has to be read between press and release, since the release clears `pressed`. A button that
    // did not take the press lies under something else; items of other types are not checked. The
    // press itself may destroy the item, hence `alive`.
    const bool missed = alive && item.inherits("QQuickAbstractButton") && !item.property("pressed").toBool();
    // Sent even after a miss, so that the mouse button is not left down.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, middle);
    if (missed)
        fail(what + " is covered by something else");
    Items::settle_and_draw(window);
}

// The window passes the key on to whichever item has the active focus, so the caller must have
// focused the right one.
void strike(QQuickWindow& window, int key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
}

} // namespace

void Screen_Area::tap(const QString& name) const {
    press_and_release(item(name), name);
}

void Screen_Area::tap_text(const QString& text) const {
    // On a phone a button may show its icon alone: its name, which a reader of the screen hears, is still the text.
    const auto says_just_that = [&](const QQuickItem& item) {
        return is_writing(item) && Items::text_of(item) == text;
    };
    const auto stands_for_it = [&](const QQuickItem& item) {
        return item.inherits("QQuickAbstractButton") && item.property("text").toString() == text;
    };
    const auto says_it_too = [&](const QQuickItem& item) {
        return is_writing(item) && Items::text_of(item).contains(text);
    };
    QQuickItem& found = await('"' + text + '"', [&](QQuickItem& root) {
        for (const Items::Test& test : {Items::Test(says_just_that), Items::Test(stands_for_it)})
            if (QQuickItem* item = Items::matching(root, test).value(0))
                return item;
        return Items::search(root, says_it_too);
    });
    press_and_release(found, '"' + text + '"');
}

void Screen_Area::type(const QString& name, const QString& text) const {
    const QPointer<QQuickItem> field = &item(name);
    QQuickWindow& window = *field->window();
    press_and_release(*field, name);
    // Without the focus, the keys would go to another item.
    if (!field || !field->hasActiveFocus())
        fail(name + " did not take the focus");

    // With everything selected, the first key replaces the old text. An empty text has no first
    // key, so Backspace deletes the selection instead.
    QMetaObject::invokeMethod(field, "selectAll");
    if (text.isEmpty())
        strike(window, Qt::Key_Backspace);
    // Goes by code points, not UTF-16 units: an emoji stored as two units arrives as one key
    // press.
    for (const char32_t letter : text.toUcs4())
        strike(window, letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, QString::fromUcs4(&letter, 1));
    Items::settle_and_draw(window);
}

void Screen_Area::enter(const QString& name, const QString& text) const {
    type(name, text);
    QQuickWindow& window = *root().window();
    // Asks the window for the focused item instead of looking the field up again by name; if
    // nothing has the focus, there is nothing to leave.
    if (QQuickItem* field = window.activeFocusItem())
        field->setFocus(false);
    Items::settle_and_draw(window);
}

void Screen_Area::choose(const QString& dropdown, const QString& option) const {
    tap(dropdown);
    // Searches from the window's content item, since the options may open outside this area.
    Screen_Area(*root().window()->contentItem()).inside("options").tap_text(option);
}

QString Screen_Area::read(const QString& name) const {
    return Items::text_of(item(name));
}

bool Screen_Area::is_on(const QString& name) const {
    const QQuickItem& found = item(name);
    // A property that the item lacks reads as false, so an item with neither counts as off.
    return found.property("checked").toBool() || found.property("selected").toBool();
}

QQuickItem& Screen_Area::item(const QString& name) const {
    return await(name, [&](QQuickItem& root) { return Items::search(root, named(name)); });
}

bool Screen_Area::shows(const QString& name) const {
    return !Items::matching(root(), named(name)).isEmpty();
}

bool Screen_Area::finds_text(const QString& fragment) const {
    return Items::search(root(), [&](const QQuickItem& item) {
               return is_writing(item) && Items::text_of(item).contains(fragment);
           }) != nullptr;
}

QStringList Screen_Area::read_all(const QString& name) const {
    QStringList texts;
    for (const QQuickItem* found : Items::matching(root(), named(name)))
        texts << Items::text_of(*found);
    return texts;
}

QStringList Screen_Area::cut_off(const QString& name) const {
    QStringList texts;
    for (const QQuickItem* found : Items::matching(root(), named(name))) {
        if (!Items::in_sight(*found))
            texts << Items::text_of(*found);
    }
    return texts;
}

QStringList Screen_Area::overlaps() const {
    return Items::overlaps(root());
}

QStringList Screen_Area::texts() const {
    QStringList texts;
    for (const QQuickItem* found : Items::matching(root(), is_writing))
        texts << Items::text_of(*found);
    // A null QString equals an empty one, so this drops every empty text.
    texts.removeAll(QString());
    return texts;
}

Screen_Area Screen_Area::with_text(const QString& fragment) const {
    QQuickItem* holder = &item_saying(fragment);
    // If no item on the way up has a `handler`, the climb ends at the topmost one, and the area is
    // the whole tree.
    while (holder->parentItem() && !holder->property("handler").isValid())
        holder = holder->parentItem();
    return Screen_Area(*holder);
}

QQuickItem& Screen_Area::root() const {
    if (QQuickItem* before = root_())
        Items::settle_and_draw(*before->window());
    // Asked for a second time because settling runs events, which may destroy or replace the root
    // found before.
    QQuickItem* root = root_();
    if (!root)
        fail("That part of the screen is gone");
    return *root;
}

QQuickItem& Screen_Area::item_saying(const QString& fragment) const {
    const auto says_just_that = [&](const QQuickItem& item) {
        return is_writing(item) && Items::text_of(item) == fragment;
    };
    const auto says_that_too = [&](const QQuickItem& item) {
        return is_writing(item) && Items::text_of(item).contains(fragment);
    };
    return await('"' + fragment + '"', [&](QQuickItem& root) {
        QQuickItem* found = Items::matching(root, says_just_that).value(0);
        return found ? found : Items::search(root, says_that_too);
    });
}

// The root is fetched anew in each round, so a part of the screen that is rebuilt meanwhile is
// still searched. The reference returned belongs to the scene and holds only while the scene keeps
// that item.
QQuickItem& Screen_Area::await(const QString& what, const std::function<QQuickItem*(QQuickItem&)>& find) const {
    QQuickItem* found = nullptr;
    if (!eventually([&] { return (found = find(root())) != nullptr; }, 30s))
        fail(what + " did not appear. The screen says: " + texts().join(" | "));
    return *found;
}
