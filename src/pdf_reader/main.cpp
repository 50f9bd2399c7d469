// Reads a PDF document for the application with Qt's PDF library, as the application itself would, says whether it
// holds pages, how many and how the first is shaped, and then measures and draws the pages that the application asks
// for; the application, which starts this program beside itself, ends it when it falls silent past its deadline or
// takes longer than the document's size allows. A document that the library never finishes reading or drawing, or
// that crashes it, holds or ends this process only.

#include "ui/viewers/pdf_page_tree.h"
#include "ui/viewers/pdf_reader_protocol.h"
#include "ui/viewers/pdf_reading.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdint>
#include <thread>

namespace {

/// As wide as a phone draws a page: the library's first drawing that wide takes many times longer than the next ones.
constexpr int first_drawing_width = 512;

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

bool draw(Pdf_Reading& reading, std::int32_t page, std::int32_t width) {
    const QImage picture = reading.render(page, width).convertToFormat(QImage::Format_RGB32);
    const std::int32_t size[] = {picture.width(), picture.height()};
    if (!write_value(pdf_reader_drawn) || !write_value(size))
        return false;
    for (int line = 0; line < picture.height(); ++line)
        if (!write_all(picture.constScanLine(line), std::size_t(picture.width()) * 4))
            return false;
    return true;
}

bool measure(Pdf_Reading& reading, std::int32_t first, std::int32_t pages) {
    if (!write_value(pdf_reader_measured))
        return false;
    for (std::int32_t page = first; page < first + pages; ++page)
        if (!write_value(reading.shape_of(page)))
            return false;
    return true;
}

/// Answers each measuring and drawing asked for, until the application lets go.
int answer(Pdf_Reading& reading) {
    for (;;) {
        alarm(0); // a document left open on the screen is no stray reader
        char asked = 0;
        std::int32_t page = 0;
        std::int32_t count = 0; // of pages to measure, or the width to draw at
        if (!read_all(&asked, 1) || (asked != pdf_reader_draw && asked != pdf_reader_measure) ||
            !read_all(&page, sizeof page) || !read_all(&count, sizeof count))
            return 0;
        alarm(pdf_reader_longest_life_s);
        const bool held =
            page >= 0 && page < reading.page_count && count > 0 &&
            (asked == pdf_reader_draw || (count <= pdf_reader_most_measured && count <= reading.page_count - page));
        if (!held ? !write_value(pdf_reader_unreadable)
                  : !(asked == pdf_reader_draw ? draw(reading, page, count) : measure(reading, page, count)))
            return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Nothing of the application's but the socket and standard error, and no life beyond it: the socket ends with the
    // application, and the alarm ends a reading, a measuring or a drawing with no one waiting for it any longer. No
    // signal on the death of the parent: that is the thread that started this reader, which has long ended when pages
    // are drawn.
    close_range(3, ~0u, 0);
    alarm(pdf_reader_longest_life_s);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // damage is no news here

    std::uint64_t size = 0;
    if (!read_all(&size, sizeof size) || size > pdf_reader_largest_document)
        return 1;
    // However long the document moves on, a reading ends within a time that its size sets.
    alarm(pdf_reader_longest_life_s + unsigned(size >> 20) * pdf_reader_seconds_per_megabyte);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!read_all(bytes.data(), std::size_t(size)))
        return 1;

    // The library reads, and draws the first page once, while the page tree is checked on a thread of its own: the
    // first page that the application asks for comes sooner, and the check's memory is let go away from the library's.
    // A tree that is refused ends this process at once, whatever the library does with it meanwhile.
    bool heard = true;
    std::thread checking([&bytes, &heard] {
        const bool sound = pdf_page_tree_is_sound(bytes.constData(), bytes.size(),
                                                  [&heard] { heard = heard && write_value(pdf_reader_step); });
        if (!heard || !sound)
            _exit(heard && write_value(pdf_reader_unreadable) ? 0 : 1);
    });
    const QCoreApplication application(argc, argv);
    Pdf_Reading reading(bytes);
    reading.load();
    if (reading.page_count > 0)
        reading.render(0, first_drawing_width);
    checking.join();
    if (reading.page_count == 0)
        return write_value(pdf_reader_unreadable) ? 0 : 1;
    if (!write_value(pdf_reader_read) || !write_value(std::uint32_t(reading.page_count)) ||
        !write_value(reading.shape_of(0)))
        return 1;
    return answer(reading);
}
