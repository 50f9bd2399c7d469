#pragma once

#include "platform/camera.h"
#include "ui/controls/picture.h"

/// The live picture of the camera; `CameraView` shows it. When there can be none, its text says why.
class Viewfinder : public Picture {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    /// Asks for the permission if need be.
    void start();
    void stop();

    /// The present picture at the height of a snapshot; null before the first one.
    QImage snapshot() const;

private:
    void show_frame(const Camera::Frame& frame);

    std::unique_ptr<Camera::Stream> stream_;
};
