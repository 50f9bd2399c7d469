#pragma once

// What the application has around it when it reads: a Qt application and a device with a data folder of its own,
// and the printer ports that the target gives it, if any; and a check that ends the run where a property fails.

#include "platform/linux/linux_device.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <source_location>

/// Qt's warnings about each damaged input are dropped: writing them would take most of a run's time.
inline Linux_Device& set_up_application(int* argc, char*** argv, std::unique_ptr<Printer_Ports> printer_ports = {}) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static const QCoreApplication application(*argc, *argv);
    static const QTemporaryDir data_folder;
    static Linux_Device device(Folders{.data = data_folder.path()}, {}, std::move(printer_ports));
    return device;
}

/// Fails the run where a property of the reading does not hold.
inline void check(bool holds, std::source_location where = std::source_location::current()) {
    if (holds)
        return;
    std::fprintf(stderr, "A check failed at %s:%u\n", where.file_name(), unsigned(where.line()));
    std::abort();
}
