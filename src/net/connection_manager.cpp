/*
 * Keeps the last known connection state and passes each accepted report from the platform to the
 * observers. Reports that arrive while the application is paused are dropped, so the platform is
 * asked again on resuming.
 */
#include "net/connection_manager.h"

#include "platform/device.h"

ConnectionManager::ConnectionManager() {
    const auto ask_platform = [this] {
        On_Inet_Change(device().connectivity().connected(), device().connectivity().type());
    };
    connect(&device().connectivity(), &Connectivity::reported, this, &ConnectionManager::On_Inet_Change);
    connect(&device().lifecycle(), &Lifecycle::paused, this, [this] { paused_ = true; });
    connect(&device().lifecycle(), &Lifecycle::resumed, this, [this, ask_platform] {
        // Cleared before asking, or `On_Inet_Change` would discard the answer.
        paused_ = false;
        ask_platform();
    });
    ask_platform();
}

int ConnectionManager::add(QObject* owner, IConnection_Observer* observer) {
    const int id = ++next_id_;
    observers_[id] = observer;
    // Ties the registration to the owner's life, so the owner must not outlive the observer.
    connect(owner, &QObject::destroyed, this, [this, id] { Remove_Connection_Observer(id); });
    observer->On_Connection_Changed(connected_, type_);
    return id;
}

void ConnectionManager::On_Inet_Change(bool connected, const QString& type) {
    if (paused_)
        return;
    connected_before_ = std::exchange(connected_, connected);
    type_ = type;
    if (connected_ != connected_before_)
        qInfo().noquote() << QString("INET CHANGED: Connected = %1, type = %2").arg(connected ? "True" : "False", type);
    // An observer may add or remove others.
    for (const auto& [id, observer] : std::map(observers_)) {
        // The loop runs over a copy; this check skips observers removed during the round.
        // Observers are called even if nothing changed.
        if (observers_.contains(id))
            observer->On_Connection_Changed(connected, type);
    }
}
