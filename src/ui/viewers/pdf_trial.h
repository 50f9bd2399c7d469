#pragma once

#include <QImage>
#include <QList>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include <sys/types.h>

enum class Pdf_Trial {
    read,       ///< the reader read pages from it
    unreadable, ///< no PDF, locked, or a page tree that is refused; or the library failed on it
    too_slow,   ///< the reader fell silent past the deadline, and was ended there
    no_reader,  ///< the reader program could not be started
};

/// How long the reader may go without a sign of progress before the document is taken for unreadable: many times what
/// one page of a long manual takes on a slow phone. A reader that keeps moving is waited for however long the document.
inline constexpr std::chrono::milliseconds pdf_reading_deadline{5000};

/// The reader that `Pdf_Reader_Process::read` starts, and how long it may stay silent. A test may name a stand-in that
/// never answers, as the library does on some documents, and a shorter deadline; an empty program is the one beside
/// the running one.
struct Pdf_Reader {
    std::string program;
    std::chrono::milliseconds deadline = pdf_reading_deadline;
};
Pdf_Reader& pdf_reader();

/// The PDF reader program, beside the running one, holding a document that it has read with Qt's PDF library as the
/// application would, and drawing its pages. Qt's PDF library never returns from some damaged documents, and nothing
/// can stop a thread inside it; a process can be ended. Its calls block: any thread but the main one may make them.
class Pdf_Reader_Process {
public:
    struct Reading {
        Pdf_Trial trial = Pdf_Trial::unreadable;
        std::unique_ptr<Pdf_Reader_Process> reader; ///< only for a document read
        QList<double> page_shapes;
    };

    /// Has the reader read the bytes, waiting for it for as long as it shows progress.
    static Reading read(const QByteArray& bytes);

    ~Pdf_Reader_Process();

    /// The page as the reader draws it; blank paper if it cannot, or could not before. One drawing at a time.
    QImage draw(int page, double shape, int width);

private:
    Pdf_Reader_Process(int socket, pid_t process);

    std::mutex drawing_;
    int socket_;
    pid_t process_;
    bool failed_ = false;
};
