#pragma once

#include "ui/lists/icontentfiller.h"
#include "ui/lists/view/cell_pool.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

#include <deque>

/// The view under every list. It stands in a Flickable and keeps alive only the cells in sight,
/// each as long as its template's implicit size asks at the list's breadth.
///
/// Cells are placed from the first visible one, and the rest is estimated from their average. When
/// the estimate changes it is the ends of the content that move, never what is on the screen.
class Virtual_List : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IContentFiller* filler READ filler WRITE set_filler NOTIFY filler_changed FINAL)
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE set_flickable NOTIFY shape_changed FINAL)
    Q_PROPERTY(bool horizontal MEMBER horizontal_ NOTIFY shape_changed FINAL)
    Q_PROPERTY(qreal spacing MEMBER spacing_ NOTIFY shape_changed FINAL)
    Q_PROPERTY(qreal padding MEMBER padding_ NOTIFY shape_changed FINAL)

public:
    enum class ListAnchor { Beginning, Middle, End };

    explicit Virtual_List(QQuickItem* parent = nullptr);
    ~Virtual_List() override;

    IContentFiller* filler() const { return filler_; }
    void set_filler(IContentFiller* filler);

    QQuickItem* flickable() const { return flickable_; }
    void set_flickable(QQuickItem* flickable);

    /// Glides to an item, unless a drag or a change of the list comes first. Throws
    /// std::out_of_range for an item that the list lacks.
    void ScrollToListItem(int index, ListAnchor anchor, qreal offset, int milliseconds);

    std::vector<SLCH2*> Get_Visible_Cells() const;

signals:
    void filler_changed();
    void shape_changed();

protected:
    void updatePolish() override { lay_out(); }

private slots:
    void schedule();
    void stop_gliding() { glide_.stop(); }

private:
    void refill_cell(int index);
    void glide_to(int index, ListAnchor anchor, qreal offset, qreal progress);

    void lay_out();
    void start_at(double position);
    void start_again_in_place();
    void follow_scroll();
    void cover_viewport();
    void keep_within_ends();
    void publish();

    Live_Cell make_cell(int index);
    void measure(Live_Cell& cell);
    void release_unseen();
    void release_all(int first_wanted);

    qreal pitch() const;
    qreal content_start() const;
    qreal content_end() const;
    qreal viewport_size() const;
    qreal scroll_offset() const;
    void scroll_to(qreal offset);

    QPointer<IContentFiller> filler_;
    QPointer<QQuickItem> flickable_;
    bool horizontal_ = false;
    qreal spacing_ = 0;
    qreal padding_ = 0;

    Cell_Pool pool_;
    std::deque<Live_Cell> shown_;
    QVariantAnimation glide_;
    qreal offset_ = 0; ///< Where the viewport starts, while the cells are being laid out.
    qreal measured_total_ = 0;
    int measured_count_ = 0;
    bool at_start_ = true;
    bool items_changed_ = false;
    bool jumped_ = true;
    bool scheduled_ = false;
    bool laying_out_ = false;
};
