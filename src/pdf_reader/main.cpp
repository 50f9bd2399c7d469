// Reads a PDF document for the application with Qt's PDF library, as the application itself reads one, and says
// whether it holds pages; the application, which starts this program beside itself, ends it at its deadline. A
// document that the library never finishes reading, or that crashes it, holds or ends this process only.

#include "ui/viewers/pdf_reader_protocol.h"
#include "ui/viewers/pdf_reading.h"

#include <QCoreApplication>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdint>

namespace {

bool read_all(void* to, std::size_t size) {
    auto* at = static_cast<char*>(to);
    while (size > 0) {
        const ssize_t got = read(STDIN_FILENO, at, size);
        if (got <= 0)
            return false;
        at += got;
        size -= std::size_t(got);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing of the application's but the socket and standard error, and no life beyond it, nor beyond a minute.
    close_range(3, ~0u, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(pdf_reader_longest_life_s);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // damage is no news here

    std::uint64_t size = 0;
    if (!read_all(&size, sizeof size) || size > pdf_reader_largest_document)
        return 1;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!read_all(bytes.data(), std::size_t(size)))
        return 1;

    const QCoreApplication application(argc, argv);
    const Pdf_Reading reading(bytes);
    const char answer = reading.page_shapes.isEmpty() ? pdf_reader_unreadable : pdf_reader_read;
    return write(STDOUT_FILENO, &answer, 1) == 1 ? 0 : 1;
}
