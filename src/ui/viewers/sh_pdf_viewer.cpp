#include "ui/viewers/sh_pdf_viewer.h"

#include "core/owned.h"
#include "core/words.h"
#include "ui/controls/guarded.h"
#include "ui/dialogs/pop_up_handler.h"

#include <QCoreApplication>

#include <thread>

namespace {

/// Goes on with the document once the reader program has read it, which may take seconds over a long manual or a
/// damaged one. It waits on a thread of its own: no worker that pages are drawn on is held, nor is a change of user.
struct Read_Aside : Pause {
    std::shared_ptr<std::shared_ptr<Pdf_Document>> read;

    std::shared_ptr<Pdf_Document> await_resume() const { return std::move(*read); }
};

Read_Aside read_aside(QByteArray bytes) {
    auto read = std::make_shared<std::shared_ptr<Pdf_Document>>();
    const auto arm = [bytes = std::move(bytes), read](const Routine::Suspension& routine) {
        std::thread([bytes, read, viewer = QPointer(routine.context), resume = routine.resume] {
            *read = Pdf_Document::load(bytes);
            post(qApp, [viewer, resume] {
                if (viewer)
                    resume();
            });
        }).detach();
    };
    return {{.arm = arm}, read};
}

} // namespace

void SH_PDF_Viewer::Open_PDF_Viewer(QByteArray bytes, const QString& title, Ending ended) {
    SH_PDF_Viewer* viewer = open(title);
    viewer->loading_ = viewer->read(std::move(bytes), true, std::move(ended));
}

QPointer<SH_PDF_Viewer> SH_PDF_Viewer::Open_Document(QByteArray bytes, const QString& title) {
    SH_PDF_Viewer* viewer = open(title);
    viewer->loading_ = viewer->read(std::move(bytes), false, {});
    return viewer;
}

SH_PDF_Viewer* SH_PDF_Viewer::open(const QString& title) {
    auto* viewer = Pop_Up_Handler::open<SH_PDF_Viewer>(path);
    viewer->txt_Title.set_text(title.isEmpty() ? word("txt_Pdf_Title") : title);
    return viewer;
}

Routine SH_PDF_Viewer::read(QByteArray bytes, bool closes_unread, Ending ended) {
    std::shared_ptr<Pdf_Document> document = co_await read_aside(std::move(bytes));
    if (document) {
        constexpr double gap = 0.02;
        for (const double height : document->page_shapes()) {
            tops_ << (tops_.isEmpty() ? 0 : length_ + gap);
            length_ = tops_.last() + height;
        }
        shortest_ = *std::ranges::min_element(document->page_shapes());
        document_ = std::move(document);
    } else if (closes_unread) {
        Destroy();
    }
    reading_ = false;
    emit document_changed();
    // What the caller stores once the document is read (a full disk, say) fails after her tap has returned: she is
    // told here, as she would have been at the tap.
    try {
        if (ended)
            ended(bool(document_));
    } catch (const std::exception& error) {
        report_failure(error);
    }
}

int SH_PDF_Viewer::page_at(double place) const {
    return std::max(0, int(std::upper_bound(tops_.begin(), tops_.end(), place) - tops_.begin()) - 1);
}

int SH_PDF_Viewer::typed_page() const {
    bool number = false;
    const qlonglong typed = IF_Page.text().trimmed().toLongLong(&number);
    if (!number || page_count() == 0)
        return -1;
    return int(std::clamp<qlonglong>(typed, 1, page_count())) - 1;
}
