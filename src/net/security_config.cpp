/*
 * Holds the registration in the singleton and mirrors it in a file. The token is read from the
 * file only while the held one is empty, whereas `enabled` reads the file at every call.
 */
#include "net/security_config.h"

#include "core/deployment.h"
#include "net/users/binary_file_manager.h"

QString Security_Config::bundle() {
    return deployment().bundle;
}

QString Security_Config::api_Token() {
    if (held_.api_Token.isEmpty())
        Load();
    return held_.api_Token;
}

bool Security_Config::enabled() {
    Load();
    return held_.enabled;
}

bool Security_Config::Load() {
    const auto stored = Binary_File_Manager::File_To_Object<Sec_Conf>(archivo_Configuracion);
    if (stored)
        Instance().held_ = *stored;
    return stored.has_value();
}

void Security_Config::Save(const Sec_Conf& registration) {
    Instance().held_ = registration;
    Binary_File_Manager::Object_To_File(registration, archivo_Configuracion);
}
