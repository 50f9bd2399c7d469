#pragma once

#include "core/date_time.h"
#include "net/users/do_user_auth.h"

/// The user whom the launcher has signed in and hands over. Modules and roles are taken from the login answer, not
/// from here.
struct DO_UserSuite {
    RECORD_BEGIN(DO_UserSuite);
    FIELD(QString, AliasUsuario);
    FIELD(QString, CodEmpresaMax);
    FIELD(QString, CodOperarioMaximo);
    FIELD(QString, CodOperarioPrisma);
    FIELD(QString, Email);
    FIELD(QString, Empresa_Cod);
    FIELD(QString, Empresa_Nom);
    FIELD(QString, FechaExpiracionPass);
    FIELD(QString, Lng);
    FIELD(std::vector<DO_User_Auth::Modulo>, Modulos);
    FIELD(QString, NombreUsuario);
    FIELD(QString, Telefono);
    FIELD(QString, TelefonoServNow);
    FIELD(std::optional<Date_Time>, ExpiresOn); ///< when the sign-in runs out; every genuine hand-off has it
    FIELD(Date_Time, ExtendedExpiresOn);
    FIELD(QString, IdToken);
    FIELD(QString, UPN); ///< the principal name that logs in
    FIELD(QString, ApiToken);
    RECORD_END();
};
