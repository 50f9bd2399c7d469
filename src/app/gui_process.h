#pragma once

#include "ui/controls/guarded.h"

#include <QGuiApplication>

/// Qt's application object. An exception that reaches the event loop ends its operation, not the
/// process.
class Gui_Process : public QGuiApplication {
public:
    Gui_Process(int& argc, char** argv) : QGuiApplication(argc, argv) {
#ifndef NDEBUG
        // Qt's cache keeps a template after an item that it is built on has changed. A release brings its templates
        // compiled, and caches none.
        qputenv("QML_DISABLE_DISK_CACHE", "1");
#endif
    }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QGuiApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            report_failure(error);
            return true;
        }
    }
};
