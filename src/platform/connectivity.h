#pragma once

#include <QObject>
#include <QString>

/// What the device says about its network. No request is made to confirm it.
class Connectivity : public QObject {
    Q_OBJECT
public:
    bool connected() const { return connected_; }
    QString type() const { return type_; }

    /// For the platform to call, on the main thread. A report that repeats the state is passed on too.
    void report(bool connected, const QString& type) {
        connected_ = connected;
        type_ = type;
        emit reported(connected, type);
    }

signals:
    void reported(bool connected, const QString& type);

private:
    bool connected_ = false;
    QString type_;
};
