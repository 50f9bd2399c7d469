#pragma once

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/connectivity.h"
#include "platform/launcher.h"
#include "platform/lifecycle.h"
#include "platform/permissions.h"
#include "platform/preferences.h"
#include "platform/printer.h"
#include "platform/toasts.h"

#include <QStringList>

class Camera;
class Pickers;

/// Where the application may keep things. No path ends in a separator.
struct Folders {
    QString data;          ///< always there, and private to the user
    QStringList removable; ///< the application's folders on removable storage, which may be absent

    QString in_data(const QString& file_name) const { return data + '/' + file_name; }
};

/// What the device says about itself.
struct Device_Facts {
    QString id;
    QString model;
    QString operating_system;
    QString language; ///< its English name: "Spanish", "English", "French"
};

/// Everything that belongs to the device rather than to the application. A port implements this and nothing else.
/// One device exists at a time, and `device()` gives it.
class Device {
public:
    Device();
    virtual ~Device();
    Q_DISABLE_COPY_MOVE(Device)

    virtual const Device_Facts& facts() const = 0;
    virtual const Folders& folders() const = 0;
    virtual Preferences& preferences() = 0;
    virtual Clock& clock() = 0;
    virtual Connectivity& connectivity() = 0;
    virtual Launcher& launcher() = 0;
    virtual Lifecycle& lifecycle() = 0;
    virtual Permissions& permissions() = 0;
    virtual Toasts& toasts() = 0;
    virtual Analytics& analytics() = 0;
    virtual Printer_Ports& printer_ports() = 0;

    /// Null on a device without a camera.
    virtual Camera* camera() = 0;

    /// Null where the system has none; the application then shows its own.
    virtual Pickers* pickers() = 0;
};

Device& device();
