#include "net/start_up/intentreceiver.h"

#include "core/app_config.h"
#include "core/json/reader.h"
#include "net/login/session.h"
#include "net/start_up/encrypter.h"
#include "net/users/shared_user.h"
#include "platform/device.h"

namespace {

bool receive(const QString& payload) {
    const auto user = IntentReceiver::read_user(payload, App_Config::KeyBase64());
    if (!user)
        return false;

    Shared::SuiteLogin = *user;
    Shared::Date_Expiration_Token = *user->ExpiresOn;
    qInfo().noquote() << "SuiteLogin.Alias :" << user->AliasUsuario;
    return true;
}

} // namespace

std::optional<DO_UserSuite> IntentReceiver::read_user(const QString& payload, const QString& key_base64) {
    const auto json = Encrypter::DecryptDataWithAes(payload, key_base64);
    auto user = json ? Json::try_read<DO_UserSuite>(*json) : std::nullopt;
    // A hand-off that names nobody would let the stored user in without any credential. Nothing proves that the
    // launcher wrote the text whole: one cut short names whom it likes, and has lost the expiry that ends every
    // genuine one.
    if (user && (user->UPN.isEmpty() || !user->ExpiresOn))
        return std::nullopt;
    return user;
}

bool IntentReceiver::Init_Intent() {
    if (App_Config::NO_SUITE())
        return true;

    const QString payload = device().launcher().user_extra();
    if (payload.isEmpty() ? !Shared::SuiteLogin.UPN.isEmpty() : receive(payload))
        return true;

    qInfo() << "The launcher has handed over no usable user";
    emit Session::Instance().hand_off_refused();
    return false;
}
