#include "ui/capture/camera/viewfinder.h"

#include "core/app_config.h"
#include "core/words.h"
#include "net/login/tools_mfa.h"
#include "platform/device.h"
#include "ui/capture/image_tools.h"

void Viewfinder::start() {
    stop();
    Camera* camera = device().camera();
    if (!camera)
        return set_text(word("txt_Camera_Missing"));
    if (!Tools_MFA::Get_Set_Android_Permission(Camera::permission))
        return set_text(word("txt_Camera_Refused"));

    set_text({});
    stream_ = camera->open({.on_frame = [this](const Camera::Frame& frame) { show_frame(frame); },
                            .on_failure =
                                [this] {
                                    clear();
                                    set_text(word("txt_Camera_Failed"));
                                }});
}

void Viewfinder::stop() {
    stream_.reset();
    clear();
}

QImage Viewfinder::snapshot() const {
    if (empty())
        return {};
    constexpr int height = App_Config::heightPhoto / 2;
    return TextureHandler::scaled(image(), int(float(image().width()) / float(image().height()) * height), height);
}

void Viewfinder::show_frame(const Camera::Frame& frame) {
    const auto* pixels = reinterpret_cast<const uchar*>(frame.pixels.constData());
    set_text({});
    set_image(QImage(pixels, frame.size.width(), frame.size.height(), QImage::Format_RGBX8888)
                  .convertToFormat(QImage::Format_RGB32));
}
