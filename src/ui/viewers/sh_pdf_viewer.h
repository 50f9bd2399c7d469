#pragma once

#include "core/routine.h"
#include "ui/controls/input.h"
#include "ui/scenes/handler.h"
#include "ui/viewers/pdf_document.h"

#include <QPointer>

#include <functional>

/// Shows a PDF on the whole screen, its pages one below the other. Places in that column are measured in page widths,
/// and so hold at any zoom. It opens at once, and reads its document in the background meanwhile; once a page is
/// drawn, it measures the others, laid out by the first page's shape until then.
class SH_PDF_Viewer : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")
    Q_PROPERTY(int page_count READ page_count NOTIFY document_changed FINAL)
    Q_PROPERTY(double length READ length NOTIFY document_changed FINAL)
    Q_PROPERTY(double shortest READ shortest NOTIFY document_changed FINAL)
    Q_PROPERTY(bool reading READ reading NOTIFY document_changed FINAL)
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY document_changed FINAL)

public:
    static constexpr const char* path = "PDFViewer";

    /// Told once the document is read, whether it was; the viewer of a document that could not be read has closed.
    using Ending = std::function<void(bool read)>;

    /// Closes again, once read, for bytes that are no readable PDF; `ended` is then the caller's to say why.
    static void Open_PDF_Viewer(QByteArray bytes, const QString& title = {}, Ending ended = {});
    /// Stays open in any case: bytes that are no readable PDF are said to be one that cannot be shown.
    static QPointer<SH_PDF_Viewer> Open_Document(QByteArray bytes, const QString& title = {});

    CONTROL(Label, txt_Title)

    const std::shared_ptr<Pdf_Document>& document() const { return document_; }
    int page_count() const { return int(tops_.size()); }
    double length() const { return length_; }
    /// The least height over width of a page.
    double shortest() const { return shortest_; }
    bool reading() const { return reading_; }
    bool unreadable() const { return !reading_ && !document_; }

    Q_INVOKABLE double top_of(int page) const { return tops_.value(page); }
    Q_INVOKABLE double height_of(int page) const { return shapes_.value(page); }
    Q_INVOKABLE int page_at(double place) const { return page_in(tops_, place); }
    /// Where a place of the column lies now, within the page that held it, while pages measured move the others.
    Q_INVOKABLE double moved(double place) const;

    /// Told by the pages as each is drawn.
    void drew_page();

    Q_INVOKABLE void Btn_Exit_OnClick() { Destroy(); }

    /// The number of a page to go to, which she types over that of the page in view.
    CONTROL(Input, IF_Page)
    /// She taps the counter, with the page `shown` (from 0) in view.
    Q_INVOKABLE void Txt_Page_OnClick(int shown) { IF_Page.set_text(QString::number(shown + 1)); }
    /// The page (from 0) that she typed, the first or the last for a number before or after them; -1 for none.
    Q_INVOKABLE int typed_page() const;

signals:
    void document_changed();
    /// Pages measured while she reads are about to change the layout: what is in view is as it was.
    void pages_moving();
    /// Pages measured while she reads have changed the layout: `moved` says where each place has gone.
    void pages_measured();
    /// The first page drawn.
    void page_drawn();

private:
    static SH_PDF_Viewer* open(const QString& title);
    Routine read(QByteArray bytes, bool closes_unread, Ending ended);
    void lay_out(const QList<double>& shapes);
    static int page_in(const QList<double>& tops, double place);

    Routine loading_;
    bool reading_ = true;
    std::shared_ptr<Pdf_Document> document_;
    bool drawn_ = false;
    QList<double> shapes_;
    QList<double> tops_;
    QList<double> moved_shapes_; ///< the layout before the last pages measured, while it moves
    QList<double> moved_tops_;
    double length_ = 0;
    double shortest_ = 1;
};
