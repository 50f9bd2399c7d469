#include "ui/viewers/sh_pdf_viewer.h"

#include "core/words.h"
#include "ui/dialogs/pop_up_handler.h"

void SH_PDF_Viewer::Open_PDF_Viewer(const QByteArray& bytes, const QString& title) {
    Open_PDF_Viewer(Pdf_Document::load(bytes), title);
}

void SH_PDF_Viewer::Open_PDF_Viewer(std::shared_ptr<Pdf_Document> document, const QString& title) {
    if (document)
        open(std::move(document), title);
}

QPointer<SH_PDF_Viewer> SH_PDF_Viewer::Open_Document(const QByteArray& bytes, const QString& title) {
    return open(Pdf_Document::load(bytes), title);
}

SH_PDF_Viewer* SH_PDF_Viewer::open(std::shared_ptr<Pdf_Document> document, const QString& title) {
    auto* viewer = Pop_Up_Handler::open<SH_PDF_Viewer>(path);
    viewer->txt_Title.set_text(title.isEmpty() ? word("txt_Pdf_Title") : title);
    if (document) {
        constexpr double gap = 0.02;
        for (const double height : document->page_shapes()) {
            viewer->tops_ << (viewer->tops_.isEmpty() ? 0 : viewer->length_ + gap);
            viewer->length_ = viewer->tops_.last() + height;
        }
        viewer->document_ = std::move(document);
    }
    emit viewer->document_changed();
    return viewer;
}

int SH_PDF_Viewer::page_at(double place) const {
    return std::max(0, int(std::upper_bound(tops_.begin(), tops_.end(), place) - tops_.begin()) - 1);
}
