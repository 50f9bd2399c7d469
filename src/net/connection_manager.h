#pragma once

#include "core/singleton.h"

#include <map>

class IConnection_Observer {
public:
    virtual void On_Connection_Changed(bool connected, const QString& type) = 0;

protected:
    ~IConnection_Observer() = default;
};

/// Knows whether the device is online, by the platform's word, and passes every report on to its observers.
/// It is ready as soon as it exists.
class ConnectionManager : public Singleton<ConnectionManager> {
public:
    ConnectionManager();

    static bool Connected() { return Instance().connected_; }
    /// The state before the last report, which may repeat the current one.
    static bool Connected_Before() { return Instance().connected_before_; }

    /// The observer, a QObject, is told the current state at once, and is forgotten when it is destroyed.
    template <class Observer>
    int Register_Connection_Observer(Observer* observer) {
        return add(observer, observer);
    }
    void Remove_Connection_Observer(int id) { observers_.erase(id); }

private:
    int add(QObject* owner, IConnection_Observer* observer);
    void On_Inet_Change(bool connected, const QString& type);

    std::map<int, IConnection_Observer*> observers_;
    int next_id_ = 0;
    bool connected_ = false;
    bool connected_before_ = false;
    QString type_;
    bool paused_ = false;
};
