#pragma once

#include "platform/launcher.h"
#include "platform/lifecycle.h"

#include <memory>

class QLocalServer;

/// Intents on a desktop. At start the extra "user" is the environment variable TORVALE_USER. To resume a running
/// application, a launcher writes the new extra as one line to the local socket "intent" in `socket_folder`.
/// A package identifier is the name or path of a program.
class Linux_Launcher : public Launcher {
public:
    Linux_Launcher(const QString& socket_folder, Lifecycle& lifecycle);
    ~Linux_Launcher() override;

    QString user_extra() const override { return user_extra_; }
    std::optional<QString> start_application(const QString& package, Start start) override;
    /// Through xdg-open.
    std::optional<QString> open_file(const QString& path) override;

private:
    void accept_intent();

    Lifecycle& lifecycle_;
    QString user_extra_;
    std::unique_ptr<QLocalServer> server_;
};
