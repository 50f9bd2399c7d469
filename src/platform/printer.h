#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

/// A device paired with this one, as the system lists it.
struct Bonded_Device {
    QString name;
    QString address;
};

/// An open serial-port link to a paired device, such as a label printer. Every callback runs on the main thread,
/// never inside the call that asked for it, and is dropped with its `owner`. Destroying the link cuts it at once.
class Serial_Link {
public:
    virtual ~Serial_Link() = default;

    /// Queues bytes behind those written before. False once the link is down: nothing more will arrive.
    virtual bool write(const QByteArray& bytes) = 0;

    /// Hands over the next `count` bytes received, or fewer (perhaps none) when `timeout` passes on the device's
    /// clock first or the link drops.
    virtual void read(qsizetype count, std::chrono::milliseconds timeout, QObject* owner,
                      std::function<void(QByteArray)> done) = 0;

    /// Sends what is still queued, then disconnects. False when the bytes could not all be handed over or the
    /// device did not let go cleanly; the link is down in either case.
    virtual void close(QObject* owner, std::function<void(bool)> done) = 0;
};

/// The paired devices that speak over a serial port. Its callbacks keep the rules of `Serial_Link`.
class Printer_Ports {
public:
    struct Bonded {
        std::vector<Bonded_Device> devices; ///< in the order the system gives them
        bool has_adapter = true;
    };

    virtual ~Printer_Ports() = default;

    virtual void bonded_devices(QObject* owner, std::function<void(Bonded)> done) = 0;

    /// The link, or null with what went wrong when the device cannot be reached.
    virtual void open(const QString& address, QObject* owner,
                      std::function<void(std::unique_ptr<Serial_Link>, QString)> done) = 0;
};

/// Where the device has no radio for printers: nothing is paired, and nothing can be opened.
class No_Printer_Ports : public Printer_Ports {
public:
    void bonded_devices(QObject* owner, std::function<void(Bonded)> done) override;
    void open(const QString& address, QObject* owner,
              std::function<void(std::unique_ptr<Serial_Link>, QString)> done) override;
};
