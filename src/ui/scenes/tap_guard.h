#pragma once

#include <QObject>

/// Filters a window's input so that the second tap of a double tap does not land on whatever the
/// first one has opened or uncovered.
class Tap_Guard : public QObject {
public:
    /// While a scene is about to be replaced, no tap counts.
    void set_blocked(bool blocked) { blocked_ = blocked; }

    void screen_changed() { changed_since_tap_ = true; }

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    quint64 last_release_ = 0;
    bool blocked_ = false;
    bool changed_since_tap_ = false;
};
