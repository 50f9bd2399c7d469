#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <functional>

/// A part of the screen, worked as a user would: with real taps and keys, on controls found by name.
///
/// Whatever needs a control waits for it to appear and scrolls to it; when it does not appear, or
/// is disabled or covered, an exception ends the test.
class Screen_Area {
public:
    void tap(const QString& name) const;
    /// Taps whatever says this: a row, an option, a button.
    void tap_text(const QString& text) const;

    /// Replaces a field's text key by key, and stays in the field.
    void type(const QString& name, const QString& text) const;
    /// The same, and then leaves the field, which commits it.
    void enter(const QString& name, const QString& text) const;
    void choose(const QString& dropdown, const QString& option) const;

    QString read(const QString& name) const;
    bool is_enabled(const QString& name) const { return item(name).isEnabled(); }
    /// Whether a toggle is checked, or a button selected.
    bool is_on(const QString& name) const;
    QQuickItem& item(const QString& name) const;

    /// These neither wait nor scroll: of a list they see the cells in view.
    bool shows(const QString& name) const;
    bool shows_text(const QString& fragment) const { return !texts().filter(fragment).isEmpty(); }
    /// Whether any cell of a list says this, as she finds out by scrolling through it; this does not wait. A cell
    /// found stays in view.
    bool finds_text(const QString& fragment) const;
    QStringList read_all(const QString& name) const;
    /// What the items of that name say that are cut off, by the window's edge or by what clips them.
    QStringList cut_off(const QString& name) const;
    /// The texts and controls in sight that are drawn over one another, as "upper over lower".
    QStringList overlaps() const;
    QStringList texts() const;

    void wait_for(const QString& name) const { item(name); }
    void wait_for_text(const QString& fragment) const { item_saying(fragment); }

    /// The cell, panel or dialog (the nearest item with a `handler`) that says this.
    Screen_Area with_text(const QString& fragment) const;
    /// The item of that name, with all that is in it.
    Screen_Area inside(const QString& name) const { return Screen_Area(item(name)); }

protected:
    explicit Screen_Area(std::function<QQuickItem*()> root) : root_(std::move(root)) {}
    explicit Screen_Area(QQuickItem& root) : root_([root = QPointer(&root)] { return root.data(); }) {}

    static Screen_Area area_of(QQuickItem& root) { return Screen_Area(root); }

private:
    QQuickItem& root() const;
    QQuickItem& item_saying(const QString& fragment) const;
    QQuickItem& await(const QString& what, const std::function<QQuickItem*(QQuickItem&)>& find) const;

    std::function<QQuickItem*()> root_;
};
