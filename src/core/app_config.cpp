/*
 * Supplies the configuration values that need code: the release date as text, the deployment's
 * settings and the body of the SAT e-mail.
 */
#include "core/app_config.h"

#include "core/deployment.h"
#include "core/shared.h"
#include "platform/files.h"

namespace App_Config {
namespace {

constexpr Date_Time release_date{2024, 5, 23};
RUN_STATE(QString, release_date_text, QString());

const QString packaged_logo = ":/core/sat_email/logo.jpg";

} // namespace

QString Version_Date() {
    if (release_date_text.isNull())
        release_date_text = release_date.to_string(Shared::Date_Format());
    return release_date_text;
}

bool NO_SUITE() {
    return deployment().no_suite;
}

QString KeyBase64() {
    return deployment().launcher_key;
}

QString email() {
    return deployment().sat_email;
}

QString sender() {
    return deployment().sat_sender;
}

QString rutaLogo() {
    return deployment().logo.isEmpty() ? packaged_logo : deployment().logo;
}

QString html() {
    // Both files are Qt resources built into the program. The picture is placed in the text as
    // Base64, so the body refers to no file.
    return read_file(":/core/sat_email/body.html")->replace("{{logo}}", read_file(packaged_logo)->toBase64());
}

} // namespace App_Config
