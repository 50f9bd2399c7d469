/*
 * While a pop-up is open, its four navigation keys are handled and consumed here; other keys pass
 * through.
 */
#include "ui/scenes/key_guard.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {

void move_focus_within(QQuickItem& pop_up, bool forward) {
    QQuickItem* item = pop_up.window()->activeFocusItem();
    // The focus may be nowhere or beneath the pop-up: the walk then starts from the pop-up itself.
    if (!pop_up.isAncestorOf(item))
        item = &pop_up;

    // The focus chain is a ring through the whole window. Remembering the items passed ends the
    // walk after one round when the pop-up holds nothing to focus.
    for (QSet<QQuickItem*> passed; item && !passed.contains(item);) {
        passed << item;
        item = item->nextItemInFocusChain(forward);
        if (pop_up.isAncestorOf(item))
            return item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void dismiss(QQuickItem& pop_up) {
    if (pop_up.metaObject()->indexOfMethod("dismiss()") >= 0)
        QMetaObject::invokeMethod(&pop_up, "dismiss");
}

} // namespace

bool Key_Guard::eventFilter(QObject*, QEvent* event) {
    QQuickItem* pop_up = event->type() == QEvent::KeyPress ? top_pop_up_() : nullptr;
    if (!pop_up)
        return false;

    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Tab: move_focus_within(*pop_up, true); return true;
    case Qt::Key_Backtab: move_focus_within(*pop_up, false); return true;
    case Qt::Key_Escape:
    case Qt::Key_Back: dismiss(*pop_up); return true;
    default: return false;
    }
}
