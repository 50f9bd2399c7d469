/*
 * Picks the back end's name and addresses by using `enviroment` as an index.
 */
#include "net/server_config.h"

namespace Server_Config {

const Enviroment enviroment = Enviroment::TORVALE_ENVIRONMENT;

QString Server() {
    constexpr std::array names{"DEV", "PRE", "PRO"};
    return names[size_t(enviroment)];
}

const Deployment::Environment& settings() {
    // The order must be that of `Enviroment`: PRE has the value 1 and so selects the second entry.
    constexpr std::array sections{&Deployment::DEV, &Deployment::PRE, &Deployment::PRO};
    return deployment().*sections[size_t(enviroment)];
}

QString servidor() {
    return settings().server;
}

QString web() {
    return settings().web;
}

QString url(const QString& path) {
    return servidor() + path;
}

} // namespace Server_Config
