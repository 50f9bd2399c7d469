/*
 * Owns the services of a Linux machine and hands them out by reference or pointer, so what a
 * caller gets lives no longer than the device. The order of the members matters: they are built in
 * that order, and several rely on an earlier one.
 */
#pragma once

#include "platform/camera.h"
#include "platform/device.h"
#include "platform/linux/file_analytics.h"
#include "platform/linux/linux_connectivity.h"
#include "platform/linux/linux_launcher.h"
#include "platform/linux/system_clock.h"

/// A Linux desktop or tablet. Launchers reach it through the folder "device" inside the data folder.
class Linux_Device : public Device {
public:
    /// Without `printer_ports`, no printer is ever found.
    explicit Linux_Device(const Folders& folders, std::unique_ptr<Camera> camera = {},
                          std::unique_ptr<Printer_Ports> printer_ports = {});

    const Device_Facts& facts() const override { return facts_; }
    const Folders& folders() const override { return folders_; }
    Preferences& preferences() override { return preferences_; }
    Clock& clock() override { return clock_; }
    Connectivity& connectivity() override { return connectivity_; }
    Launcher& launcher() override { return launcher_; }
    Lifecycle& lifecycle() override { return lifecycle_; }
    Permissions& permissions() override { return permissions_; }
    Toasts& toasts() override { return toasts_; }
    Analytics& analytics() override { return analytics_; }
    // Never null: the constructor puts a No_Printer_Ports where none was given.
    Printer_Ports& printer_ports() override { return *printer_ports_; }
    // Presence is checked on each call, so the answer can change to null when the camera is
    // unplugged; a pointer kept from earlier does not show that.
    Camera* camera() override { return camera_ && camera_->is_present() ? camera_.get() : nullptr; }
    Pickers* pickers() override { return nullptr; }

private:
    struct Process_Lifecycle : Lifecycle {
        void quit() override;
    };

    /// A desktop has no runtime permissions: what the user may do, the application may.
    struct User_Permissions : Permissions {
        bool is_granted(const QString&) const override { return true; }
        bool request(const QString&) override { return true; }
    };

    Folders folders_;
    // Initialised by the call that creates the data and device folders, so it stands before the
    // members that read, watch or listen there.
    QString device_folder_;
    Device_Facts facts_;
    Preferences preferences_;
    System_Clock clock_;
    Linux_Connectivity connectivity_;
    // Stands before `launcher_`, which keeps a reference to it and is destroyed first.
    Process_Lifecycle lifecycle_;
    Linux_Launcher launcher_;
    User_Permissions permissions_;
    Toasts toasts_;
    File_Analytics analytics_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<Printer_Ports> printer_ports_;
};
