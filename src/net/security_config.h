#pragma once

#include "core/rows/description.h"
#include "core/singleton.h"

/// The device's registration with the back end, kept in "configuration.gd".
class Security_Config : public Singleton<Security_Config> {
public:
    struct Sec_Conf {
        RECORD_BEGIN(Sec_Conf);
        PRESET_FIELD(QString, api_Token, "");
        FIELD(bool, enabled);
        RECORD_END();
    };

    static constexpr char archivo_Configuracion[] = "configuration.gd";

    /// The application's package identifier.
    static QString bundle();

    /// Empty while the device is not registered.
    QString api_Token();
    bool enabled();

    /// False, and nothing changes, when the file is missing or cannot be read.
    static bool Load();
    static void Save(const Sec_Conf& registration);

private:
    Sec_Conf held_;
};
