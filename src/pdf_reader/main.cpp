// Reads a PDF document for the application with Qt's PDF library, as the application itself would, says whether it
// holds pages and how they are shaped, and then draws the pages that the application asks for; the application,
// which starts this program beside itself, ends it when it falls silent past its deadline. A document that the library
// never finishes reading or drawing, or that crashes it, holds or ends this process only.

#include "ui/viewers/pdf_reader_protocol.h"
#include "ui/viewers/pdf_reading.h"

#include <QCoreApplication>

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

bool write_all(const void* from, std::size_t size) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t put = write(STDOUT_FILENO, at, size);
        if (put <= 0)
            return false;
        at += put;
        size -= std::size_t(put);
    }
    return true;
}

template <class Value>
bool write_value(const Value& value) {
    return write_all(&value, sizeof value);
}

/// Answers each drawing asked for, until the application lets go.
int draw_pages(Pdf_Reading& reading) {
    for (;;) {
        alarm(0); // a document left open on the screen is no stray reader
        char asked = 0;
        std::int32_t page = 0;
        std::int32_t width = 0;
        if (!read_all(&asked, 1) || asked != pdf_reader_draw || !read_all(&page, sizeof page) ||
            !read_all(&width, sizeof width))
            return 0;
        alarm(pdf_reader_longest_life_s);
        if (page < 0 || page >= reading.page_shapes.size() || width <= 0) {
            if (!write_value(pdf_reader_unreadable))
                return 1;
            continue;
        }
        const QImage picture = reading.render(page, width).convertToFormat(QImage::Format_RGB32);
        const std::int32_t size[] = {picture.width(), picture.height()};
        if (!write_value(pdf_reader_drawn) || !write_value(size))
            return 1;
        for (int line = 0; line < picture.height(); ++line)
            if (!write_all(picture.constScanLine(line), std::size_t(picture.width()) * 4))
                return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Nothing of the application's but the socket and standard error, and no life beyond it: the socket ends with the
    // application, and the alarm ends a reading or a drawing that stands still with no one waiting for it any longer.
    // No signal on the death of the parent: that is the thread that started this reader, which has long ended when
    // pages are drawn.
    close_range(3, ~0u, 0);
    alarm(pdf_reader_longest_life_s);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // damage is no news here

    std::uint64_t size = 0;
    if (!read_all(&size, sizeof size) || size > pdf_reader_largest_document)
        return 1;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!read_all(bytes.data(), std::size_t(size)))
        return 1;

    const QCoreApplication application(argc, argv);
    bool heard = true;
    Pdf_Reading reading(bytes, [&heard] {
        heard = heard && write_value(pdf_reader_step);
        alarm(pdf_reader_longest_life_s); // a long document that moves on is no stray reader
    });
    if (!heard)
        return 1;
    if (reading.page_shapes.isEmpty())
        return write_value(pdf_reader_unreadable) ? 0 : 1;
    if (!write_value(pdf_reader_read) || !write_value(std::uint32_t(reading.page_shapes.size())))
        return 1;
    for (const double shape : reading.page_shapes)
        if (!write_value(shape))
            return 1;
    return draw_pages(reading);
}
