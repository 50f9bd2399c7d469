// Device registration, and what a device reports about itself.

#include "backend/api/subject.h"

namespace {

QJsonValue register_device(const Call& call) {
    const Row facts =
        call.body().pick({"device_id", "device_tokenpush", "device_language", "device_os", "device_version",
                          "device_brand", "device_model", "device_latitude", "device_longitude"});
    // Each registration gets a new token, and the table is keyed by it, so a device that registers
    // again adds a row and leaves its earlier one in place.
    const QString token = Store::new_uid();
    call.store["devices"].put(merged(facts, {{"apitoken", token}, {"enabled", 1}}));
    return Row{{"apitoken", token}, {"enabled", true}};
}

QJsonValue note_user_change(const Call& call) {
    // A notification sent again under its uid replaces the earlier one.
    return call.store["user_changes"].put(call.body().pick(
        {"user_change_notification_uid", "apitoken_uid", "user_uid", "date", "package_uids", "app_version"}));
}

void serve(Api& api) {
    api.table("devices", "apitoken", Mark::none);
    api.table("user_changes", "user_change_notification_uid", Mark::none);
    // Open to anyone, because a device has no token until this call has answered.
    api.post("kel/common/device/register", register_device, Access::anyone);
    api.post("kel/common/app/user_change_notification/create", note_user_change);
}

const Subject subject("devices", Stage::people, serve);

} // namespace
