#pragma once

#include <QHash>
#include <QStringList>

#include <memory>

class WebRequest;
using Request_Ptr = std::shared_ptr<WebRequest>;

/// Knows which queued request carries which record, so that two versions of a record never travel side by side: the
/// server might keep the older one, after the newer had cleared the pending mark.
class Uploads_Under_Way {
public:
    /// Queues the request behind those that carry any of its records, and gives its identifier. A record is named by
    /// any text that is its alone.
    QString send(const Request_Ptr& request, const QStringList& records);
    bool has(const QString& record) const { return carrier_of(record) != nullptr; }
    /// The queued request that carries the record, or null.
    Request_Ptr carrier(const QString& record) const { return carrier_of(record); }
    void forget_finished();

private:
    Request_Ptr carrier_of(const QString& record) const;

    QHash<QString, QString> carriers_;
};
