#include "ui/viewers/pdf_document.h"

#include "core/log.h"
#include "ui/viewers/pdf_reading.h"
#include "ui/viewers/pdf_trial.h"

std::shared_ptr<Pdf_Document> Pdf_Document::load(const QByteArray& bytes) {
    Pdf_Reader_Process::Reading reading = Pdf_Reader_Process::read(bytes);
    switch (reading.trial) {
    case Pdf_Trial::read: {
        std::shared_ptr<Pdf_Document> document(new Pdf_Document);
        document->page_shapes_ = std::move(reading.page_shapes);
        document->reader_ = std::move(reading.reader);
        return document;
    }
    case Pdf_Trial::unreadable: return nullptr;
    case Pdf_Trial::too_slow:
        qWarning().noquote() << "The PDF reader fell silent on a document of" << bytes.size()
                             << "bytes past its deadline, and the document is taken for unreadable";
        return nullptr;
    case Pdf_Trial::no_reader: report_error("The PDF reader program cannot be started"); return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Pdf_Document> Pdf_Document::read_here(const QByteArray& bytes) {
    std::shared_ptr<Pdf_Document> document(new Pdf_Document);
    document->reading_ = std::make_unique<Pdf_Reading>(bytes);
    document->reading_->file.moveToThread(nullptr);
    document->reading_->document.moveToThread(nullptr);
    document->page_shapes_ = document->reading_->page_shapes;
    return document->page_shapes_.isEmpty() ? nullptr : document;
}

Pdf_Document::~Pdf_Document() = default;

QImage Pdf_Document::render(int page, int width) const {
    return reader_ ? reader_->draw(page, page_shapes_.value(page, 1), width) : reading_->render(page, width);
}
