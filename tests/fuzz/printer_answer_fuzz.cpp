// What the label printer sends back while the driver prints, through a link of the platform's printer interface.
//
// The first byte of the input says how the link behaves: whether it drops after some bytes, whether the printer lets
// go cleanly. The rest is what the printer sends, one chunk after each status request: a byte that counts the chunk
// (from 0, silence, to 3) and then its bytes. Beyond not failing, the driver must print only when the printer said it
// is ready, name the fault that its answers show, and close the link once, whatever came back.

#include "application.h"
#include "platform/printer.h"
#include "screens/operations/print/pos_printer.h"

#include <QPointer>

#include <cstdint>

namespace {

constexpr const char* address = "00:19:01:2A:3B:4C";

void later(QObject* owner, std::function<void()> action) {
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

/// The printer's side of one print.
struct Script {
    bool drops = false;       ///< the link goes down after `drop_after` bytes are written
    qsizetype drop_after = 0; ///< of what the driver writes
    bool closes_cleanly = true;
    QByteArray rest; ///< the chunks still to be sent

    // What happened.
    QByteArray written;
    QByteArray answered; ///< every byte the printer sent
    int links = 0;
    int closes = 0;
};

class Fake_Link : public Serial_Link {
public:
    explicit Fake_Link(Script& script) : script_(script) { ++script_.links; }

    bool write(const QByteArray& bytes) override {
        if (!up_)
            return false;
        if (script_.drops && script_.written.size() + bytes.size() > script_.drop_after) {
            script_.written += bytes.left(script_.drop_after - script_.written.size());
            up_ = false;
            return false;
        }
        script_.written += bytes;
        // A status request is answered with the next chunk of the printer's bytes.
        for (qsizetype at = bytes.indexOf("\x10\x04"); at >= 0; at = bytes.indexOf("\x10\x04", at + 2)) {
            if (script_.rest.isEmpty())
                continue;
            const qsizetype count =
                std::min<qsizetype>(static_cast<unsigned char>(script_.rest[0]) % 4, script_.rest.size() - 1);
            const QByteArray chunk = script_.rest.sliced(1, count);
            script_.rest.remove(0, count + 1);
            received_ += chunk;
            script_.answered += chunk;
        }
        return true;
    }

    void read(qsizetype count, std::chrono::milliseconds, QObject* owner,
              std::function<void(QByteArray)> done) override {
        // What has arrived, at once; an empty answer stands for the timeout.
        const QByteArray bytes = up_ ? received_.left(count) : QByteArray();
        received_.remove(0, bytes.size());
        later(owner, [owner = QPointer<QObject>(owner), done = std::move(done), bytes] {
            if (owner)
                done(bytes);
        });
    }

    void close(QObject* owner, std::function<void(bool)> done) override {
        const bool cleanly = up_ && script_.closes_cleanly;
        up_ = false;
        ++script_.closes;
        later(owner, [owner = QPointer<QObject>(owner), done = std::move(done), cleanly] {
            if (owner)
                done(cleanly);
        });
    }

private:
    Script& script_;
    QByteArray received_;
    bool up_ = true;
};

class Fake_Ports : public Printer_Ports {
public:
    Script* script = nullptr;

    void bonded_devices(QObject* owner, std::function<void(Bonded)> done) override {
        later(owner, [done = std::move(done)] { done({.devices = {{"SPP-R200III", address}}}); });
    }

    void open(const QString& wanted, QObject* owner,
              std::function<void(std::unique_ptr<Serial_Link>, QString)> done) override {
        check(wanted == address);
        auto link = std::make_shared<std::unique_ptr<Serial_Link>>(std::make_unique<Fake_Link>(*script));
        later(owner, [done = std::move(done), link] { done(std::move(*link), {}); });
    }
};

Fake_Ports* ports = nullptr;

/// What the driver must conclude from the status bytes it reads: after each request, the first byte not yet read.
/// The first answers for the cover and the paper at the head, the second for the roll.
Printer_Fault expected_fault(const QByteArray& answered) {
    if (answered.isEmpty())
        return Printer_Fault::no_answer;
    const auto first = static_cast<unsigned char>(answered[0]);
    if (first & 0x04)
        return Printer_Fault::cover_open;
    if (first & 0x20)
        return Printer_Fault::no_paper;
    if (answered.size() < 2)
        return Printer_Fault::no_answer;
    if (static_cast<unsigned char>(answered[1]) & 0x60)
        return Printer_Fault::no_paper;
    return Printer_Fault::none;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    auto fake = std::make_unique<Fake_Ports>();
    ports = fake.get();
    set_up_application(argc, argv, std::move(fake)).preferences().set(POSPrinter::device_entry, address);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    Script script{.drops = (data[0] & 0x80) != 0,
                  .drop_after = data[0] & 0x0f,
                  .closes_cleanly = (data[0] & 0x40) == 0,
                  .rest = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1)};
    ports->script = &script;

    auto outcome = std::make_shared<Printer_Outcome>();
    const Routine print = POSPrinter::Instance().TryPrintText("Bloqueo 42", outcome);
    for (int turn = 0; turn < 1000 && print.is_running(); ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    check(!print.is_running());

    check(script.links == 1 && script.closes == 1);
    const bool text_sent = script.written.contains("Bloqueo 42\n");
    check(outcome->ok == (outcome->fault == Printer_Fault::none));
    check(outcome->ok == outcome->message.isEmpty());
    check(!outcome->ok || (text_sent && outcome->printed));
    if (!script.drops && script.closes_cleanly) {
        const Printer_Fault fault = expected_fault(script.answered);
        if (fault == Printer_Fault::none)
            check(outcome->ok && text_sent);
        else
            check(outcome->fault == fault && !text_sent && !outcome->printed);
    }
    return 0;
}
