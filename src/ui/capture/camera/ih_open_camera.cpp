#include "ui/capture/camera/ih_open_camera.h"

#include "core/app_config.h"
#include "core/routine.h"
#include "core/words.h"
#include "net/login/tools_mfa.h"
#include "platform/device.h"
#include "ui/capture/camera/ih_photo_camera.h"
#include "ui/capture/files/picking.h"
#include "ui/scenes/stage.h"

namespace {

constexpr QSize largest_photo(App_Config::heightPhoto, App_Config::heightPhoto);

/// The request for a photo that is under way.
class IH_Native_Camera : public Singleton<IH_Native_Camera> {
public:
    void request(Snapshot_Response camera_Response) {
        camera_Response_ = owned(Stage::Instance().scene(), std::move(camera_Response));
        if (Pickers* pickers = device().pickers()) {
            // The camera application may take the photo even when the permission is refused; if it cannot, it says so.
            const bool granted = Tools_MFA::Get_Set_Android_Permission(Camera::permission);
            pickers->take_photo(App_Config::heightPhoto,
                                owned(this, [this, granted](const Pickers::Photo& photo) { taken(photo, granted); }));
        } else if (device().camera()) {
            // Its viewfinder asks for the permission, and says so when it is refused.
            IH_Photo_Camera::Instance_Photo_Camera(owned(this, &IH_Native_Camera::answer), largest_photo);
        } else {
            pick_picture(owned(this, &IH_Native_Camera::load));
        }
    }

private:
    /// A failure is told, with what to do about it; a user who gave up is not.
    void taken(const Pickers::Photo& photo, bool granted) {
        if (photo.failed)
            device().toasts().show(word(granted ? "txt_Camera_Failed" : "txt_Camera_Refused"));
        else
            load(photo.path);
    }

    Routine load(QString path) {
        if (path.isEmpty())
            co_return;
        const QImage photo = co_await in_background([path] { return load_picture(path, largest_photo); });
        if (photo.isNull())
            device().toasts().show(word("txt_Picture_Unreadable"));
        else
            answer(photo);
    }

    void answer(const QImage& photo) {
        if (const Snapshot_Response response = std::exchange(camera_Response_, {}))
            response(photo);
    }

    Snapshot_Response camera_Response_;
};

} // namespace

void IH_Open_Camera::Open_Camera(Snapshot_Response snapshot_Response) {
    IH_Native_Camera::Instance().request(std::move(snapshot_Response));
}
