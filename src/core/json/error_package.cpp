#include "core/json/error_package.h"

#include "core/json/reader.h"

Error_Package Error_Package::local(const QString& message) {
    return {.error = {.code = "0", .file = "", .line = "", .message = message}};
}

std::optional<Error_Package> Error_Package::in_answer(const Json::Value& answer) {
    if (!answer.is_object())
        return std::nullopt;
    try {
        const auto package = Json::read<Error_Package>(answer, Json::Reading::strict);
        return package.error.message.isNull() ? std::nullopt : std::optional(package);
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}

std::optional<Error_Package> Error_Package::in_answer(const QByteArray& answer) {
    try {
        return in_answer(Json::Document(answer).root());
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}
