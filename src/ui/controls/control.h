#pragma once

#include "ui/controls/guarded.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Declares a part of a handler: a member, and a constant property of the same name for the
/// template. The part is a control or any other QObject (a list, the handler of a panel); further
/// arguments go to its constructor: `CONTROL(Label, txt_Error, Control::hidden)`.
#define CONTROL(Type, name, ...)                                                                                       \
    Q_PROPERTY(Type* name READ name##_part CONSTANT FINAL)                                                             \
    Type* name##_part() {                                                                                              \
        return &name;                                                                                                  \
    }                                                                                                                  \
    Guarded<Type> name{__VA_ARGS__};                                                                                   \
    [[no_unique_address]] Adoption name##_adoption{*this, name, #name};

/// Makes a member the named child of the object that declares it.
struct Adoption {
    Adoption(QObject& owner, QObject& part, const char* name);
};

/// The state of one thing on a screen. It draws nothing: an item of the template follows it.
class Control : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QString text READ text NOTIFY text_changed FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visible_changed FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabled_changed FINAL)
    Q_PROPERTY(QColor colour READ colour NOTIFY colour_changed FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbol_changed FINAL)

public:
    enum Visibility { shown, hidden };

    explicit Control(Visibility visibility = shown) : visible_(visibility == shown) {}

    const QString& text() const { return text_; }
    virtual void set_text(const QString& text);

    bool visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    /// The ink of a text or an icon, the fill of a button or a panel. Transparent leaves the choice
    /// to the template.
    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);
    void reset_colour() { set_colour(Qt::transparent); }

    /// The name of a Material icon, such as "cloud_upload".
    const QString& symbol() const { return symbol_; }
    void set_symbol(const QString& symbol);

signals:
    void text_changed();
    void visible_changed();
    void enabled_changed();
    void colour_changed();
    void symbol_changed();

protected:
    /// Stores a value, and tells whether it differs from the one before.
    template <class Value>
    static bool assign(Value& member, const Value& value) {
        const bool differs = member != value;
        member = value;
        return differs;
    }

private:
    QString text_;
    QString symbol_;
    QColor colour_ = Qt::transparent;
    bool visible_;
    bool enabled_ = true;
};
