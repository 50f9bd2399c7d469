#include "modules/pending_jobs/write_back/write_answers.h"

#include "core/json/error_package.h"
#include "core/json/reader.h"

#include <QJsonDocument>
#include <QRegularExpression>

Write_Response_Pending Write_Response_Pending::read(const QByteArray& answer) {
    auto job = Json::read<Write_Response_Pending>(answer, Json::Reading::strict);
    if (job.response.isEmpty() || job.ticketuid.isEmpty())
        throw Json::Error("The answer names no ticket");
    return job;
}

std::optional<Write_Response_Pending> Write_Response_Pending::try_read(const QByteArray& answer) try {
    return read(answer);
} catch (const Json::Error&) {
    return std::nullopt;
}

bool says_not_found(const QByteArray& answer) {
    // The members come first, since a job or a file that was found may have any words in its texts.
    try {
        const Json::Document document(answer);
        for (const auto& [key, value] : document.root().members()) {
            if (key.compare("response", Qt::CaseInsensitive) == 0)
                return value.is_null() || value.text() == "Response: null";
            if (key == "docinfoid")
                return false;
        }
    } catch (const Json::Error&) {
        // The back end also says it in plain words.
    }
    return answer.contains("Response: null") || answer.contains("response\": null");
}

Write_Failure failure_of(const Error_Package& package) {
    const auto& error = package.error;
    if (error.message.contains("BMX"))
        return Write_Failure::refused;

    // "OT" is the Spanish for work order. It is also in "NOT FOUND", and may be in anything that a proxy says.
    const bool from_server = error.code != "0";
    const QRegularExpression work_order(R"(\bOT\b)", QRegularExpression::UseUnicodePropertiesOption);
    return from_server && error.message.contains(work_order) ? Write_Failure::work_order_shut
                                                             : Write_Failure::uncertain;
}

bool says_file_is_gone(const Error_Package& package) {
    const QString& message = package.error.message;
    return message.contains("BMXAA8251E") || message.contains("BMXDOC: THAT FILE DOES NOT EXIST");
}

bool is_not_maximos(const QByteArray& answer) {
    QJsonParseError error;
    QJsonDocument::fromJson(answer, &error);
    return error.error != QJsonParseError::NoError;
}

Error_Package not_maximos_answer() {
    Error_Package package;
    package.error.code = "0";
    package.error.message = "The answer is not Maximo's";
    return package;
}
