#pragma once

#include "platform/analytics.h"

/// Appends each event and user property to a local file, as one line of JSON.
class File_Analytics : public Analytics {
public:
    explicit File_Analytics(QString path) : path_(std::move(path)) {}

    void log_event(const QString& name, const QVariantMap& parameters) override;
    void set_user_property(const QString& name, const QString& value) override;

private:
    void append(QVariantMap record) const;

    QString path_;
};
