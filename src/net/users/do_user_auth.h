#pragma once

#include "core/app_config.h"
#include "core/rows/do.h"

#include <algorithm>

/// The back end's login record: who the user is, and what they may use. It is kept in a file, not in a table.
struct DO_User_Auth : DO {
    /// A module of the suite that is granted to the user, and their role in it.
    struct Modulo {
        RECORD_BEGIN(Modulo);
        FIELD(QString, CodigoModulo);
        FIELD(QString, CodigoRol);
        FIELD(QString, NombreModulo);
        FIELD(QString, NombreRol);
        RECORD_END();
    };

    ROW_BEGIN(DO_User_Auth, DO);
    FIELD(QString, CodOperarioMaximo);
    FIELD(QString, AliasUsuario); ///< the user's identity, and the `user_uid` of what they upload
    FIELD(QString, CodOperarioPrisma);
    FIELD(QString, FechaExpiracionPass); ///< "dd/MM/yyyy H:mm:ss"; offline logins end here
    FIELD(QString, Empresa_Cod);
    FIELD(QString, Lng);
    FIELD(std::vector<Modulo>, Modulos);
    FIELD(QString, NombreUsuario);
    FIELD(QString, Password, .in_json = false); ///< the answer's is neither read nor stored
    FIELD(QString, Upn);                        ///< as given to the login, whatever the answer says
    FIELD(QString, TelefonoServNow);
    FIELD(QString, schema_signature); ///< changes when the user's profile does
    FIELD(QString, Date_Expiration_Token);
    FIELD(QString, Expiration_Token);
    FIELD(bool, first_login, .tolerant = true);
    FIELD(QString, Empresa_Nom);
    FIELD(QString, CodEmpresaMax);
    FIELD(QString, Email);
    FIELD(QString, Telefono);
    FIELD(QString, ottoken, .in_json = false); ///< like the password
    ROW_END();

    QString language() const { return Lng.isEmpty() ? App_Config::Language_es_ES : Lng; }

    /// Null when the user has no such module.
    const Modulo* find_module(const QString& code) const {
        const auto found = std::find_if(Modulos.begin(), Modulos.end(),
                                        [&](const Modulo& granted) { return granted.CodigoModulo == code; });
        return found == Modulos.end() ? nullptr : &*found;
    }
};
