#pragma once

#include "ui/controls.h"

/// The state and the decisions of a scene, a pop-up, a panel or a cell. It declares its controls
/// with CONTROL, and its template receives it as `required property X handler`.
class Handler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its scene or its template")

public:
    using QObject::QObject;

    /// Runs `Start` once: first on the handlers that are parts of this one, then on this one.
    void start_with_parts();

    /// Closes the pop-up that this handler is, or is a part of. It is gone from the screen at once,
    /// and deleted after the caller has returned.
    Q_INVOKABLE void Destroy();

protected:
    /// Runs before the first frame is drawn, when the whole scene stands. A pop-up starts after the
    /// code that opened it has returned, and so has been given its data.
    virtual void Start() {}

private:
    bool started_ = false;
};

/// The object of that class in the open scene or its pop-ups (the topmost first), or null.
QObject* find_in_scene(const QMetaObject& type);

template <class T>
T* find_in_scene() {
    return static_cast<T*>(find_in_scene(T::staticMetaObject));
}

/// Marks a handler of which a scene has one: `class GH_Menu : public Handler, public
/// In_Scene<GH_Menu>`.
template <class T>
class In_Scene {
public:
    /// Null while its scene is not loaded.
    static T* Instance() { return find_in_scene<T>(); }
};
