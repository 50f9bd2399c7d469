#include "ui/viewers/pdf_trial.h"

#include "ui/viewers/pdf_reader_protocol.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

enum class Wait { ready, late, failed };

/// Waits for the socket to be ready for `events`, until the deadline at most.
Wait wait_for(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline)
            return Wait::late;
        pollfd waiting{.fd = socket, .events = events, .revents = 0};
        const int ready =
            ::poll(&waiting, 1, int(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count()));
        if (ready > 0)
            return Wait::ready;
        if (ready < 0 && errno != EINTR)
            return Wait::failed;
    }
}

enum class Sent { whole, refused, late };

Sent send_all(int socket, const char* at, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        if (const Wait wait = wait_for(socket, POLLOUT, deadline); wait != Wait::ready)
            return wait == Wait::late ? Sent::late : Sent::refused;
        const ssize_t put = ::send(socket, at, size, MSG_NOSIGNAL | MSG_DONTWAIT); // an ended reader is no signal
        if (put < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (put <= 0)
            return Sent::refused;
        at += put;
        size -= std::size_t(put);
    }
    return Sent::whole;
}

/// The reader's answer, or nothing at the deadline; the unreadable answer when it ended without one.
std::optional<char> answer_of(int socket, Clock::time_point deadline) {
    for (;;) {
        if (const Wait wait = wait_for(socket, POLLIN, deadline); wait != Wait::ready)
            return wait == Wait::late ? std::nullopt : std::optional(pdf_reader_unreadable);
        char answer = 0;
        const ssize_t got = ::recv(socket, &answer, 1, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        return got == 1 ? answer : pdf_reader_unreadable;
    }
}

} // namespace

Pdf_Reader& pdf_reader() {
    static Pdf_Reader reader;
    return reader;
}

Pdf_Trial try_pdf(const QByteArray& bytes) {
    const auto until = Clock::now() + pdf_reader().deadline;
    const std::uint64_t size = std::uint64_t(bytes.size());
    if (size > pdf_reader_largest_document)
        return Pdf_Trial::unreadable;

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return Pdf_Trial::no_reader;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string program = pdf_reader().program.empty() ? reader_path() : pdf_reader().program;
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t reader = -1;
    const int spawned = ::posix_spawn(&reader, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    const int socket = ends[0];
    if (spawned != 0) {
        ::close(socket);
        return Pdf_Trial::no_reader;
    }

    Sent sent = send_all(socket, reinterpret_cast<const char*>(&size), sizeof size, until);
    if (sent == Sent::whole)
        sent = send_all(socket, bytes.constData(), std::size_t(size), until);
    const std::optional<char> answer = sent == Sent::whole
                                           ? answer_of(socket, until)
                                           : (sent == Sent::late ? std::nullopt : std::optional(pdf_reader_unreadable));
    const Pdf_Trial trial = !answer                      ? Pdf_Trial::too_slow
                            : *answer == pdf_reader_read ? Pdf_Trial::read
                                                         : Pdf_Trial::unreadable;
    ::close(socket);
    ::kill(reader, SIGKILL); // it has answered and is ending, or is ended here
    while (::waitpid(reader, nullptr, 0) < 0 && errno == EINTR) {
    }
    return trial;
}
