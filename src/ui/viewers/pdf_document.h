#pragma once

#include <QImage>

#include <memory>

class Pdf_Reader_Process;
struct Pdf_Reading;

/// A PDF file held in memory. Any thread may draw its pages, and may be the last to let go of it.
class Pdf_Document {
public:
    /// Has the PDF reader program read the bytes, once, and keeps it to draw the pages: it blocks for as long as the
    /// reader moves on, so it is never called on the main thread (SH_PDF_Viewer reads in the background). Null for
    /// bytes that are no PDF, that need a password, whose page tree never ends (pdf_page_tree.h), or on which the
    /// reader fell silent past its deadline (pdf_trial.h): whatever the library does with them, the caller is
    /// answered within seconds.
    static std::shared_ptr<Pdf_Document> load(const QByteArray& bytes);

    /// Reads the bytes here, however long the library takes: for the fuzz targets, whose own timeout stands for the
    /// deadline.
    static std::shared_ptr<Pdf_Document> read_here(const QByteArray& bytes);

    ~Pdf_Document();

    /// The height over width of each page.
    const QList<double>& page_shapes() const { return page_shapes_; }

    /// A page on white paper. It is slow.
    QImage render(int page, int width) const;

private:
    Pdf_Document() = default;

    QList<double> page_shapes_;
    std::unique_ptr<Pdf_Reader_Process> reader_; ///< where the document was read; else,
    std::unique_ptr<Pdf_Reading> reading_;       ///< the document read here
};
