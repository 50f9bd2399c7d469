#pragma once

#include <QObject>

/// Short notices that go away by themselves. Where the system has none of its own, the window draws them.
class Toasts : public QObject {
    Q_OBJECT
public:
    void show(const QString& text) { emit shown(text); }

signals:
    void shown(const QString& text);
};
