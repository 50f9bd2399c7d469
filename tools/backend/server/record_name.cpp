#include "backend/server/record_name.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>

namespace {

/// The text with each match of `pattern` for which `varies` holds as "~".
QString steadied(const QString& text, const QRegularExpression& pattern,
                 const std::function<bool(const QRegularExpressionMatch&)>& varies) {
    QString kept;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator found = pattern.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        kept += text.mid(from, match.capturedStart() - from);
        kept += varies(match) ? QStringLiteral("~") : match.captured();
        from = match.capturedEnd();
    }
    return kept + text.mid(from);
}

/// The text without what differs from run to run inside it: identifiers made at random, as QUuid::createUuid and the
/// incident desk make them, the times of day, which move with the machine's pace, and the dates of this day or later,
/// in any way that they are written: as a date, or as the milliseconds since 1970 of the server's change marks, which
/// the device sends back as it stored them. An earlier date came with the fleet, or a year's span before the day.
QString steady(QString text, QDate today) {
    static const QRegularExpression random_uid(
        "[0-9A-F]{8}-?[0-9A-F]{4}-?4[0-9A-F]{3}-?[89AB][0-9A-F]{3}-?[0-9A-F]{12}",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression time_of_day("(?<!\\d)\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(?!\\d)|\\d{8}_\\d{6}");
    // A content is told by its size: an image's bytes, or a file's, may hold the moment it was made.
    static const QRegularExpression content("[A-Za-z0-9+/=_-]{200,}");
    static const QRegularExpression date("(\\d{4})-(\\d{2})-(\\d{2})|(\\d{2})/(\\d{2})/(\\d{4})");
    static const QRegularExpression mark("(?<![\\d.])\\d{13}(?![\\d.])");
    for (QRegularExpressionMatch found = content.match(text); found.hasMatch(); found = content.match(text))
        text.replace(found.capturedStart(), found.capturedLength(), QString("<%1>").arg(found.capturedLength()));
    text.replace(random_uid, "~").replace(time_of_day, "~");
    text = steadied(text, date, [&](const QRegularExpressionMatch& match) {
        const bool iso = !match.captured(1).isEmpty();
        const QDate day(match.captured(iso ? 1 : 6).toInt(), match.captured(iso ? 2 : 5).toInt(),
                        match.captured(iso ? 3 : 4).toInt());
        return day.isValid() && day >= today;
    });
    const qint64 day_began = today.startOfDay(Qt::UTC).toMSecsSinceEpoch();
    return steadied(text, mark,
                    [&](const QRegularExpressionMatch& match) { return match.captured().toLongLong() >= day_began; });
}

bool is_duration(const QString& key) {
    return key.contains("time", Qt::CaseInsensitive) || key.contains("duration", Qt::CaseInsensitive);
}

struct Reading {
    QDate today;
    QStringList values;
    QString first_identifier;

    void read(const QJsonValue& value, const QString& key) {
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto member = object.begin(); member != object.end(); ++member)
                read(member.value(), member.key());
        } else if (value.isArray()) {
            for (const QJsonValue& element : value.toArray())
                read(element, key);
        } else if (value.isString()) {
            const QString text = steady(value.toString(), today);
            values << key + '=' + text;
            if (first_identifier.isEmpty() && key.endsWith("uid", Qt::CaseInsensitive) && !text.isEmpty() &&
                !text.contains('~'))
                first_identifier = text;
        } else if (!is_duration(key)) {
            values << key + '=' +
                          steady(QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)),
                                 today);
        }
    }
};

QString name_of(const QJsonValue& record, QDate today) {
    Reading reading{.today = today};
    reading.read(record, {});
    const QByteArray digest =
        QCryptographicHash::hash(reading.values.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    QString identifier = reading.first_identifier.left(24);
    identifier.replace(QRegularExpression("[^\\w.-]"), "_");
    return identifier + '#' + QString::fromLatin1(digest);
}

} // namespace

QStringList record_names(const QByteArray& body, QDate today) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isArray())
        return {name_of(document.object(), today)};
    QStringList names;
    for (const QJsonValue& element : document.array())
        names << name_of(element, today);
    return names;
}
