#pragma once

#include "ui/controls/control.h"

#include <memory>

class SLCH2;

/// What a `Virtual_List` shows: items of several kinds in order, and how far they are scrolled.
/// It works without a view, which catches up when it comes.
class IContentFiller : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(int count READ GetItemCount NOTIFY items_changed FINAL)

public:
    using Control::Control;

    virtual int GetItemCount() const = 0;

    /// Items of one kind share a template. It is -1 for an item that has none.
    virtual int GetItemType(int index) const = 0;
    virtual QString template_of(int kind) const = 0;

    /// A new cell that shows the item.
    virtual std::unique_ptr<SLCH2> GetListItem(int index) const = 0;
    virtual void refill(SLCH2& cell, int index) const = 0;

    /// A key follows its item through changes; the index of one that is gone is -1.
    virtual QString key_at(int index) const = 0;
    virtual int index_of(const QString& key) const = 0;

    /// Throws std::out_of_range, in the name of the operation, unless there is such an item.
    void require_item(const QString& operation, int index) const;

    /// Counted in rows, so that it holds at any width: 12.5 is half-way through the thirteenth.
    double Get_Scroll_Position() const { return position_; }
    void Go_Scroll_Position(double position) {
        position_ = position;
        emit jumped();
    }

    /// The view tells where the user has scrolled to.
    void note_scroll_position(double position) { position_ = position; }

signals:
    void items_changed();
    void item_changed(int index);
    void jumped();

private:
    double position_ = 0;
};
