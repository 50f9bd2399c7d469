#pragma once

#include <QImage>
#include <QList>

#include <memory>
#include <mutex>
#include <vector>

class Pdf_Reader_Process;
struct Pdf_Reading;

/// A PDF file held in memory, whose pages are measured as they are first asked for, or a few at a time while she
/// reads. Any thread but the main one may measure and draw its pages, and may be the last to let go of it.
class Pdf_Document {
public:
    /// Has the PDF reader program read the bytes, once, and keeps it to measure and draw the pages: it blocks for as
    /// long as the reader moves on, within a time that the document's size sets, so it is never called on the main
    /// thread (SH_PDF_Viewer reads in the background). Null for bytes that are no PDF, that need a password, whose page
    /// tree never ends or holds too many pages (pdf_page_tree.h), or on which the reader fell silent past its deadline
    /// or took too long (pdf_trial.h): whatever the library does with them, the caller is answered within seconds.
    static std::shared_ptr<Pdf_Document> load(const QByteArray& bytes);

    /// Reads the bytes here, however long the library takes: for the fuzz targets, whose own timeout stands for the
    /// deadline.
    static std::shared_ptr<Pdf_Document> read_here(const QByteArray& bytes);

    ~Pdf_Document();

    int page_count() const { return page_count_; }

    /// The height over width of each page as far as it is measured: a page not yet measured has the first page's.
    QList<double> page_shapes() const;

    /// Measures up to `pages` more pages, in their order; whether any is left to measure. A page that cannot be
    /// measured keeps the first page's shape.
    bool measure_more(int pages);

    /// A page on white paper, measured first if it has not been. It is slow.
    QImage render(int page, int width);

private:
    Pdf_Document(int page_count, double first_shape);

    /// The page's shape, measured now if it has not been; `measuring_` is held.
    double shape_of(int page);
    /// Measures `count` pages from `first`, unless the reader cannot; `measuring_` is held.
    bool measure(int first, int count);

    const int page_count_;
    mutable std::mutex measuring_;
    QList<double> shapes_;
    std::vector<bool> measured_;
    int next_ = 1;                               ///< the first page that `measure_more` has yet to measure
    std::unique_ptr<Pdf_Reader_Process> reader_; ///< where the document was read; else,
    std::unique_ptr<Pdf_Reading> reading_;       ///< the document read here
};
