/*
 * Keeps all values in memory, read once from a JSON file, and rewrites the whole file on a change.
 */
#include "platform/preferences.h"

#include "platform/files.h"

#include <QJsonDocument>
#include <QJsonObject>

// A missing file, or one that holds no JSON object, gives an empty set of values.
Preferences::Preferences(QString path)
    : path_(std::move(path)),
      values_(QJsonDocument::fromJson(read_file(path_).value_or(QByteArray())).object().toVariantMap()) {}

QString Preferences::text(const QString& key, const QString& fallback) const {
    return values_.value(key, fallback).toString();
}

int Preferences::number(const QString& key, int fallback) const {
    // The fallback serves only a missing key: a stored text such as "abc" gives 0.
    return values_.value(key, fallback).toInt();
}

void Preferences::set(const QString& key, const QString& text) {
    values_.insert(key, text);
    save();
}

void Preferences::set(const QString& key, int number) {
    values_.insert(key, number);
    save();
}

void Preferences::remove(const QString& key) {
    if (values_.remove(key) > 0)
        save();
}

void Preferences::clear() {
    values_.clear();
    save();
}

void Preferences::save() const {
    // On failure the new values still hold in memory, though not on disk.
    if (!write_atomically(path_, QJsonDocument(QJsonObject::fromVariantMap(values_)).toJson()))
        qCritical() << "The preferences could not be written to" << path_;
}
