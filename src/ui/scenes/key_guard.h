#pragma once

#include <QObject>

#include <functional>

class QQuickItem;

/// Filters a window's keys so that they stay with the topmost pop-up: Tab goes round its controls and never reaches
/// what it covers, and Escape or Back calls its template's `dismiss()`, if it has one.
class Key_Guard : public QObject {
public:
    /// `top_pop_up` gives null while the scene is uncovered.
    explicit Key_Guard(std::function<QQuickItem*()> top_pop_up) : top_pop_up_(std::move(top_pop_up)) {}

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    std::function<QQuickItem*()> top_pop_up_;
};
