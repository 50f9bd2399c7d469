/*
 * Wraps a JSON object so that each read either yields a value of the expected kind or throws a
 * refusal naming the member. The typed readers fetch through the same lookup and then check the
 * kind, so a missing member is reported before a wrong one.
 */
#include "backend/api/record.h"

#include "backend/state/refusal.h"

#include <QJsonArray>

namespace {

QJsonValue of_kind(const QJsonValue& value, QJsonValue::Type type, const QString& name, const char* kind) {
    if (value.type() != type)
        throw bad_request("The member " + name + " must be " + kind);
    return value;
}

} // namespace

Record::Record(const QJsonValue& value) : json_(value.toObject()) {
    if (!value.isObject())
        throw bad_request("A JSON object was expected");
}

// A member that is null counts as missing.
bool Record::has(const QString& name) const {
    return json_.contains(name) && !json_[name].isNull();
}

QJsonValue Record::value(const QString& name) const {
    if (!has(name))
        throw bad_request("The body lacks the member " + name);
    return json_[name];
}

QString Record::text(const QString& name) const {
    return of_kind(value(name), QJsonValue::String, name, "a text").toString();
}

qint64 Record::number(const QString& name) const {
    bool quoted = false;
    // A text such as "12" is read as 12. Any other kind of value becomes an empty text here, which
    // fails to parse and falls through to the check for a real number.
    const qint64 number = value(name).toString().toLongLong(&quoted);
    return quoted ? number : of_kind(value(name), QJsonValue::Double, name, "a number").toInteger();
}

bool Record::flag(const QString& name) const {
    return of_kind(value(name), QJsonValue::Bool, name, "true or false").toBool();
}

QJsonArray Record::list(const QString& name) const {
    return of_kind(value(name), QJsonValue::Array, name, "a list").toArray();
}

void Record::needs(const QStringList& names) const {
    for (const QString& name : names)
        value(name);
}

void Record::allows_only(const QStringList& names) const {
    // Goes by the keys, so an unknown member is refused even when it is null.
    for (const QString& name : json_.keys())
        if (!names.contains(name))
            throw bad_request("The body has the unknown member " + name);
}

QJsonObject Record::pick(const QStringList& names) const {
    QJsonObject picked;
    for (const QString& name : names)
        picked.insert(name, value(name));
    return picked;
}
