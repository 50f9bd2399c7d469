/*
 * Answers for a device without printer ports: both requests get their negative answer through the
 * event loop, after the call has returned, so callers need no special case for it.
 */
#include "platform/printer.h"

#include <QPointer>

namespace {

void later(QObject* owner, std::function<void()> action) {
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

} // namespace

void No_Printer_Ports::bonded_devices(QObject* owner, std::function<void(Bonded)> done) {
    later(owner, [done = std::move(done)] { done({.devices = {}, .has_adapter = false}); });
}

void No_Printer_Ports::open(const QString&, QObject* owner,
                            std::function<void(std::unique_ptr<Serial_Link>, QString)> done) {
    later(owner, [done = std::move(done)] { done(nullptr, "This device has no Bluetooth adapter"); });
}
