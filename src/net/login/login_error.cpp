#include "net/login/login_error.h"

#include "core/words.h"
#include "net/api_device.h"

Login_Error Login_Error::from_code(const QString& code) {
    if (code == "483" || code == "493")
        return {Device_Unauthorized};

    const char* key = "txt_Error_Other_Login_Server_Error";
    if (code == "601")
        key = "txt_Error_Not_Exist_User";
    else if (code == "606")
        key = "txt_Error_Not_Exist_QOD_User";
    return {Login_Failed, "[" + (code.isNull() ? "0" : code) + "]" + word(key)};
}

QString Login_Error::message() const {
    switch (type) {
    case Login_Failed:
    case Without_QOD_Code: return more_information;
    case Expired_password: return word("txt_Error_FechaExpirada");
    case No_permission: return word("txt_Sin_Permisos");
    case User_exists: return word("txt_Usuario_Existe");
    case Error_user_password: return word("txt_User_Password_Error");
    case Login_failed_NoInet: return word("txt_LoginFeedback_NoUserDataOffline");
    case User_change_offline: return word("txt_LoginFeedback_DifferentUserDataOffline");
    // What the server answered instead goes to the log, not to her.
    case JSON_Parser_Error: return "[0]" + word("txt_Error_Other_Login_Server_Error");
    case Device_Unauthorized: return word("txt_Dispositivo_Desautorizado") + API_Device::Device_Id();
    case None: break;
    }
    return word("txt_Login_Failed");
}
