#pragma once

#include "platform/clock.h"
#include "ui/theme/word_translator.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickWindow;

/// The one window, with the engine behind it. While it lives the stage shows its scenes in it.
class App_Window : public QObject {
public:
    explicit App_Window(bool animated);
    ~App_Window() override;

    QQuickWindow& window() const { return *window_; }

private:
    void show_toast(const QString& text);
    void lay_out_anew();

    Word_Translator translator_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    Alarm toast_end_;
};
