/*
 * Keeps an entry for each request and what became of it: refused, applied, delivered, or cut off
 * when the client's signal went. The number that add gives counts cleared entries too, so the note
 * methods can still take it after a clear. A lost signal is matched by path and body, first
 * against entries already here, then, through a waiting list, against requests still to come.
 * There is no lock in here, so callers must take turns.
 */
#include "backend/server/journal.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

Journal::Journal(const QString& log_file) : log_(log_file) {
    if (!log_file.isEmpty() && !log_.open(QIODevice::Append | QIODevice::Unbuffered))
        qWarning("Cannot write %s: %s", qPrintable(log_file), qPrintable(log_.errorString()));
}

namespace {

bool same(const Request& one, const Request& other) {
    return one.path == other.path && one.body == other.body;
}

} // namespace

qsizetype Journal::add(const Request& request, QStringList records, const QString& received_at) {
    if (log_.isOpen())
        log_.write(request.path.toUtf8() + '\n');
    const auto cut_off =
        std::ranges::find_if(cut_off_on_their_way_, [&](const Request& sent) { return same(sent, request); });
    entries_.append({.request = request,
                     .records = std::move(records),
                     .received_at = received_at,
                     .cut_off = cut_off != cut_off_on_their_way_.end()});
    // A waiting request accounts for one arrival only, so it is struck off once matched. The entry
    // is built before this, as erasing invalidates the iterator that decides its cut_off.
    if (cut_off != cut_off_on_their_way_.end())
        cut_off_on_their_way_.erase(cut_off);
    // With 5 entries cleared and 3 now held, the newest is number 7.
    return cleared_ + entries_.size() - 1;
}

void Journal::note_signal_lost(const QList<Request>& under_way) {
    for (const Request& sent : under_way) {
        // The difference of two entry numbers is an index into the list. After a clear it can be
        // negative, as 4 - 6 = -2, and the search then covers the whole list.
        const auto since = entries_.begin() + std::clamp<qsizetype>(signal_back_at_ - cleared_, 0, entries_.size());
        // Goes back from the newest entry and passes over those already cut off, so that two equal
        // requests under way mark two entries and not one twice.
        const auto last = std::find_if(std::make_reverse_iterator(entries_.end()), std::make_reverse_iterator(since),
                                       [&](const Entry& entry) { return !entry.cut_off && same(entry.request, sent); });
        if (last != std::make_reverse_iterator(since))
            last->cut_off = true;
        else
            cut_off_on_their_way_.append(sent);
    }
}

void Journal::note_signal_back() {
    cut_off_on_their_way_.clear();
    // This is the number that the next entry will get, so a later loss of signal leaves the
    // entries before it alone.
    signal_back_at_ = cleared_ + entries_.size();
}

void Journal::note_refusal(qsizetype entry, const QString& reason) {
    // A request may be held while the journal is cleared; a number below cleared_ belongs to an
    // entry that is gone.
    if (entry >= cleared_)
        entries_[entry - cleared_].refusal = reason;
}

void Journal::note_applied(qsizetype entry) {
    if (entry >= cleared_)
        entries_[entry - cleared_].applied = true;
}

void Journal::note_delivery(qsizetype entry, bool delivered) {
    if (entry >= cleared_)
        entries_[entry - cleared_].delivered = delivered;
}

void Journal::rewrite(qsizetype entry, const QByteArray& body) {
    // Here the entry is an index into what is left since the last clear, not the number that add
    // gave.
    if (entry < 0 || entry >= entries_.size())
        throw std::out_of_range("no such entry in the journal");
    Request& request = entries_[entry].request;
    request.body = body;
    if (request.headers.contains("CONTENT-LENGTH")) // as a body that came so would say
        request.headers["CONTENT-LENGTH"] = QString::number(body.size());
}

void Journal::rewrite(qsizetype entry, const QMap<QString, QString>& headers) {
    if (entry < 0 || entry >= entries_.size())
        throw std::out_of_range("no such entry in the journal");
    entries_[entry].request.headers = headers;
}

void Journal::clear() {
    cleared_ += entries_.size();
    entries_.clear();
}

QJsonArray Journal::entries(const QString& path) const {
    QJsonArray list;
    for (const Entry& entry : entries_) {
        if (!entry.is_to(path))
            continue;
        QJsonObject headers;
        for (const auto [name, value] : entry.request.headers.asKeyValueRange())
            headers.insert(name, value);
        list.append(QJsonObject{{"path", entry.request.path},
                                {"headers", headers},
                                {"body", QString::fromUtf8(entry.request.body)},
                                {"records", QJsonArray::fromStringList(entry.records)},
                                {"refusal", entry.refusal},
                                {"applied", entry.applied},
                                {"answer_lost", entry.answer_lost()},
                                {"received_at", entry.received_at}});
    }
    return list;
}

int Journal::count(const QString& path) const {
    return int(std::ranges::count_if(entries_, [&](const Entry& entry) { return entry.is_to(path); }));
}
