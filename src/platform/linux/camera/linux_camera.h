#pragma once

#include "platform/camera.h"

/// The machine's default camera, through Qt Multimedia.
class Linux_Camera : public Camera {
public:
    Linux_Camera();

    bool is_present() const override;
    std::unique_ptr<Stream> open(Viewer viewer) override;
};
