/*
 * Finds paired devices and opens RFCOMM serial links to them, turning the signals of Qt Bluetooth
 * into single answers. A search or a connection attempt can end by success, error or timeout; the
 * first of these marks a helper object as answered, and the rest are ignored. A connected socket
 * passes into a Bluetooth_Link, which buffers what it receives and keeps at most one read and one
 * close waiting. The helper objects are children of the caller's owner, so they end with it.
 */
#include "platform/linux/bluetooth/linux_bluetooth.h"

#include "platform/device.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QPointer>

namespace {

using namespace std::chrono_literals;

// The system lists the devices that it already knows as soon as a search starts; a printer that is paired is among
// them, so the search need not run its full course.
constexpr auto known_devices_time = 3s;
constexpr auto connect_time = 10s;
// A label is some tens of kilobytes, which the slowest link hands over in a few seconds.
constexpr auto drain_time = 30s;

// Queues the action on the event loop, so it runs after the present call has returned. Qt discards
// it if the owner is destroyed first.
void later(QObject* owner, std::function<void()> action) {
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

class Bluetooth_Link : public Serial_Link {
public:
    explicit Bluetooth_Link(std::unique_ptr<QBluetoothSocket> socket) : socket_(std::move(socket)) {
        QObject::connect(socket_.get(), &QIODevice::readyRead, &context_, [this] {
            received_ += socket_->readAll();
            answer_read(false);
        });
        QObject::connect(socket_.get(), &QBluetoothSocket::disconnected, &context_, [this] {
            answer_read(true);
            answer_close(!closing_failed_ && socket_->bytesToWrite() == 0);
        });
        // An error before close() counts too: the flag stays set, so a later disconnect is not
        // reported as clean.
        QObject::connect(socket_.get(), &QBluetoothSocket::errorOccurred, &context_, [this] {
            closing_failed_ = true;
            answer_read(true);
            answer_close(false);
        });
        // Disconnecting waits until the last queued byte has gone. Without a waiting close, an
        // empty queue is normal and the link stays up.
        QObject::connect(socket_.get(), &QIODevice::bytesWritten, &context_, [this] {
            if (close_ && socket_->bytesToWrite() == 0)
                socket_->disconnectFromService();
        });
    }

    ~Bluetooth_Link() override { socket_->abort(); }

    bool write(const QByteArray& bytes) override { return is_up() && socket_->write(bytes) == bytes.size(); }

    void read(qsizetype count, std::chrono::milliseconds timeout, QObject* owner,
              std::function<void(QByteArray)> done) override {
        // One read waits at a time: a new one replaces an unanswered one, whose `done` is then
        // never called.
        read_ = Pending_Read{.count = count, .owner = owner, .done = std::move(done)};
        const int generation = ++read_generation_;
        // The timer is not cancelled, so it carries its generation. The first read gets 1, its
        // answer raises the counter to 2, and the next read gets 3: the first timer then compares
        // 1 with 3 and does nothing.
        device().clock().after(timeout, &context_, [this, generation] {
            if (generation == read_generation_)
                answer_read(true);
        });
        // Bytes that came earlier may already be enough; on a dead link no signal will come, so
        // the read is answered with what is buffered.
        later(&context_, [this] { answer_read(!is_up()); });
    }

    void close(QObject* owner, std::function<void(bool)> done) override {
        close_ = Pending_Close{.owner = owner, .done = std::move(done)};
        if (!is_up()) {
            later(&context_, [this] { answer_close(false); });
            return;
        }
        device().clock().after(drain_time, &context_, [this] {
            closing_failed_ = true;
            socket_->abort();
            answer_close(false);
        });
        // With nothing queued, no bytesWritten signal would come to start the disconnect.
        if (socket_->bytesToWrite() == 0)
            socket_->disconnectFromService();
    }

private:
    struct Pending_Read {
        qsizetype count;
        QPointer<QObject> owner;
        std::function<void(QByteArray)> done;
    };
    struct Pending_Close {
        QPointer<QObject> owner;
        std::function<void(bool)> done;
    };

    bool is_up() const { return socket_->state() == QBluetoothSocket::SocketState::ConnectedState; }

    void answer_read(bool whatever_there_is) {
        if (!read_ || (!whatever_there_is && received_.size() < read_->count))
            return;
        // With 10 bytes buffered and a count of 4, the first 4 are handed over and 6 stay for the
        // next read.
        const QByteArray bytes = received_.left(read_->count);
        received_.remove(0, bytes.size());
        // Emptied before `done` runs, because `done` may ask for the next read at once.
        const Pending_Read read = *std::exchange(read_, std::nullopt);
        ++read_generation_;
        if (read.owner)
            read.done(bytes);
    }

    void answer_close(bool cleanly) {
        if (!close_)
            return;
        const Pending_Close close = *std::exchange(close_, std::nullopt);
        if (close.owner)
            close.done(cleanly);
    }

    std::unique_ptr<QBluetoothSocket> socket_;
    // Receives the socket's signals and the timers. Declared after `socket_`, it is destroyed
    // before it, so signals from the socket's own destruction no longer reach the handlers.
    QObject context_;
    QByteArray received_;
    std::optional<Pending_Read> read_;
    int read_generation_ = 0;
    std::optional<Pending_Close> close_;
    bool closing_failed_ = false;
};

} // namespace

void Linux_Bluetooth::bonded_devices(QObject* owner, std::function<void(Bonded)> done) {
    if (QBluetoothLocalDevice::allDevices().isEmpty()) {
        later(owner, [done = std::move(done)] { done({.devices = {}, .has_adapter = false}); });
        return;
    }
    auto* agent = new QBluetoothDeviceDiscoveryAgent(owner);
    auto found = std::make_shared<Bonded>();
    // The agent may fail inside `start`, and the answer never comes inside the call.
    auto finish = [agent, found, owner = QPointer<QObject>(owner), done = std::move(done)] {
        if (agent->property("answered").toBool())
            return;
        agent->setProperty("answered", true);
        agent->stop();
        const QBluetoothLocalDevice adapter;
        // A search also turns up strangers in range; only devices paired with this adapter stay.
        std::erase_if(found->devices, [&](const Bonded_Device& known) {
            return adapter.pairingStatus(QBluetoothAddress(known.address)) == QBluetoothLocalDevice::Unpaired;
        });
        agent->deleteLater();
        if (owner)
            later(owner, [found, done] { done(*found); });
    };
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, agent,
                     [found](const QBluetoothDeviceInfo& info) {
                         found->devices.push_back({.name = info.name(), .address = info.address().toString()});
                     });
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, agent, finish);
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, agent, finish);
    device().clock().after(known_devices_time, agent, finish);
    agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
}

void Linux_Bluetooth::open(const QString& address, QObject* owner,
                           std::function<void(std::unique_ptr<Serial_Link>, QString)> done) {
    auto socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    QBluetoothSocket* raw = socket.get();
    auto* attempt = new QObject(owner);
    // std::function needs captures that can be copied, so the unique_ptr sits in a shared_ptr
    // until the answer moves the socket out.
    auto held = std::make_shared<std::unique_ptr<QBluetoothSocket>>(std::move(socket));
    // The socket may fail inside `connectToService`, and the answer never comes inside the call.
    auto answer = [attempt, held, done = std::move(done)](bool connected, const QString& error) {
        if (!*held || attempt->property("answered").toBool())
            return;
        attempt->setProperty("answered", true);
        // From here until the queued answer runs, further socket signals must not reach this
        // attempt.
        QObject::disconnect(held->get(), nullptr, attempt, nullptr);
        later(attempt, [attempt, held, done, connected, error] {
            std::unique_ptr<QBluetoothSocket> socket = std::move(*held);
            attempt->deleteLater();
            if (connected)
                done(std::make_unique<Bluetooth_Link>(std::move(socket)), {});
            else
                done(nullptr, error);
        });
    };
    QObject::connect(raw, &QBluetoothSocket::connected, attempt, [answer] { answer(true, {}); });
    QObject::connect(raw, &QBluetoothSocket::errorOccurred, attempt,
                     [answer, raw] { answer(false, raw->errorString()); });
    device().clock().after(connect_time, attempt, [answer] { answer(false, "The device did not answer"); });
    raw->connectToService(QBluetoothAddress(address), QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
}
