#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

struct Request {
    QString path;                   ///< without the leading "/"
    QMap<QString, QString> headers; ///< names in upper case
    QByteArray body;
};

struct Response {
    QByteArray body = {};
    int status = 200;
    bool dropped = false; ///< the connection ends before the answer does
    /// Told, once the answer is written, whether the client took all of it.
    std::function<void(bool delivered)> on_delivery = {};
};
