/*
 * Keeps the open scene and its pop-ups as a stack of layers, each a handler with the item that
 * shows it. A scene passes from `load` to `load_next_scene`, which empties the stack and starts
 * the new handler. A pop-up is made by `instantiate`, shown by `place` and hidden by `close`, and
 * its layer is erased later by `remove_one_closed`. Loading, starting a pop-up and erasing are
 * posted, so that a handler can ask for them from its own code without being deleted under it.
 */
#include "ui/scenes/stage.h"

#include "core/log.h"
#include "core/owned.h"
#include "ui/scenes/templates.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

/// The scene, or one pop-up.
struct Stage::Layer {
    // A pop-up only moves forward: unplaced while it is made but not shown, closed while it is
    // hidden and waits to be erased. A scene keeps its state to the end.
    enum State { scene, unplaced, placed, closed };

    State state;
    QString qml;
    std::unique_ptr<Handler> handler;
    std::unique_ptr<QQuickItem> item; // after the handler, so that it goes first
};

namespace {

// Depth first, the object before its children, so an owner is found before its parts.
QObject* find_below(QObject& object, const QMetaObject& type) {
    if (type.cast(&object))
        return &object;
    for (QObject* child : object.children()) {
        if (QObject* found = find_below(*child, type))
            return found;
    }
    return nullptr;
}

} // namespace

Stage::Stage() = default;

Stage::~Stage() {
    clear();
}

void Stage::attach(QQuickItem& canvas) {
    canvas_ = &canvas;
    canvas.window()->installEventFilter(&tap_guard_);
    canvas.window()->installEventFilter(&key_guard_);
}

void Stage::load(const QString& name) {
    // Asked before the name is set: loading A and then B posts one call, which opens B.
    if (!is_loading())
        post(this, [this] { load_next_scene(); });
    next_scene_ = name;
    tap_guard_.set_blocked(true);
}

void Stage::load_next_scene() {
    // The old layers end before the name changes, so their destructors still see the name of their
    // own scene.
    clear();
    // Emptying the next name ends `is_loading`, so a load requested by a `Start` below posts a
    // call of its own.
    scene_name_ = std::exchange(next_scene_, {});
    tap_guard_.set_blocked(false);

    Layer& layer = add_layer(*find_scene(scene_name_));
    // Set before `show`, which puts a scene at the bottom and anything else on top.
    layer.state = Layer::scene;
    show(layer);
    layer.handler->start_with_parts();
    emit scene_loaded(scene_name_);
}

Handler* Stage::scene() const {
    const auto found = std::ranges::find(layers_, Layer::scene, [](const auto& layer) { return layer->state; });
    return found == layers_.end() ? nullptr : (*found)->handler.get();
}

Handler* Stage::instantiate(const QString& path) {
    const Blueprint* blueprint = find_template(path);
    return blueprint ? add_layer(*blueprint).handler.get() : nullptr;
}

void Stage::place(Handler& pop_up) {
    Layer* layer = layer_of(pop_up);
    if (!layer || layer->state == Layer::scene || layer->state == Layer::closed)
        return;
    const auto position = std::ranges::find(layers_, layer, &std::unique_ptr<Layer>::get);
    // Moves the layer to the end and keeps the order of the rest: raising b in a, b, c, d gives a,
    // c, d, b. The layers are held by pointer, so `layer` stays valid.
    std::rotate(position, position + 1, layers_.end());
    show(*layer);

    // A pop-up that was already placed is only raised; its handler is not started again.
    const bool raised = std::exchange(layer->state, Layer::placed) == Layer::placed;
    mark_covered();
    if (raised)
        return;
    post(&pop_up, [this, layer] {
        if (layer->state == Layer::closed)
            return;
        // Focus that the pop-up has taken for itself is kept. Otherwise it is taken from the field
        // beneath, before `Start` runs.
        if (!has_focus(*layer))
            end_edit();
        layer->handler->start_with_parts();
    });
}

void Stage::close(Handler& pop_up) {
    Layer* layer = layer_of(pop_up);
    if (!layer || layer->state == Layer::scene || layer->state == Layer::closed)
        return;
    // The layer stays in the list until the posted call, but from here on `find`, `pop_ups` and
    // the covering pass it over.
    layer->state = Layer::closed;
    if (layer->item)
        layer->item->setVisible(false);
    mark_covered();
    tap_guard_.screen_changed();
    post(this, [this] { remove_one_closed(); });
}

void Stage::clear() {
    end_edit();
    // The topmost goes first. Each layer is out of the list before it is destroyed, since
    // `layer_of` and others would dereference the empty pointer left behind. A layer added by a
    // destructor is ended by the same loop.
    while (!layers_.empty()) {
        const auto leaving = std::move(layers_.back()); // its destructor may use the stage
        layers_.pop_back();
    }
}

std::vector<Handler*> Stage::pop_ups() const {
    std::vector<Handler*> handlers;
    for (const auto& layer : layers_) {
        if (layer->state == Layer::placed)
            handlers.push_back(layer->handler.get());
    }
    return handlers;
}

QObject* Stage::find(const QMetaObject& type) const {
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (QObject* found = (*layer)->state == Layer::closed ? nullptr : find_below(*(*layer)->handler, type))
            return found;
    }
    return nullptr;
}

std::unique_ptr<QQuickItem> Stage::create_item(const QString& qml, Handler& handler, QQuickItem& parent) {
    // One component is kept for each path. One that failed is kept too, and reports its error
    // again at each attempt.
    auto& component = components_[qml];
    if (!component)
        component = std::make_unique<QQmlComponent>(qmlEngine(canvas_), QUrl("qrc:/qt/qml/Torvale/").resolved(qml));

    // Passed at creation because a required property must have its value by then. The parent only
    // places the item in the scene; the returned pointer owns it.
    const QVariantMap properties{{"handler", QVariant::fromValue<QObject*>(&handler)},
                                 {"parent", QVariant::fromValue(&parent)}};
    QObject* item = component->isReady() ? component->createWithInitialProperties(properties) : nullptr;
    if (!item)
        report_error("Cannot show " + qml + ": " + component->errorString());
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(item));
}

Stage::Layer& Stage::add_layer(const Blueprint& blueprint) {
    auto layer = std::make_unique<Layer>(Layer::unplaced, blueprint.qml, blueprint.make_handler());
    layer->handler->setObjectName(blueprint.name);
    return *layers_.emplace_back(std::move(layer));
}

Stage::Layer* Stage::layer_of(const Handler& handler) const {
    // Climbs to the owners, so that a part of a pop-up leads to the layer of the whole.
    for (const QObject* owner = &handler; owner; owner = owner->parent()) {
        for (const auto& layer : layers_) {
            if (layer->handler.get() == owner)
                return layer.get();
        }
    }
    return nullptr;
}

void Stage::show(Layer& layer) {
    tap_guard_.screen_changed();
    // Raising reuses the item. One that could not be made is tried again the next time.
    if (canvas_ && !layer.item)
        layer.item = make_item(layer);
    if (!layer.item)
        return;
    // The counter only grows: of two pop-ups at 1 and 2, raising the first gives it 3.
    layer.item->setZ(layer.state == Layer::scene ? 0 : ++top_z_);
}

std::unique_ptr<QQuickItem> Stage::make_item(const Layer& layer) {
    auto item = create_item(layer.qml, *layer.handler, *canvas_);
    if (!item)
        return item;
    // An item can be anchored only to its parent or a sibling, so this relies on the parent set at
    // creation.
    QQmlProperty::write(item.get(), "anchors.fill", QVariant::fromValue(canvas_.data()));
    // Its first layout is made while what it holds learns its size: once done, it is done again.
    lay_out_anew(*item);
    return item;
}

namespace {

void polish_layouts(QQuickItem& item) {
    // Asked by name, as the class is not in Qt's public interface.
    if (item.inherits("QQuickLayout"))
        item.polish();
    for (QQuickItem* child : item.childItems())
        polish_layouts(*child);
}

/// Where each layout stands and what it asks for.
QList<QRectF> shape_of(const QQuickItem& item) {
    QList<QRectF> shape;
    const std::function<void(const QQuickItem&)> collect = [&](const QQuickItem& part) {
        // Two rectangles for each layout, so a layout that appears or goes also makes the lists
        // differ.
        if (part.inherits("QQuickLayout"))
            shape << QRectF(part.position(), part.size()) << QRectF(0, 0, part.implicitWidth(), part.implicitHeight());
        for (const QQuickItem* child : part.childItems())
            collect(*child);
    };
    collect(item);
    return shape;
}

/// After each frame, as long as the last layout moved something, and a few times at most.
void lay_out_until_still(QQuickItem& item, int rounds) {
    // Each connection serves one frame and makes the next itself. With the item as its context it
    // ends with the item, so the reference held does not dangle. From 4 rounds, the layouts are
    // polished at most four more times after the first.
    QObject::connect(
        item.window(), &QQuickWindow::afterAnimating, &item,
        [&item, rounds, before = shape_of(item)] {
            if (rounds == 0 || shape_of(item) == before)
                return;
            polish_layouts(item);
            lay_out_until_still(item, rounds - 1);
        },
        Qt::SingleShotConnection);
}

} // namespace

void Stage::lay_out_anew(QQuickItem& item) {
    constexpr int most_rounds = 4;
    if (!item.window())
        return;
    polish_layouts(item);
    lay_out_until_still(item, most_rounds);
}

/// Tells each pop-up whether another stands over it, so that only the topmost darkens the screen.
void Stage::mark_covered() {
    bool covered = false;
    // From the top down: of three pop-ups the topmost is told false and the others true. One
    // without the property still covers those below it.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if ((*layer)->state != Layer::placed || !(*layer)->item)
            continue;
        if (QQmlProperty property((*layer)->item.get(), "covered"); property.isValid())
            property.write(covered);
        covered = true;
    }
}

void Stage::remove_one_closed() {
    const auto is_closed = [](const auto& layer) { return layer->state == Layer::closed; };
    // The edit ends while the item and its handler still exist to receive what was typed.
    if (std::ranges::any_of(layers_, [&](const auto& layer) { return is_closed(layer) && has_focus(*layer); }))
        end_edit();

    // Each `close` posts one call and each call removes one layer, not necessarily its own. After
    // a `clear` there may be none left.
    const auto closed = std::ranges::find_if(layers_, is_closed);
    if (closed == layers_.end())
        return;
    const auto leaving = std::move(*closed); // its destructor may use the stage
    layers_.erase(closed);
}

QQuickItem* Stage::top_pop_up_item() const {
    const std::vector<Handler*> shown = pop_ups();
    // Null also when the topmost pop-up has no item; the key guard then lets the keys through.
    return shown.empty() ? nullptr : layer_of(*shown.back())->item.get();
}

bool Stage::has_focus(const Layer& layer) const {
    const QQuickItem* focused = layer.item ? layer.item->window()->activeFocusItem() : nullptr;
    return focused && layer.item->isAncestorOf(focused);
}

/// Takes the focus from the field being edited, which then commits what was typed.
void Stage::end_edit() {
    if (canvas_)
        canvas_->forceActiveFocus();
}
