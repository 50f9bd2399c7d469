#include "ui/viewers/pdf_document.h"

#include "ui/viewers/pdf_page_tree.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

struct Pdf_Document::Reader {
    QBuffer file;
    QPdfDocument document;
};

std::shared_ptr<Pdf_Document> Pdf_Document::load(const QByteArray& bytes) {
    if (!pdf_page_tree_is_sound(bytes.constData(), std::size_t(bytes.size())))
        return nullptr;
    auto document = std::make_shared<Pdf_Document>(bytes);
    return document->page_shapes_.isEmpty() ? nullptr : document;
}

Pdf_Document::Pdf_Document(const QByteArray& bytes) : reader_(std::make_unique<Reader>()) {
    auto& [file, document] = *reader_;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    document.load(&file);
    for (int page = 0; document.status() == QPdfDocument::Status::Ready && page < document.pageCount(); ++page) {
        const QSizeF size = document.pagePointSize(page);
        page_shapes_ << (size.isEmpty() ? 1 : size.height() / size.width());
    }
    file.moveToThread(nullptr);
    document.moveToThread(nullptr);
}

Pdf_Document::~Pdf_Document() = default;

QImage Pdf_Document::render(int page, int width) const {
    constexpr QSize largest_texture(4096, 4096);
    const QSize wanted(width, qRound(width * page_shapes_[page]));
    const QSize size = wanted.scaled(wanted.boundedTo(largest_texture), Qt::KeepAspectRatio).expandedTo({1, 1});

    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, reader_->document.render(page, size, options));
    return paper;
}
