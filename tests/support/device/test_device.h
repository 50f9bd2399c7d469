#pragma once

#include "platform/device.h"
#include "support/device/captured_errors.h"
#include "support/device/event_loop.h"
#include "support/device/printers.h"
#include "support/device/stand_in_printer.h"
#include "support/device/test_camera.h"
#include "support/device/test_clock.h"
#include "support/device/test_pickers.h"

#include <QSet>
#include <QTemporaryDir>

#include <functional>

#include <vector>

struct Test_Launcher : Launcher {
    QString user_extra() const override { return user; }
    std::optional<QString> start_application(const QString& package, Start start) override {
        started.emplace_back(package, start);
        return std::nullopt;
    }

    std::optional<QString> open_file(const QString& path) override {
        if (refusal)
            return refusal;
        opened.push_back(path);
        return std::nullopt;
    }

    QString user;
    std::optional<QString> refusal; ///< the system's reason for taking no file, in its own words
    std::vector<std::pair<QString, Start>> started;
    std::vector<QString> opened;
};

struct Test_Lifecycle : Lifecycle {
    void quit() override { has_quit = true; }

    bool has_quit = false;
};

struct Test_Permissions : Permissions {
    bool is_granted(const QString& permission) const override { return !refused.contains(permission); }
    bool request(const QString& permission) override {
        requested << permission;
        return is_granted(permission);
    }

    QSet<QString> refused;
    QStringList requested;
};

struct Test_Analytics : Analytics {
    void log_event(const QString& name, const QVariantMap& parameters) override {
        events.emplace_back(name, parameters);
    }
    void set_user_property(const QString& name, const QString& value) override { properties[name] = value; }

    std::vector<std::pair<QString, QVariantMap>> events;
    QMap<QString, QString> properties;
};

/// A device in the test's hands: online, with a data folder of its own and a clock that stands still.
/// Destroying it ends the application's run, so it is the first member of a fixture.
/// Any error that the application reports fails the test, unless `Captured_Errors` takes it.
class Test_Device : public Device {
public:
    /// Without `data_folder` it makes one, and removes it at the end.
    explicit Test_Device(const QString& data_folder = {});
    ~Test_Device() override;

    /// Tells `before_the_signal_changes` first, when the signal comes or goes.
    void set_online(bool online) {
        if (online != online_ && before_the_signal_changes)
            before_the_signal_changes(online);
        online_ = online;
        connectivity_.report(online, online ? "WIFI" : "NONE");
    }
    bool is_online() const { return online_; }
    /// Called with the signal to come, while the application still has the one before.
    std::function<void(bool online)> before_the_signal_changes;

    const Device_Facts& facts() const override { return facts_; }
    Device_Facts& facts() { return facts_; }
    const Folders& folders() const override { return folders_; }
    Folders& folders() { return folders_; }
    Preferences& preferences() override { return preferences_; }
    Test_Clock& clock() override { return clock_; }
    Connectivity& connectivity() override { return connectivity_; }
    Test_Launcher& launcher() override { return launcher_; }
    Test_Lifecycle& lifecycle() override { return lifecycle_; }
    Test_Permissions& permissions() override { return permissions_; }
    Toasts& toasts() override { return toasts_; }
    Test_Analytics& analytics() override { return analytics_; }
    Stand_In_Printer& printer_ports() override { return printer_; }
    Test_Camera* camera() override { return camera_.present ? &camera_ : nullptr; }
    Test_Pickers* pickers() override { return pickers_.present ? &pickers_ : nullptr; }

private:
    QTemporaryDir own_folder_;
    Device_Facts facts_{.id = "7d1c5e0a94b24f36",
                        .model = "Fieldpad X10",
                        .operating_system = "Android OS 13 / API-33",
                        .language = "Spanish"};
    Folders folders_;
    Preferences preferences_;
    Test_Clock clock_;
    Connectivity connectivity_;
    Test_Launcher launcher_;
    Test_Lifecycle lifecycle_;
    Test_Permissions permissions_;
    Toasts toasts_;
    Test_Analytics analytics_;
    Test_Camera camera_;
    Test_Pickers pickers_;
    Stand_In_Printer printer_;
    bool online_ = false;
};
