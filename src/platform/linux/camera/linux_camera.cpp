/*
 * Streams the default camera's pictures to a viewer. A new frame in the video sink queues a call
 * of deliver(), which converts the newest frame and hands it on; failures reach the viewer through
 * the queue as well. The camera starts with the stream object and stops when that is destroyed.
 */
#include "platform/linux/camera/linux_camera.h"

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class Video_Stream : public Camera::Stream {
public:
    explicit Video_Stream(Camera::Viewer viewer) : viewer_(std::move(viewer)) {
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this] { deliver(); }, Qt::QueuedConnection);
        QObject::connect(&camera_, &QCamera::errorOccurred, &sink_, viewer_.on_failure, Qt::QueuedConnection);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

    ~Video_Stream() override { camera_.stop(); }

private:
    /// Takes the newest frame, so that a slow machine skips frames instead of falling behind.
    void deliver() {
        const QVideoFrame newest = sink_.videoFrame();
        // Three frames may queue three calls: the first delivers the newest, the other two find
        // the same frame in `delivered_` and return.
        if (std::exchange(delivered_, newest) == newest)
            return;
        // Four bytes a pixel: a 640 by 480 frame gives 1,228,800 bytes.
        const QImage image = newest.toImage().convertToFormat(QImage::Format_RGBX8888);
        if (!image.isNull())
            viewer_.on_frame({image.size(), {reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()}});
    }

    Camera::Viewer viewer_;
    QVideoSink sink_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoFrame delivered_;
};

} // namespace

// Must run before Qt Multimedia is first used, since the variable is read when the back end is
// loaded.
Linux_Camera::Linux_Camera() {
    // The other back end, GStreamer, needs plug-ins that a machine may lack.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool Linux_Camera::is_present() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<Camera::Stream> Linux_Camera::open(Viewer viewer) {
    return std::make_unique<Video_Stream>(std::move(viewer));
}
