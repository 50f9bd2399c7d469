/*
 * Passes a file to the device's launcher and turns the failure it may return into a yes or no, a
 * toast and a log line.
 */
#include "ui/viewers/open_with_system.h"

#include "core/words.h"
#include "platform/device.h"
#include "platform/launcher.h"
#include "platform/toasts.h"

#include <QDebug>

bool Open_With_System::open(const QString& path) {
    const auto failure = device().launcher().open_file(path);
    if (!failure)
        return true;
    // An empty failure holds no reason to log; it only selects the other toast.
    if (!failure->isEmpty())
        qInfo().noquote() << "The system opened no application for the file:" << *failure;
    device().toasts().show(word(failure->isEmpty() ? "txt_File_Kind_Not_Opened" : "txt_File_Not_Opened"));
    return false;
}
