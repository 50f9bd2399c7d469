#pragma once

#include <QImage>

#include <memory>

struct Pdf_Reading;

/// A PDF file held in memory. Any thread may draw its pages, and may be the last to let go of it.
class Pdf_Document {
public:
    /// Null for bytes that are no PDF, that need a password, whose page tree never ends (pdf_page_tree.h), or that
    /// the PDF reader program could not read within its deadline (pdf_trial.h): whatever the library does with them,
    /// the caller is answered within seconds.
    static std::shared_ptr<Pdf_Document> load(const QByteArray& bytes);

    /// Reads the bytes here, however long the library takes: for the reader program, and for the fuzz targets,
    /// whose own timeout stands for the deadline.
    static std::shared_ptr<Pdf_Document> read_here(const QByteArray& bytes);

    ~Pdf_Document();

    /// The height over width of each page.
    const QList<double>& page_shapes() const;

    /// A page on white paper. It is slow.
    QImage render(int page, int width) const;

private:
    explicit Pdf_Document(const QByteArray& bytes);

    std::unique_ptr<Pdf_Reading> reading_;
};
