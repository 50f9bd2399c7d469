#pragma once

#include <QByteArray>

#include <chrono>
#include <string>

enum class Pdf_Trial {
    read,       ///< the reader read pages from it
    unreadable, ///< no PDF, locked, or a page tree that is refused; or the library failed on it
    too_slow,   ///< still reading at the deadline: the reader was ended there
    no_reader,  ///< the reader program could not be started
};

/// How long a document may take to read before it is taken for unreadable: many times what a long manual takes.
inline constexpr std::chrono::milliseconds pdf_reading_deadline{5000};

/// The reader that `try_pdf` starts, and how long it waits for it. A test may name a stand-in that never answers,
/// as the library does on some documents, and a shorter deadline; an empty program is the one beside the running one.
struct Pdf_Reader {
    std::string program;
    std::chrono::milliseconds deadline = pdf_reading_deadline;
};
Pdf_Reader& pdf_reader();

/// Has the PDF reader program, beside the running one, read the bytes with Qt's PDF library as the application
/// would, and waits for it until the deadline at most. Qt's PDF library never returns from some damaged documents,
/// and nothing can stop a thread inside it; a process can be ended. Any thread may call it.
Pdf_Trial try_pdf(const QByteArray& bytes);
