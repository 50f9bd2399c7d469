#include "ui/viewers/sh_pdf_viewer.h"

#include "core/owned.h"
#include "core/words.h"
#include "ui/controls/guarded.h"
#include "ui/dialogs/pop_up_handler.h"

#include <QCoreApplication>

#include <optional>
#include <thread>
#include <tuple>
#include <utility>

namespace {

/// Pages measured at a time while she reads: a drawing that she waits for waits little behind them.
constexpr int pages_measured_together = 64;

/// Goes on with what `work` gives once it has done with the reader program, which may take seconds over a long
/// manual or a damaged one. It waits on a thread of its own: no worker that pages are drawn on is held, nor is a change
/// of user.
template <class Work>
auto aside(Work work) {
    using Result = std::invoke_result_t<Work&>;
    struct Aside : Pause {
        std::shared_ptr<std::optional<Result>> result;

        Result await_resume() const { return std::move(**result); }
    };
    auto result = std::make_shared<std::optional<Result>>();
    const auto arm = [work = std::move(work), result](const Routine::Suspension& routine) {
        std::thread([work, result, viewer = QPointer(routine.context), resume = routine.resume]() mutable {
            result->emplace(work());
            post(qApp, [viewer, resume] {
                if (viewer)
                    resume();
            });
        }).detach();
    };
    return Aside{{.arm = arm}, result};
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
    std::shared_ptr<Pdf_Document> document = co_await aside([bytes] { return Pdf_Document::load(bytes); });
    if (document) {
        lay_out(document->page_shapes());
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

    // The other pages are laid out by the first page's shape until they are measured, while she reads the first: the
    // reader draws it before it measures another.
    if (!document_)
        co_return;
    if (!drawn_)
        co_await until(this, &SH_PDF_Viewer::page_drawn);
    for (bool more = true; more;) {
        QList<double> shapes;
        std::tie(more, shapes) = co_await aside([document = document_] {
            const bool more = document->measure_more(pages_measured_together);
            return std::pair(more, document->page_shapes());
        });
        if (shapes != shapes_) {
            emit pages_moving();
            moved_tops_ = tops_;
            moved_shapes_ = shapes_;
            lay_out(shapes);
            emit document_changed();
            emit pages_measured();
            moved_tops_.clear();
            moved_shapes_.clear();
        }
    }
}

void SH_PDF_Viewer::lay_out(const QList<double>& shapes) {
    constexpr double gap = 0.02;
    shapes_ = shapes;
    tops_.clear();
    for (const double height : shapes_) {
        tops_ << (tops_.isEmpty() ? 0 : length_ + gap);
        length_ = tops_.last() + height;
    }
    shortest_ = shapes_.isEmpty() ? 1 : *std::ranges::min_element(shapes_);
}

void SH_PDF_Viewer::drew_page() {
    if (!std::exchange(drawn_, true))
        emit page_drawn();
}

double SH_PDF_Viewer::moved(double place) const {
    if (moved_tops_.isEmpty())
        return place;
    const int page = page_in(moved_tops_, place);
    return tops_[page] + (place - moved_tops_[page]) / moved_shapes_[page] * shapes_[page];
}

int SH_PDF_Viewer::page_in(const QList<double>& tops, double place) {
    return std::max(0, int(std::upper_bound(tops.begin(), tops.end(), place) - tops.begin()) - 1);
}

int SH_PDF_Viewer::typed_page() const {
    bool number = false;
    const qlonglong typed = IF_Page.text().trimmed().toLongLong(&number);
    if (!number || page_count() == 0)
        return -1;
    return int(std::clamp<qlonglong>(typed, 1, page_count())) - 1;
}
