/*
 * Assembles the headers common to the requests and converts Base64 in both directions.
 */
#include "net/api_security.h"

#include "core/app_config.h"
#include "core/words.h"
#include "net/security_config.h"
#include "net/server_config.h"

namespace {

using namespace Server_Config;
using enum Shared::modules;

// A module that is not listed here gets no "API-VERSION" header at all.
constexpr std::pair<Shared::modules, const char*> api_versions[] = {
    {CLD, API_VERSION_CLD},    {SAT, API_VERSION_SAT},     {NOT, API_VERSION_NOT}, {OC, API_VERSION_OC},
    {STR, API_VERSION_SCHEME}, {REP, API_VERSION_DOC},     {SPR, API_VERSION_SPR}, {ALM, API_VERSION_ALM},
    {COM, API_VERSION_COM},    {EMAIL, API_VERSION_EMAIL},
};

QString timestamp() {
    // The pattern follows the application's language, while the C locale keeps the device's own
    // from altering digits or AM/PM. For 5 March 2024, 14:07:09 local time, Spanish gives
    // "05/03/2024 14:07:09" and other languages "3/5/2024 2:07:09 PM".
    const QString format = LocalizationManager::is_spanish() ? "dd/MM/yyyy H:mm:ss" : "M/d/yyyy h:mm:ss AP";
    return QLocale::c().toString(device().clock().now_local(), format);
}

} // namespace

Http_Headers API_Security::Get_Headers(bool add_token, Shared::modules module) {
    Http_Headers headers{{"APP-TIMESTAMP", timestamp()},
                         {"APP-BUNDLE", Security_Config::bundle()},
                         {"APP-VERSION", App_Config::Version},
                         {"APP-LANGUAGE", LocalizationManager::GetLang()}};
    if (add_token)
        headers.emplace_back("API-TOKEN", Security_Config::Instance().api_Token());
    for (const auto& [versioned, version] : api_versions) {
        if (versioned == module)
            headers.emplace_back("API-VERSION", version);
    }
    return headers;
}

QByteArray API_Security::Encode_Base64b(const QByteArray& bytes) {
    return bytes.toBase64();
}

std::optional<QByteArray> API_Security::Decode_Base64b(QByteArray text) {
    // The decoder below runs with the standard alphabet and stops at any foreign character, so
    // URL-safe characters and white space must go first.
    text.replace('-', '+').replace('_', '/');
    text.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Checked after the white space is gone, and it makes padding compulsory: "QUI=" decodes to
    // "AB", "QUI" gives nothing. Empty text passes and decodes to empty bytes.
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(std::move(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(std::move(result.decoded)) : std::nullopt;
}
