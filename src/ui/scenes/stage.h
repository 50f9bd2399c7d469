#pragma once

#include "core/singleton.h"
#include "ui/scenes/key_guard.h"
#include "ui/scenes/tap_guard.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class Handler;
class QQmlComponent;
class QQuickItem;
struct Blueprint;

/// What the window shows: one scene, and the pop-ups over it, which end with it. Screens reach it
/// through `Navigation` and `Pop_Up_Handler`. Without a window it runs the handlers alone.
class Stage : public Singleton<Stage> {
    Q_OBJECT

public:
    Stage();
    ~Stage() override;

    /// Gives the stage the item in which to show its scenes.
    void attach(QQuickItem& canvas);

    /// Replaces the scene after the caller has returned. Of several loads in a row the last counts.
    void load(const QString& name);
    bool is_loading() const { return !next_scene_.isEmpty(); }
    const QString& scene_name() const { return scene_name_; }

    /// The handler of the open scene; null before the first.
    Handler* scene() const;

    /// Creates the handler of a pop-up, not yet shown. Null when the path names no template.
    Handler* instantiate(const QString& path);

    /// Shows a pop-up above all others, or raises it.
    void place(Handler& pop_up);
    void close(Handler& pop_up);

    /// Ends the scene and its pop-ups now.
    void clear();

    /// The pop-ups on the screen, the topmost last.
    std::vector<Handler*> pop_ups() const;
    QObject* find(const QMetaObject& type) const;

    /// The item of a template, bound to its handler, which must outlive it.
    std::unique_ptr<QQuickItem> create_item(const QString& qml, Handler& handler, QQuickItem& parent);

    /// Lays out again every layout from `item` down, after each frame until they stand still. Qt's layouts lose the
    /// changes of size that their own layout causes, such as the height of a text that wraps at the width it has just
    /// been given.
    static void lay_out_anew(QQuickItem& item);

signals:
    /// The scene stands and has started.
    void scene_loaded(const QString& name);

private:
    struct Layer;

    void load_next_scene();
    Layer& add_layer(const Blueprint& blueprint);
    Layer* layer_of(const Handler& handler) const;
    void show(Layer& layer);
    std::unique_ptr<QQuickItem> make_item(const Layer& layer);
    void mark_covered();
    void remove_one_closed();
    QQuickItem* top_pop_up_item() const;
    bool has_focus(const Layer& layer) const;
    void end_edit();

    QPointer<QQuickItem> canvas_;
    Tap_Guard tap_guard_;
    Key_Guard key_guard_{[this] { return top_pop_up_item(); }};
    std::map<QString, std::unique_ptr<QQmlComponent>> components_;
    std::vector<std::unique_ptr<Layer>> layers_; ///< From the bottom up.
    QString scene_name_;
    QString next_scene_;
    int top_z_ = 0;
};
