#pragma once

#include <QImage>
#include <QList>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <sys/types.h>

enum class Pdf_Trial {
    read,       ///< the reader read pages from it
    unreadable, ///< no PDF, locked, or a page tree that is refused; or the library failed on it
    too_slow,   ///< the reader fell silent past the deadline, or took longer than the document's size allows
    no_reader,  ///< the reader program could not be started
};

/// How long the reader may go without a sign of progress before the document is taken for unreadable: many times what
/// one page of a long manual takes on a slow phone.
inline constexpr std::chrono::milliseconds pdf_reading_deadline{5000};

/// The reader that `Pdf_Reader_Process::read` starts, and how long it may take. However often it moves on, a reading
/// ends within the deadline and a time for each megabyte of the document, a measuring within the deadline and a time
/// for each page, and a drawing within the deadline and a time for each megabyte of the picture. A test may name a
/// stand-in that never answers, as the library does on some documents, and shorter times; an empty program is the one
/// beside the running one.
struct Pdf_Reader {
    std::string program;
    std::chrono::milliseconds deadline = pdf_reading_deadline;
    std::chrono::milliseconds per_megabyte{2000};
    std::chrono::milliseconds per_page{50};
};
Pdf_Reader& pdf_reader();

/// The PDF reader program, beside the running one, holding a document that it has read with Qt's PDF library as the
/// application would, and measuring and drawing its pages. Qt's PDF library never returns from some damaged
/// documents, and nothing can stop a thread inside it; a process can be ended. Its calls block: any thread but the
/// main one may make them, one at a time.
class Pdf_Reader_Process {
public:
    struct Reading {
        Pdf_Trial trial = Pdf_Trial::unreadable;
        std::unique_ptr<Pdf_Reader_Process> reader; ///< only for a document read
        int page_count = 0;
        double first_shape = 1; ///< the first page's height over width
    };

    /// Has the reader read the bytes and measure their first page, waiting for it as long as it shows progress and
    /// the document's size allows.
    static Reading read(const QByteArray& bytes);

    ~Pdf_Reader_Process();

    /// The height over width of `count` pages from `first`, which the document holds; nothing if the reader cannot
    /// measure them, or could not before.
    std::optional<QList<double>> measure(int first, int count);

    /// The page, measured, as the reader draws it; blank paper if it cannot, or could not before.
    QImage draw(int page, double shape, int width);

private:
    Pdf_Reader_Process(int socket, pid_t process);

    void fail();

    std::mutex asking_;
    int socket_;
    pid_t process_;
    bool failed_ = false;
};
