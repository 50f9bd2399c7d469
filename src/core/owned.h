#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

/// A callback that does nothing once its owner is gone.
///
///     request->On_OK = owned(this, [this](auto&&...) { refresh(); });
template <class Action>
auto owned(const QObject* owner, Action action) {
    return [owner = QPointer<const QObject>(owner), action = std::move(action)]<class... Args>(Args&&... args) mutable
        requires std::invocable<Action&, Args...>
    {
        if (owner)
            action(std::forward<Args>(args)...);
    };
}

/// The same for a member function: `owned(this, &Panel::refresh)`.
template <class Owner, class Result, class Base, class... Args>
auto owned(Owner* owner, Result (Base::*method)(Args...)) {
    return [owner = QPointer<Owner>(owner), method](Args... args) {
        if (owner)
            (owner.data()->*method)(std::forward<Args>(args)...);
    };
}

/// Runs `action` on the next turn of the owner's event loop, unless the owner is gone by then.
inline void post(QObject* owner, std::function<void()> action) {
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}
