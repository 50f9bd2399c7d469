/*
 * Runs a detection model in a child process and exchanges pictures and results with it over a
 * socket pair, so that a crash of the interpreter does not end this program. Construction checks
 * the model, starts the child and sends it the model; each picture is then scaled to the input
 * size the child reported, sent, and its outputs turned into results. The model's bytes are kept,
 * because a child that has gone is replaced during a picture and must be sent them again. Every
 * wait is bounded by a deadline, and an exchange that breaks off ends the child.
 */
#include "modules/operations/detector/ssd.h"

#include "modules/operations/detector/interpreter_protocol.h"
#include "modules/operations/detector/model_check.h"

#include <QThread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

extern char** environ;

using namespace std::chrono_literals;

// The answer's arrays are copied whole into the outputs and read back by the class's own count, so
// the two sets of limits must agree.
static_assert(SSD::detections == interpreter_detections && SSD::largest_side == interpreter_largest_side);

namespace {

using Clock = std::chrono::steady_clock;

// Converting a float that does not fit an int is undefined, so NaN, infinities and values at or
// past the limits become -1, which is no class. The largest int rounds up to 2147483648 as a
// float, hence `>=`. Within range, 2.9 gives 2.
int class_id_of(float value) {
    if (!std::isfinite(value) || value <= float(std::numeric_limits<int>::min()) ||
        value >= float(std::numeric_limits<int>::max()))
        return -1;
    return int(value); // toward zero
}

/// The interpreter program, beside the running one.
std::string interpreter_path() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / interpreter_program).string();
}

} // namespace

/// The moment by which an exchange with the interpreter must have ended. A wait reads the time again at least every
/// tenth of a second, since the time given may move on by more than the wait has seen.
class SSD::Deadline {
public:
    // Keeps a reference to the clock, which must therefore outlive the deadline; the end is fixed
    // once, here.
    explicit Deadline(const Time& time) : time_(time), at_(time() + time_limit) {}

    bool passed() const { return time_() >= at_; }
    // With 250 ms left this gives 100, with 40 left it gives 40, and past the end it gives 0,
    // never the negative number that poll would take as no limit.
    int next_look_ms() const { return int(std::clamp(at_ - time_(), 0ms, 100ms).count()); }

private:
    const Time& time_;
    std::chrono::milliseconds at_;
};

namespace {

enum class Wait { ready, late, failed };

/// Waits for the socket to be ready for `events`, until the deadline at most.
Wait wait_for(int socket, short events, const auto& until) {
    for (;;) {
        // Looked at before the socket, so a peer that keeps trickling bytes cannot stretch the
        // exchange past its deadline.
        if (until.passed())
            return Wait::late;
        pollfd waiting{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&waiting, 1, until.next_look_ms());
        // A hang-up or a socket error also counts as ready: the send or recv that follows is what
        // finds it out.
        if (ready > 0)
            return Wait::ready;
        if (ready < 0 && errno != EINTR)
            return Wait::failed;
    }
}

/// False when the interpreter closed its end, having stopped, or stopped reading until the deadline passed.
bool send_all(int socket, const void* from, size_t size, const auto& until) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        if (wait_for(socket, POLLOUT, until) != Wait::ready)
            return false;
        // A stopped interpreter is no signal to us.
        const ssize_t put = ::send(socket, at, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        // The socket may take only part of the data, or none despite the poll. Since the call does
        // not block, it returns here and the next wait checks the deadline again.
        if (put < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (put <= 0)
            return false;
        at += put;
        size -= size_t(put);
    }
    return true;
}

/// False when the interpreter closed its end, having stopped, or let the deadline pass.
bool receive_all(int socket, void* to, size_t size, const auto& until) {
    auto* at = static_cast<char*>(to);
    while (size > 0) {
        if (wait_for(socket, POLLIN, until) != Wait::ready)
            return false;
        const ssize_t got = ::recv(socket, at, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // Zero bytes mean that the other end is closed.
        if (got <= 0)
            return false;
        at += got;
        size -= size_t(got);
    }
    return true;
}

template <class T>
bool receive_value(int socket, T& value, const auto& until) {
    // Copies raw bytes over the value, so T has to be a plain type with the same layout in both
    // programs.
    return receive_all(socket, &value, sizeof value, until);
}

std::optional<std::string> receive_text(int socket, const auto& until) {
    std::uint32_t length = 0;
    // The length comes from the other process, so it is limited to 1048576 bytes before any memory
    // is set aside for it.
    if (!receive_value(socket, length, until) || length > (1u << 20))
        return std::nullopt;
    std::string text(length, '\0');
    if (!receive_all(socket, text.data(), text.size(), until))
        return std::nullopt;
    return text;
}

std::string late_on(const char* what) {
    return "the interpreter took longer than " + std::to_string(SSD::time_limit.count() / 1000) + " s on " + what;
}

SSD::Time steady_time() {
    // A steady clock does not jump when the system's time is set, which would shorten or lengthen
    // a deadline.
    return [] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()); };
}

} // namespace

SSD::SSD(QByteArray model, QStringList* log, Time time)
    : bytes_(std::move(model)), time_(time ? std::move(time) : steady_time()) {
    // Comes before the start, so a model refused here costs no process. The destructor does not
    // run when a constructor throws, which is why `start` has to clean up after its own failures.
    if (const auto fault = post_processing_fault(bytes_))
        throw Model_Refused(*fault);
    start(log, Deadline(time_));
}

SSD::~SSD() {
    stop();
}

void SSD::start(QStringList* log, const Deadline& until) {
    int ends[2];
    // Both ends close on exec, so the child keeps only the copies made below as its standard input
    // and output; dup2 does not pass the flag on to them.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw Model_Refused(std::string("the interpreter cannot be reached: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string program = interpreter_path();
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    // Our copy of the child's end is closed as well, whether or not the spawn worked. While it
    // stayed open, the child's exit would not show as an end of stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // posix_spawn returns the error number itself, so the message is made from that and not from
    // errno.
    if (spawned != 0) {
        ::close(ends[0]);
        throw Model_Refused("the interpreter " + program + " cannot be started: " + std::strerror(spawned));
    }
    // Stored before the first exchange, so that `stop` can end the child if that exchange fails.
    child_ = child;
    socket_ = ends[0];

    const std::uint64_t size = std::uint64_t(bytes_.size());
    const std::int32_t threads = std::max(1, QThread::idealThreadCount());
    Interpreter_Status status{};
    std::optional<std::string> text;
    std::int32_t height = 0;
    std::int32_t width = 0;
    // The order is the protocol's, and the first failure skips the rest. Height and width are read
    // only after `ready`, since no other answer carries them.
    const bool answered = send_all(socket_, &size, sizeof size, until) &&
                          send_all(socket_, bytes_.constData(), size_t(bytes_.size()), until) &&
                          send_all(socket_, &threads, sizeof threads, until) && receive_value(socket_, status, until) &&
                          (text = receive_text(socket_, until)) &&
                          (status != Interpreter_Status::ready ||
                           (receive_value(socket_, height, until) && receive_value(socket_, width, until)));
    // The sides come from the child and decide the size of the input: at most 1024 × 1024 × 3
    // floats, or 12582912 bytes.
    if (!answered || status != Interpreter_Status::ready || height < 1 || height > largest_side || width < 1 ||
        width > largest_side) {
        stop();
        if (answered && status == Interpreter_Status::refused)
            throw Model_Refused(*text);
        throw Model_Refused(until.passed() ? late_on("the model") : "the interpreter stopped while it read the model");
    }
    if (log)
        for (const QString& line : QString::fromStdString(*text).split('\n', Qt::SkipEmptyParts))
            log->append(line);
    height_ = height;
    width_ = width;
    input_.resize(size_t(width_) * size_t(height_) * 3); // when started again, it holds the picture
    clear_outputs();
}

void SSD::stop() {
    if (socket_ >= 0)
        ::close(socket_);
    // The test matters: kill with -1 would signal every process it may. SIGKILL cannot be caught,
    // so the wait ends, and it leaves no zombie behind. With both members reset to -1, a second
    // call does nothing.
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    socket_ = -1;
    child_ = -1;
}

bool SSD::to_input(const QImage& picture, int width, int height, std::vector<float>& input) {
    const QImage target = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    if (target.isNull())
        return false;
    input.resize(size_t(width) * size_t(height) * 3);
    float* out = input.data();
    for (int y = 0; y < height; ++y) {
        // Goes row by row because QImage pads each line to a multiple of 4 bytes: a width of 301
        // has 903 bytes of colour in a line of 904.
        const uchar* row = target.constScanLine(y);
        for (int x = 0; x < width * 3; ++x)
            *out++ = float(row[x]) / 255.f;
    }
    return true;
}

bool SSD::Invoke(const QImage& picture, Results& results, QString& error) {
    const std::lock_guard lock(running_);
    bool ran = false;
    if (!to_input(picture, width_, height_, input_)) {
        error = "there is no picture";
    } else {
        // An interpreter found gone, before the picture or on it, is started again once for it: whatever ended it
        // between two photos costs no analysis. One deadline holds for all of it, so nothing is waited for twice.
        const Deadline until(time_);
        bool started = false;
        // Only `gone` goes round again. If the child dies on the picture, the next round starts
        // another and sends the same input; if that one dies too, `started` is already true and
        // the loop ends. `late` and `failed` end it at once.
        for (Exchange outcome = Exchange::gone; outcome == Exchange::gone;) {
            if (!running()) {
                if (std::exchange(started, true))
                    break; // `error` says why the one started again is gone
                // A failed restart becomes an error text here, so the caller gets false rather
                // than an exception.
                try {
                    start(nullptr, until);
                } catch (const Model_Refused& refused) {
                    error = QString::fromUtf8(refused.what());
                    break;
                }
            }
            outcome = exchange(error, until);
            ran = outcome == Exchange::ran;
        }
    }
    // A count of zero makes every result an empty one, so a failed run does not hand out the
    // previous picture's detections.
    if (!ran)
        clear_outputs();
    GetResults(results);
    return ran;
}

bool SSD::running() {
    if (child_ < 0)
        return false;
    // Zero means that the child is still running. Any other answer means there is no child left to
    // wait for.
    if (::waitpid(child_, nullptr, WNOHANG) == 0)
        return true;
    child_ = -1; // ended and waited for: its number may be another process's by now
    stop();
    return false;
}

SSD::Exchange SSD::exchange(QString& error, const Deadline& until) {
    Interpreter_Status status{};
    Interpreter_Outputs outputs{};
    if (send_all(socket_, input_.data(), input_.size() * sizeof(float), until) &&
        receive_value(socket_, status, until)) {
        // The whole answer is received into a local first, so one that breaks off halfway leaves
        // the stored outputs untouched.
        if (status == Interpreter_Status::ready && receive_value(socket_, outputs, until)) {
            std::copy(std::begin(outputs.boxes), std::end(outputs.boxes), outputs0_.begin());
            std::copy(std::begin(outputs.classes), std::end(outputs.classes), outputs1_.begin());
            std::copy(std::begin(outputs.scores), std::end(outputs.scores), outputs2_.begin());
            count_ = outputs.count;
            return Exchange::ran;
        }
        // After a complete failure message the stream is in step again, so the child is kept for
        // the next picture.
        if (const auto text = status == Interpreter_Status::failed ? receive_text(socket_, until) : std::nullopt) {
            error = QString::fromStdString(*text);
            return Exchange::failed;
        }
    }
    // The child may be partway through an answer. If it were kept, the rest of that answer would
    // be read as the reply to the next picture.
    stop();
    if (until.passed()) {
        error = QString::fromStdString(late_on("the picture"));
        return Exchange::late;
    }
    error = "the interpreter stopped on the picture";
    return Exchange::gone;
}

void SSD::clear_outputs() {
    count_ = 0;
    outputs0_.fill(0.f);
    outputs1_.fill(0.f);
    outputs2_.fill(0.f);
}

// The post-processing fills only as many entries as it counts: those past the count hold whatever its memory held,
// often an earlier photo's detections, and so are no detection at all.
void SSD::GetResults(Results& results) const {
    // A count of 3.7 gives 3, 72 gives 50, and -1 or NaN gives 0, so the index stays inside the
    // arrays.
    const size_t counted = std::isfinite(count_) ? size_t(std::clamp(count_, 0.f, float(detections))) : 0;
    for (size_t n = 0; n < size_t(detections); ++n) {
        if (n >= counted) {
            // An id of -1 has neither label nor threshold in `Detector_Lists`, so such an entry
            // finds nothing.
            results[n] = {.classID = -1};
            continue;
        }
        const float top = outputs0_[n * 4];
        const float left = outputs0_[n * 4 + 1];
        const float bottom = outputs0_[n * 4 + 2];
        const float right = outputs0_[n * 4 + 3];
        results[n] = {.classID = class_id_of(outputs1_[n]),
                      .score = outputs2_[n],
                      .rect = QRectF(left, 1 - top, right - left, (1 - top) - (1 - bottom))};
    }
}
