#pragma once

#include "net/queue/answer_types.h"

#include <functional>

/// Fetches rows at once, outside the queue. Exactly one of the two callbacks runs; make them with `owned`.
///
///     Process_Request<DO_Binary>({.path = Server_Config::Get_Repository_Raw, .JSON = body,
///                                 .Response_DOs = owned(this, [](std::vector<DO_Binary>& rows) { ... }),
///                                 .Accion_ERROR = owned(this, [](const QString& error) { ... })});
template <class Row>
struct DAO_Request {
    QString path; ///< One of the endpoints of `Server_Config`.
    QByteArray JSON;
    bool isArray = false; ///< The answer is a list, bare or in {"items": ...}. Otherwise it is one row.
    std::function<void(std::vector<Row>& rows)> Response_DOs;
    std::function<void(const QString& error)> Accion_ERROR;
};

/// The half of `Process_Request` that does not depend on the row.
void fetch_directly(const QString& path, QByteArray json, bool add_token, Answer_Type type,
                    std::function<void(const Answer&)> on_answer, std::function<void(const QString&)> on_error);

template <class Row>
void Process_Request(DAO_Request<Row> request, bool add_token = true) {
    const auto deliver = [done = std::move(request.Response_DOs)](const Answer& answer) {
        std::vector<Row> rows;
        if (Row* row = answer.as<Row>())
            rows.push_back(std::move(*row));
        else
            rows = std::move(*answer.as<std::vector<Row>>());
        done(rows);
    };
    fetch_directly(request.path, std::move(request.JSON), add_token,
                   request.isArray ? Answer_Types::list_of<Row>() : Answer_Types::one<Row>(), deliver,
                   std::move(request.Accion_ERROR));
}
