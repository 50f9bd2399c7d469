#pragma once

#include <QJsonObject>
#include <QStringList>

/// An object of a request's body. Asking for a member that is missing, or is of another kind,
/// refuses the request. Names are matched exactly.
class Record {
public:
    explicit Record(const QJsonValue& value);

    /// Present and not null.
    bool has(const QString& name) const;

    QJsonValue value(const QString& name) const;
    QString text(const QString& name) const;
    /// A number, quoted or not: the Maximo requests quote every value.
    qint64 number(const QString& name) const;
    bool flag(const QString& name) const;
    QJsonArray list(const QString& name) const;

    /// Refuses the request unless all of these are present and not null.
    void needs(const QStringList& names) const;
    /// Refuses the request when it has a member beyond these.
    void allows_only(const QStringList& names) const;
    /// These members, all of them needed, as an object.
    QJsonObject pick(const QStringList& names) const;

    const QJsonObject& json() const { return json_; }

private:
    QJsonObject json_;
};
