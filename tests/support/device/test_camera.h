/*
 * Passes the frames and failures of a test to the viewer of the stream opened last. The stream
 * owns the viewer and the camera only watches it weakly, so destroying the stream is what stops
 * the camera.
 */
#pragma once

#include "platform/camera.h"

/// A camera that sees what the test shows it.
class Test_Camera : public Camera {
public:
    bool is_present() const override { return present; }

    std::unique_ptr<Stream> open(Viewer viewer) override {
        auto stream = std::make_unique<Test_Stream>();
        viewer_ = stream->viewer = std::make_shared<Viewer>(std::move(viewer));
        return stream;
    }

    bool is_running() const { return !viewer_.expired(); }

    void show(const Frame& frame) const {
        // The lock keeps the viewer alive through the callback, even if that destroys the stream.
        if (const auto viewer = viewer_.lock())
            viewer->on_frame(frame);
    }

    void fail() const {
        if (const auto viewer = viewer_.lock())
            viewer->on_failure();
    }

    bool present = true;

private:
    struct Test_Stream : Stream {
        std::shared_ptr<Viewer> viewer;
    };

    std::weak_ptr<Viewer> viewer_;
};
