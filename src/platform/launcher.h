#pragma once

#include <QString>

#include <optional>

/// The way into the application from another one, and the way out to it.
class Launcher {
public:
    enum class Start { afresh, as_left };

    virtual ~Launcher() = default;

    /// The extra "user" of the intent that last started or resumed the application; null when there is none.
    virtual QString user_extra() const = 0;

    /// Starts another application. Gives the reason when it could not be started.
    [[nodiscard]] virtual std::optional<QString> start_application(const QString& package, Start start) = 0;

    /// Hands a file of the data folder to the application that the system has for its kind. Gives the reason when
    /// there is none, or an empty reason for a kind that is not a document.
    [[nodiscard]] virtual std::optional<QString> open_file(const QString& path) = 0;
};
