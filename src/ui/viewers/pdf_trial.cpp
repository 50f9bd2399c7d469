/*
 * Runs the PDF library in a child process and talks to it over a socket pair, under a time limit
 * for each exchange. `read` starts the child, sends it the document and takes back the page count
 * and the first shape. The process object then serves `measure` and `draw`, one request at a time
 * under a mutex. A broken exchange or an answer that does not fit kills the child, and from then
 * on measuring gives nothing and drawing gives white paper.
 */
#include "ui/viewers/pdf_trial.h"

#include "ui/viewers/pdf_reader_protocol.h"
#include "ui/viewers/pdf_reading.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

/// The reader program, beside the running one.
std::string reader_path() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / pdf_reader_program).string();
}

// Every byte went through; or the reader ended, the socket failed or the answer made no sense; or
// time ran out.
enum class Heard { whole, refused, late };

/// One exchange with the reader: each byte that goes through is progress, and moves the deadline on, but never past
/// the exchange's end.
class Exchange {
public:
    Exchange(int socket, std::chrono::milliseconds longest) : socket_(socket), end_(Clock::now() + longest) {}

    Heard send(const void* from, std::size_t size) {
        const auto* at = static_cast<const char*>(from);
        while (size > 0) {
            if (const Heard wait = wait_for(POLLOUT); wait != Heard::whole)
                return wait;
            // The socket may take only part of the bytes, so the loop goes on from where it
            // stopped. The call must not block, or it would wait beyond the deadline that
            // `wait_for` keeps.
            const ssize_t put = ::send(socket_, at, size, MSG_NOSIGNAL | MSG_DONTWAIT); // an ended reader is no signal
            if (put < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (put <= 0)
                return Heard::refused;
            at += put;
            size -= std::size_t(put);
            moved();
        }
        return Heard::whole;
    }

    Heard receive(void* to, std::size_t size) {
        auto* at = static_cast<char*>(to);
        while (size > 0) {
            if (const Heard wait = wait_for(POLLIN); wait != Heard::whole)
                return wait;
            const ssize_t got = ::recv(socket_, at, size, MSG_DONTWAIT);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (got <= 0)
                return Heard::refused; // it ended without a word
            at += got;
            size -= std::size_t(got);
            moved();
        }
        return Heard::whole;
    }

    // Sends the value's raw bytes, so it must be a plain number or an array of them: two
    // `std::int32_t` go out as 8 bytes.
    template <class Value>
    Heard send(const Value& value) {
        return send(&value, sizeof value);
    }

    template <class Value>
    Heard receive(Value& value) {
        return receive(&value, sizeof value);
    }

private:
    // If the deadline were 5 s and the exchange 12 s long, a byte at 9 s would move the limit to
    // 12 s, not to 14 s.
    void moved() { until_ = std::min(Clock::now() + pdf_reader().deadline, end_); }

    /// Waits for the socket to be ready for `events`, until the deadline at most.
    Heard wait_for(short events) const {
        for (;;) {
            const auto now = Clock::now();
            if (now >= until_)
                return Heard::late;
            // The time left is rounded up, as a last fraction of a millisecond cut to 0 would make
            // this loop spin. After an interruption or a timeout the clock is read again.
            pollfd waiting{.fd = socket_, .events = events, .revents = 0};
            const int ready =
                ::poll(&waiting, 1, int(std::chrono::ceil<std::chrono::milliseconds>(until_ - now).count()));
            // A closed or failed socket also counts as ready; the `send` or `recv` that follows
            // then reports it.
            if (ready > 0)
                return Heard::whole;
            if (ready < 0 && errno != EINTR)
                return Heard::refused;
        }
    }

    int socket_;
    Clock::time_point end_;
    // Has to stay below `end_`, which it reads: members are initialised in the order they are
    // declared.
    Clock::time_point until_ = std::min(Clock::now() + pdf_reader().deadline, end_);
};

/// The deadline and the time for so many megabytes.
std::chrono::milliseconds time_for_bytes(std::uint64_t bytes) {
    // Counted in fractions, so half a megabyte adds half of `per_megabyte`.
    return pdf_reader().deadline + std::chrono::milliseconds(std::int64_t(double(pdf_reader().per_megabyte.count()) *
                                                                          double(bytes) / double(1 << 20)));
}

// Only for an exchange that did not go through whole; `whole` would come out as unreadable.
Pdf_Trial trial_of(Heard heard) {
    return heard == Heard::late ? Pdf_Trial::too_slow : Pdf_Trial::unreadable;
}

/// The reader's answer once it has read, past its signs of progress: no more than one for each node of a tree that
/// can be read.
Heard answer_of(Exchange& exchange, char& answer) {
    // Runs once more than the most steps, which leaves room for the answer itself after 1,000,000
    // of them.
    for (std::uint32_t steps = 0; steps <= pdf_reader_most_pages; ++steps) {
        if (const Heard heard = exchange.receive(answer); heard != Heard::whole || answer != pdf_reader_step)
            return heard;
    }
    return Heard::refused;
}

/// A height over a width that a page can have.
double shape_of(double shape) {
    return std::isfinite(shape) && shape > 0 ? shape : 1;
}

} // namespace

Pdf_Reader& pdf_reader() {
    static auto* reader = new Pdf_Reader; // never destroyed: a reading may still be under way as the program ends
    return *reader;
}

Pdf_Reader_Process::Reading Pdf_Reader_Process::read(const QByteArray& bytes) {
    const std::uint64_t size = std::uint64_t(bytes.size());
    if (size > pdf_reader_largest_document)
        return {.trial = Pdf_Trial::unreadable};

    int ends[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile. The copies made below
    // as the child's standard input and output do not inherit the flag, so those two stay open in
    // the reader.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {.trial = Pdf_Trial::no_reader};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string program = pdf_reader().program.empty() ? reader_path() : pdf_reader().program;
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t process = -1;
    const int spawned = ::posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ);
    // This side's copy of `ends[1]` is closed as well: while it stayed open, the reader's exit
    // would not show as the end of the stream, only as silence until the deadline.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return {.trial = Pdf_Trial::no_reader};
    }
    // From here the object owns the socket and the process, so each early return below closes the
    // one and ends the other.
    std::unique_ptr<Pdf_Reader_Process> reader(new Pdf_Reader_Process(ends[0], process));

    Exchange exchange(reader->socket_, time_for_bytes(size));
    char answer = 0;
    std::uint32_t pages = 0;
    double first_shape = 1;
    // Each step runs only if the one before went through, so `heard` keeps the first failure.
    Heard heard = exchange.send(size);
    if (heard == Heard::whole)
        heard = exchange.send(bytes.constData(), std::size_t(size));
    if (heard == Heard::whole)
        heard = answer_of(exchange, answer);
    if (heard == Heard::whole && answer != pdf_reader_read)
        heard = Heard::refused;
    if (heard == Heard::whole)
        heard = exchange.receive(pages);
    if (heard == Heard::whole && (pages == 0 || pages > pdf_reader_most_pages))
        heard = Heard::refused;
    if (heard == Heard::whole)
        heard = exchange.receive(first_shape);
    if (heard != Heard::whole)
        return {.trial = trial_of(heard)};
    return {.trial = Pdf_Trial::read,
            .reader = std::move(reader),
            .page_count = int(pages),
            .first_shape = shape_of(first_shape)};
}

Pdf_Reader_Process::Pdf_Reader_Process(int socket, pid_t process) : socket_(socket), process_(process) {}

Pdf_Reader_Process::~Pdf_Reader_Process() {
    ::close(socket_);
    ::kill(process_, SIGKILL); // it is ending with its socket closed, or is ended here
    // Collects the ended child, which would otherwise stay behind as a zombie; a signal that
    // interrupts the wait only restarts it.
    while (::waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Leaves the socket and the `waitpid` to the destructor. Until that wait the process number cannot
// be given to another process, so the second kill there hits no stranger.
void Pdf_Reader_Process::fail() {
    failed_ = true;
    ::kill(process_, SIGKILL);
}

std::optional<QList<double>> Pdf_Reader_Process::measure(int first, int count) {
    const std::lock_guard asking(asking_);
    if (failed_)
        return std::nullopt;
    // The time grows with the pages asked for, on top of one deadline.
    Exchange exchange(socket_, pdf_reader().deadline + count * pdf_reader().per_page);
    const std::int32_t asked[] = {first, count};
    char answer = 0;
    QList<double> shapes(count);
    Heard heard = exchange.send(pdf_reader_measure);
    if (heard == Heard::whole)
        heard = exchange.send(asked);
    if (heard == Heard::whole)
        heard = exchange.receive(answer);
    if (heard == Heard::whole && answer == pdf_reader_measured)
        heard = exchange.receive(shapes.data(), shapes.size() * sizeof(double));
    if (heard != Heard::whole || answer != pdf_reader_measured) {
        fail(); // it cannot measure the pages that the document holds: it is no longer to be believed
        return std::nullopt;
    }
    for (double& shape : shapes)
        shape = shape_of(shape);
    return shapes;
}

QImage Pdf_Reader_Process::draw(int page, double shape, int width) {
    // Worked out on this side too, so the picture's memory depends on the size expected here and
    // not on what the reader claims.
    const QSize size = pdf_paper_size(shape, width);
    const std::lock_guard asking(asking_);
    if (!failed_) {
        // Four bytes a pixel: a page of 1000 by 1400 is given the time for 5,600,000 bytes, about
        // 5.3 megabytes.
        Exchange exchange(socket_, time_for_bytes(std::uint64_t(size.width()) * std::uint64_t(size.height()) * 4));
        const std::int32_t asked[] = {page, width};
        char answer = 0;
        std::int32_t drawn[2] = {0, 0};
        Heard heard = exchange.send(pdf_reader_draw);
        if (heard == Heard::whole)
            heard = exchange.send(asked);
        if (heard == Heard::whole)
            heard = exchange.receive(answer);
        if (heard == Heard::whole && answer == pdf_reader_drawn)
            heard = exchange.receive(drawn);
        // The reader's picture is the one asked for, or the reader is no longer to be believed.
        if (heard == Heard::whole && answer == pdf_reader_drawn && QSize(drawn[0], drawn[1]) == size) {
            QImage picture(size, QImage::Format_RGB32);
            // The first line that fails ends the loop, and a picture cut short is dropped for
            // white paper.
            for (int line = 0; heard == Heard::whole && line < size.height(); ++line)
                heard = exchange.receive(picture.scanLine(line), std::size_t(size.width()) * 4);
            if (heard == Heard::whole)
                return picture;
        }
        // A plain "unreadable" is a complete answer and leaves the stream in step, so the reader
        // is kept. After anything else, bytes left unread could be taken for the next answer.
        if (heard != Heard::whole || answer != pdf_reader_unreadable)
            fail();
    }
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    return paper;
}
