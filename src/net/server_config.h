#pragma once

#include "core/deployment.h"
#include "net/endpoints.h"

/// The back end that this build talks to. Its addresses come from the deployment's settings.
namespace Server_Config {

enum class Enviroment { DEV, PRE, PRO };

/// Chosen when the application is built.
extern const Enviroment enviroment;
/// "DEV", "PRE" or "PRO".
QString Server();
/// The deployment's settings for `enviroment`.
const Deployment::Environment& settings();

/// The base of every request. It ends in "/".
QString servidor();
/// The company's portal, for links in e-mails.
QString web();
QString url(const QString& path);

/// How Maximo knows that a record was written by this application.
inline constexpr char INTSENDERSYS[] = "QOD";

inline constexpr char API_VERSION_SAT[] = "1.4.0";
inline constexpr char API_VERSION_CLD[] = "1.12.0";
inline constexpr char API_VERSION_NOT[] = "1.3.0";
inline constexpr char API_VERSION_OC[] = "1.8.0";
inline constexpr char API_VERSION_DOC[] = "1.7.0";
inline constexpr char API_VERSION_ALM[] = "1.4.0";
inline constexpr char API_VERSION_SPR[] = "1.4.0";
inline constexpr char API_VERSION_SCHEME[] = "1.7.0";
inline constexpr char API_VERSION_COM[] = "1.17.1";
inline constexpr char API_VERSION_EMAIL[] = "1.0.0";

} // namespace Server_Config
