#pragma once

#include "core/json/value.h"
#include "core/rows/description.h"

/// The server's error object. The application makes its own, with the code "0", for failures that it detects.
struct Error_Package {
    struct Error_Struct {
        RECORD_BEGIN(Error_Struct);
        FIELD(QString, code);
        FIELD(QString, file);
        FIELD(QString, line);
        FIELD(QString, message);
        RECORD_END();
    };

    RECORD_BEGIN(Error_Package);
    FIELD(Error_Struct, error);
    RECORD_END();

    /// A transport failure or an unreadable answer.
    static Error_Package local(const QString& message);

    /// The error that an answer reports: it must be the error object and nothing more, and have a message.
    static std::optional<Error_Package> in_answer(const Json::Value& answer);
    static std::optional<Error_Package> in_answer(const QByteArray& answer);
};
