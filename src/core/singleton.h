#pragma once

#include "core/services.h"

#include <QObject>

/// Base of a service: `class Cache : public Singleton<Cache>`. It is made on first use, on the main thread.
template <class T>
class Singleton : public QObject {
public:
    static T& Instance() {
        if (!instance_)
            Services::adopt(std::unique_ptr<QObject>(new T));
        return static_cast<T&>(*instance_);
    }

    /// The service if it has been made, for those who have nothing to say to a new one.
    static T* existing() { return static_cast<T*>(instance_); }

    /// Destroys the service at once, with its routines, timers and callbacks. The next `Instance` makes a fresh one.
    static void Destroy_() { Services::destroy(instance_); }

protected:
    Singleton() { instance_ = this; }
    ~Singleton() override { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};
