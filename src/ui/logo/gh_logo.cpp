/*
 * Picks the logo file: the plain one for PRO, otherwise one suffixed with the server's name.
 */
#include "ui/logo/gh_logo.h"

#include "net/server_config.h"

QUrl GH_Logo::img_Logo() {
    const bool production = Server_Config::enviroment == Server_Config::Enviroment::PRO;
    const QString suffix = production ? QString() : "_" + Server_Config::Server();
    return QUrl("qrc:/qt/qml/Torvale/Ui/LogoTorvale_Es" + suffix + ".svg");
}
