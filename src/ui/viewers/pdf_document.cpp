#include "ui/viewers/pdf_document.h"

#include "core/log.h"
#include "ui/viewers/pdf_reading.h"
#include "ui/viewers/pdf_trial.h"

#include <QPainter>

std::shared_ptr<Pdf_Document> Pdf_Document::load(const QByteArray& bytes) {
    switch (try_pdf(bytes)) {
    case Pdf_Trial::read: return read_here(bytes);
    case Pdf_Trial::unreadable: return nullptr;
    case Pdf_Trial::too_slow:
        qWarning().noquote() << "A PDF document of" << bytes.size()
                             << "bytes was not read within the deadline, and is taken for unreadable";
        return nullptr;
    case Pdf_Trial::no_reader: report_error("The PDF reader program cannot be started"); return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Pdf_Document> Pdf_Document::read_here(const QByteArray& bytes) {
    std::shared_ptr<Pdf_Document> document(new Pdf_Document(bytes));
    return document->page_shapes().isEmpty() ? nullptr : document;
}

Pdf_Document::Pdf_Document(const QByteArray& bytes) : reading_(std::make_unique<Pdf_Reading>(bytes)) {
    reading_->file.moveToThread(nullptr);
    reading_->document.moveToThread(nullptr);
}

Pdf_Document::~Pdf_Document() = default;

const QList<double>& Pdf_Document::page_shapes() const {
    return reading_->page_shapes;
}

QImage Pdf_Document::render(int page, int width) const {
    constexpr QSize largest_texture(4096, 4096);
    const QSize wanted(width, qRound(width * page_shapes()[page]));
    const QSize size = wanted.scaled(wanted.boundedTo(largest_texture), Qt::KeepAspectRatio).expandedTo({1, 1});

    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, reading_->document.render(page, size, options));
    return paper;
}
