#pragma once

#include <QObject>

#include <functional>
#include <memory>

class App_Window;
class Modules;
class QQuickWindow;

/// One run of the application on the current device: its modules, its window and, at the end, the
/// shut-down of every service.
class Application : public QObject {
public:
    struct Options {
        bool animated = true;
        /// Adds entries ahead of the application's own, and so in place of those of the same name.
        std::function<void(Modules&)> install_first;
    };

    explicit Application(const Options& options);
    ~Application() override;

    /// Loads the start scene, from which everything else follows.
    static void begin();

    QQuickWindow& window() const;

private:
    std::unique_ptr<App_Window> window_;
};
