/*
 * Answers from the facts that the platform reports, turning some into the fixed words the back end
 * expects.
 */
#include "net/api_device.h"

#include "platform/device.h"

namespace API_Device {

QString Device_Id() {
    return device().facts().id;
}

int Android_API_Version() {
    bool readable = false;
    // Takes the two characters after "API-": "Android 11 / API-30 (X)" gives 30. Without that mark
    // the text is empty, the conversion fails and 33 is returned, which selects the newer picture
    // permission.
    const int level = Device_OS_Version().section("API-", 1).left(2).toInt(&readable);
    return readable ? level : 33;
}

QString storage_permission() {
    return Android_API_Version() > 32 ? "android.permission.READ_MEDIA_IMAGES"
                                      : "android.permission.READ_EXTERNAL_STORAGE";
}

QString Device_Language() {
    const QString& language = device().facts().language;
    if (language == "Spanish")
        return "es_ES";
    return language == "English" ? "en_EN" : language;
}

QString Device_Token_Push() {
    return "XXXX";
}

QString Device_Os() {
    return "Android";
}

QString Device_OS_Version() {
    return device().facts().operating_system;
}

QString Device_Brand() {
    // The first word of the model: "Acme X1" gives "Acme".
    return Device_Model().section(' ', 0, 0);
}

QString Device_Model() {
    return device().facts().model;
}

} // namespace API_Device
