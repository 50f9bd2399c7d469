/*
 * Gets the device the token for its calls. A registration that `Security_Config` can already load
 * ends the matter at once. Otherwise the device's description goes out through the shared request
 * queue, and the answer is checked and stored before `registered` is emitted, so a listener finds
 * the token in place. Refusals, storage errors and failed requests come out as `failed`, with a
 * text from the word list.
 */
#include "net/login/registration_manager.h"

#include "core/json/writer.h"
#include "core/words.h"
#include "net/api_device.h"
#include "net/queue/request_manager.h"
#include "net/security_config.h"

namespace {

struct Registration_Answer {
    RECORD_BEGIN(Registration_Answer);
    FIELD(QString, apitoken);
    FIELD(bool, enabled, .tolerant = true);
    RECORD_END();
};

QByteArray registration_body() {
    return Json::Object()
        .add("device_id", API_Device::Device_Id())
        .add("device_tokenpush", API_Device::Device_Token_Push())
        .add("device_language", API_Device::Device_Language())
        .add("device_os", API_Device::Device_Os())
        .add("device_version", API_Device::Device_OS_Version())
        .add("device_brand", API_Device::Device_Brand())
        .add("device_model", API_Device::Device_Model())
        .add("device_latitude", "0")
        .add("device_longitude", "0")
        .text();
}

/// Gives the reason when the answer registers nothing.
std::optional<QString> keep(const Registration_Answer& answer) {
    // Both parts are needed: a token that arrives with `enabled` false is refused, and nothing is
    // stored.
    if (answer.apitoken.isEmpty() || !answer.enabled) {
        qInfo().noquote() << "The registration's answer has no usable token";
        return word("txt_Registration_Refused");
    }
    // An exception that left this function would be caught by the queue, which only reports it,
    // and the listener would get neither signal. As a reason it reaches `failed`.
    try {
        Security_Config::Save({answer.apitoken, answer.enabled});
    } catch (const std::exception& error) {
        qWarning().noquote() << "The registration could not be stored:" << error.what();
        return word("txt_Registration_Not_Stored");
    }
    return std::nullopt;
}

} // namespace

void Registration_Manager::Register() {
    // Looked up before the connection is tested, so that a registered device gets through offline.
    if (Security_Config::Load()) {
        emit registered();
        return;
    }
    if (!ConnectionManager::Connected()) {
        emit failed(word("txt_Error_Conexion"));
        return;
    }

    qInfo().noquote() << "Device ID" << API_Device::Device_Id();
    auto request = make_request(Server_Config::Register_Device, registration_body());
    request->expect_one<Registration_Answer>(this, [this](const Registration_Answer& answer) {
        if (const auto refusal = keep(answer))
            emit failed(*refusal);
        else
            emit registered();
    });
    // Covers a failed transfer and an unreadable answer as well as an error from the server. The
    // details go to the log only.
    request->on_failure(this, [this](const Error_Package& package) {
        qInfo().noquote() << " ERROR   _Registration_Error ->" << package.error.message;
        emit failed(word("txt_Registration_Refused"));
    });
    Request_Manager::Instance().Create_Request(request);
}
