#pragma once

#include "backend/server/exchange.h"

#include <QFile>
#include <QJsonArray>

#include <optional>

/// Every request that reached the server, in the order of arrival.
class Journal {
public:
    /// With a file name, each path is also appended to that file.
    explicit Journal(const QString& log_file);

    /// Gives the entry's number. The records are those that the request carries (`record_names`); `received_at` is
    /// the server's change mark at its arrival.
    qsizetype add(const Request& request, QStringList records, const QString& received_at);
    void note_refusal(qsizetype entry, const QString& reason);
    /// The request has changed what the server holds, as an endpoint does when it takes it.
    void note_applied(qsizetype entry);
    void note_delivery(qsizetype entry, bool delivered);
    /// The client's signal has gone, and with it every answer that it was still waiting for, whether or not the answer
    /// had reached its side: each of those requests (path and body) is the last of them to have come since the signal
    /// came back, or the next to come before it does. One that had not yet left the client never comes.
    void note_signal_lost(const QList<Request>& under_way);
    void note_signal_back();
    /// For a test of the judge of what was sent: the body of the nth entry still in the journal, as if it had come so.
    void rewrite(qsizetype entry, const QByteArray& body);
    /// The same, of its headers: names in upper case.
    void rewrite(qsizetype entry, const QMap<QString, QString>& headers);
    void clear();

    /// An empty path stands for all.
    QJsonArray entries(const QString& path) const;
    int count(const QString& path) const;

private:
    struct Entry {
        Request request;
        QStringList records;
        QString received_at;
        QString refusal;
        bool applied = false;
        std::optional<bool> delivered; ///< unknown while its answer is still being written
        bool cut_off = false;          ///< the client stopped waiting for the answer when its signal went

        /// Applied, but the client can never have read what it was answered.
        bool answer_lost() const { return applied && (delivered == false || cut_off); }

        bool is_to(const QString& path) const { return path.isEmpty() || request.path == path; }
    };

    QFile log_;
    QList<Entry> entries_;
    qsizetype cleared_ = 0;
    qsizetype signal_back_at_ = 0; ///< the first entry since the client's signal last came back
    QList<Request> cut_off_on_their_way_;
};
