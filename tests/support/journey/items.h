#pragma once

#include <QQuickItem>

#include <functional>

/// Looking through the items of a window as its user would: only what is visible counts.
namespace Items {

using Test = std::function<bool(const QQuickItem&)>;

/// The visible items from `root` down that pass the test, in the order of their template or list.
QList<QQuickItem*> matching(QQuickItem& root, const Test& test);

/// The first of them. While there is none, the lists are scrolled in search of one.
QQuickItem* search(QQuickItem& root, const Test& test);

/// What an item says, without markup.
QString text_of(const QQuickItem& item);

/// Whether the whole item can be seen: inside the window, and inside every item that clips it.
bool in_sight(const QQuickItem& item);

/// Where what can be seen of the controls and texts from `root` down overlaps: a text inside a box it is not part of,
/// or two that cover each other. What stands on a card or background of its own hides what lies below, and is no
/// overlap.
QStringList overlaps(QQuickItem& root);

/// Scrolls whatever holds the item until its middle can be seen.
void bring_into_view(QQuickItem& item);

/// Lets the application come to rest, with every layout done and the frame drawn.
void settle_and_draw(QQuickWindow& window);

} // namespace Items
