#pragma once

#include "ui/controls/guarded.h"

#include <QGuiApplication>

/// Qt's application object. An exception that reaches the event loop ends its operation, not the
/// process.
class Gui_Process : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QGuiApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            report_failure(error);
            return true;
        }
    }
};
