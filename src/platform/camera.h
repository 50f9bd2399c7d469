#pragma once

#include <QByteArray>
#include <QSize>

#include <functional>
#include <memory>

/// The live picture of the device's camera.
class Camera {
public:
    /// Upright, from the top row down, in four bytes a pixel: red, green, blue and one unused.
    struct Frame {
        QSize size;
        QByteArray pixels;
    };

    /// Both are called on the main thread, and never inside `open`.
    struct Viewer {
        std::function<void(const Frame&)> on_frame;
        std::function<void()> on_failure;
    };

    /// The camera runs until this is destroyed.
    struct Stream {
        virtual ~Stream() = default;
    };

    static constexpr const char* permission = "android.permission.CAMERA";

    virtual ~Camera() = default;

    virtual bool is_present() const = 0;
    virtual std::unique_ptr<Stream> open(Viewer viewer) = 0;
};
