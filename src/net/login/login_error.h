#pragma once

#include "core/app_config.h"

/// Why a login has failed.
struct Login_Error {
    using enum App_Config::Login_Error_Type;

    App_Config::Login_Error_Type type = None;
    QString more_information = {};

    /// The error that one of the back end's codes stands for.
    static Login_Error from_code(const QString& code);

    /// What the user is told.
    QString message() const;
};
