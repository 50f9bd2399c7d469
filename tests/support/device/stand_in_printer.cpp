/*
 * Plays a serial label printer: it lists paired devices, opens links and parses the bytes written
 * to them. A write adds to the link's pending bytes, from which take_command removes whole
 * commands, leaving status answers with the link and labels, lines and picture rows with the
 * printer. A read completes when enough answers have come, the link is down or its time is up. The
 * results of reads, opens and closes are posted to the event loop, not delivered inside the call.
 * Links refer to the printer, which must outlive them.
 */
#include "support/device/stand_in_printer.h"

#include "platform/device.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The queued call runs after the caller has returned, and Qt drops it if the owner is destroyed
// first.
void later(QObject* owner, std::function<void()> action) {
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

constexpr char escape = 0x1B;
constexpr char group = 0x1D;
constexpr char data_link = 0x10;
constexpr int fixed_status_bits = 0x12;

} // namespace

class Stand_In_Printer::Link : public Serial_Link {
public:
    Link(Stand_In_Printer& printer, qsizetype cut_after) : printer_(printer), cut_after_(cut_after) {
        ++printer_.links_open;
    }

    ~Link() override {
        if (up_)
            --printer_.links_open;
    }

    bool write(const QByteArray& bytes) override {
        if (!up_)
            return false;
        QByteArray taken = bytes;
        // With a limit of 300 and 250 bytes already sent, a write of 100 passes on 50, takes the
        // link down and returns false. A negative limit means no cut.
        if (cut_after_ >= 0 && sent_ + taken.size() > cut_after_) {
            taken.truncate(cut_after_ - sent_);
            cut_ = true;
        }
        sent_ += taken.size();
        printer_.received += taken;
        pending_ += taken;
        // Stops at an incomplete command, whose bytes stay in pending_ for the next write, or
        // after a failure, which empties it.
        while (!pending_.isEmpty() && printer_.take_command(pending_, answers_)) {
        }
        if (cut_)
            go_down();
        answer_read();
        return !cut_;
    }

    void read(qsizetype count, std::chrono::milliseconds timeout, QObject* owner,
              std::function<void(QByteArray)> done) override {
        read_ = Read{count, owner, std::move(done)};
        // The number also moves on when a read completes, so the timeout of an earlier read finds
        // another value and does nothing.
        const int generation = ++generation_;
        device().clock().after(timeout, &context_, [this, generation] {
            if (generation == generation_)
                answer_read(true);
        });
        // Enough answers may be there already, or the link may be down; without this look, such a
        // read would sit until its timeout.
        later(&context_, [this] { answer_read(); });
    }

    void close(QObject* owner, std::function<void(bool)> done) override {
        // Noted before go_down clears it, so that closing a link that was cut reports false.
        const bool was_up = up_;
        // A link that was cut is exempt, since the cut may fall in the middle of a command.
        if (up_ && !pending_.isEmpty())
            ADD_FAILURE() << "The link closed inside a command: " << pending_.toHex(' ').left(60).toStdString();
        go_down();
        ++printer_.closes;
        const bool cleanly = was_up && !printer_.fail_on_close;
        later(&context_, [owner = QPointer<QObject>(owner), done = std::move(done), cleanly] {
            if (owner)
                done(cleanly);
        });
    }

private:
    struct Read {
        qsizetype count;
        QPointer<QObject> owner;
        std::function<void(QByteArray)> done;
    };

    // Takes effect once, so a cut followed by a close and the destructor lowers links_open by one
    // in all.
    void go_down() {
        if (!up_)
            return;
        up_ = false;
        --printer_.links_open;
    }

    void answer_read(bool whatever_there_is = false) {
        // A link that is up waits for the full count. Once it is down, or on a timeout, the read
        // gets what there is, possibly nothing.
        if (!read_ || (up_ && !whatever_there_is && answers_.size() < read_->count))
            return;
        const QByteArray bytes = answers_.left(read_->count);
        answers_.remove(0, bytes.size());
        const Read read = *std::exchange(read_, std::nullopt);
        ++generation_;
        if (read.owner)
            later(read.owner, [read, bytes] { read.done(bytes); });
    }

    Stand_In_Printer& printer_;
    QObject context_;
    QByteArray pending_;
    QByteArray answers_;
    std::optional<Read> read_;
    int generation_ = 0;
    qsizetype sent_ = 0;
    qsizetype cut_after_;
    bool cut_ = false;
    bool up_ = true;
};

void Stand_In_Printer::bonded_devices(QObject* owner, std::function<void(Bonded)> done) {
    later(owner, [owner = QPointer<QObject>(owner), done = std::move(done), found = Bonded{bonded, has_adapter}] {
        if (owner)
            done(found.has_adapter ? found : Bonded{.devices = {}, .has_adapter = false});
    });
}

void Stand_In_Printer::open(const QString& wanted, QObject* owner,
                            std::function<void(std::unique_ptr<Serial_Link>, QString)> done) {
    opened_addresses.push_back(wanted);
    const bool reachable =
        has_adapter && !off && std::ranges::any_of(bonded, [&](const auto& known) { return known.address == wanted; });
    qsizetype cut_after = -1;
    if (reachable && links_to_drop > 0) {
        --links_to_drop;
        cut_after = drop_after;
    }
    // std::function needs a callable that can be copied, which a captured unique_ptr would
    // prevent, hence the shared holder. If the owner has gone, the link is destroyed along with
    // the holder.
    auto link =
        std::make_shared<std::unique_ptr<Serial_Link>>(reachable ? std::make_unique<Link>(*this, cut_after) : nullptr);
    later(owner, [owner = QPointer<QObject>(owner), done = std::move(done), link] {
        if (!owner)
            return;
        if (!*link)
            return done(nullptr, "Connection refused");
        done(std::move(*link), {});
    });
}

bool Stand_In_Printer::take_command(QByteArray& pending, QByteArray& answers) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(pending[at]); };
    const auto need = [&](qsizetype count) { return pending.size() >= count; };
    const auto fail = [&](const char* what) {
        ADD_FAILURE() << what << ": " << pending.toHex(' ').left(60).toStdString();
        pending.clear();
        return false;
    };

    if (pending[0] == escape) {
        if (!need(2))
            return false;
        if (pending[1] == '@') {
            rows_.clear();
            pending.remove(0, 2);
            return true;
        }
        if (pending[1] == 'd') {
            if (!need(3))
                return false;
            // One bit is one dot, so 48 bytes make a row of 384 dots, and a set bit is black by
            // the colours below.
            QImage label(line_bytes * 8, int(rows_.size()), QImage::Format_Mono);
            label.setColor(0, qRgb(255, 255, 255));
            label.setColor(1, qRgb(0, 0, 0));
            for (int y = 0; y < label.height(); ++y)
                std::memcpy(label.scanLine(y), rows_[y].constData(), line_bytes);
            labels.push_back(label.convertToFormat(QImage::Format_RGB32));
            rows_.clear();
            pending.remove(0, 3);
            return true;
        }
        return fail("An unknown command");
    }
    if (pending[0] == data_link) {
        if (!need(3))
            return false;
        if (pending[1] != 0x04 || byte(2) < 1 || byte(2) > 4)
            return fail("An unknown status request");
        int status = fixed_status_bits;
        // An open cover and missing paper together give 0x12 | 0x04 | 0x20 = 0x36. Request 4 tells
        // of the paper alone: 0x12 | 0x60 = 0x72.
        if (byte(2) == 2)
            status |= (cover_open ? 0x04 : 0) | (out_of_paper ? 0x20 : 0);
        if (byte(2) == 4)
            status |= out_of_paper ? 0x60 : 0;
        if (!silent)
            answers += char(status);
        // The request is used up even when the printer is silent; the link's read then ends by its
        // timeout.
        pending.remove(0, 3);
        return true;
    }
    if (pending[0] == group) {
        if (!need(8))
            return false;
        if (pending[1] != 'v' || pending[2] != '0' || byte(3) != 0)
            return fail("An unknown picture command");
        // The low byte comes first: 0x30 0x00 is a width of 48 bytes, and 0x00 0x01 is a height of
        // 256, the largest accepted.
        const int width = byte(4) | byte(5) << 8;
        const int height = byte(6) | byte(7) << 8;
        if (width < 1 || width > line_bytes || height < 1 || height > 256)
            return fail("A picture block of a size the printer cannot take");
        // The header counts too: a block of 48 bytes by 256 rows is complete at 8 + 12288 = 12296
        // bytes.
        const qsizetype size = 8 + qsizetype(width) * height;
        if (!need(size))
            return false;
        // What follows a block must be a command, or its header lied about its size.
        if (pending.size() > size && !QByteArray("\x1b\x10\x1d").contains(pending[size]))
            return fail("A picture block longer than its header says");
        for (int y = 0; y < height; ++y) {
            // A block narrower than the head is filled up with zero bytes on the right, which
            // print white.
            QByteArray row(line_bytes, '\0');
            std::memcpy(row.data(), pending.constData() + 8 + qsizetype(y) * width, width);
            rows_.push_back(row);
        }
        pending.remove(0, size);
        return true;
    }
    // Text may start with any byte from 0x20 up. The comparison is unsigned, so the first byte of
    // an accented letter in UTF-8 counts as text.
    if (byte(0) >= 0x20) {
        const qsizetype end = pending.indexOf('\n');
        if (end < 0)
            return false;
        lines.push_back(QString::fromUtf8(pending.left(end)));
        pending.remove(0, end + 1);
        return true;
    }
    return fail("Bytes that are no command");
}
