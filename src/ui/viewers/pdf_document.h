#pragma once

#include <QImage>

#include <memory>

/// A PDF file held in memory. Any thread may draw its pages, and may be the last to let go of it.
class Pdf_Document {
public:
    /// Null for bytes that are no PDF, that need a password, or whose page tree never ends (pdf_page_tree.h).
    static std::shared_ptr<Pdf_Document> load(const QByteArray& bytes);

    explicit Pdf_Document(const QByteArray& bytes);
    ~Pdf_Document();

    /// The height over width of each page.
    const QList<double>& page_shapes() const { return page_shapes_; }

    /// A page on white paper. It is slow.
    QImage render(int page, int width) const;

private:
    struct Reader;

    std::unique_ptr<Reader> reader_;
    QList<double> page_shapes_;
};
