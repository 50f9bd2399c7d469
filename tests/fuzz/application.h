#pragma once

// What the application has around it when it reads: a Qt application and a device with a data folder of its own.

#include "platform/linux/linux_device.h"

#include <QCoreApplication>
#include <QTemporaryDir>

inline void set_up_application(int* argc, char*** argv) {
    static const QCoreApplication application(*argc, *argv);
    static const QTemporaryDir data_folder;
    static const Linux_Device device(Folders{.data = data_folder.path()});
}
