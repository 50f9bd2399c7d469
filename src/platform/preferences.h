#pragma once

#include <QString>
#include <QVariantMap>

/// Small values that outlive the process. Every change is on disk before the call returns.
class Preferences {
public:
    explicit Preferences(QString path);

    bool has(const QString& key) const { return values_.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const;
    int number(const QString& key, int fallback = 0) const;

    void set(const QString& key, const QString& text);
    void set(const QString& key, int number);
    void remove(const QString& key);
    void clear();

private:
    void save() const;

    QString path_;
    QVariantMap values_;
};
