/*
 * Writes analytics as lines of JSON, each stamped with the UTC time of the device's clock.
 */
#include "platform/linux/file_analytics.h"

#include "platform/device.h"

#include <QFile>
#include <QJsonDocument>

void File_Analytics::log_event(const QString& name, const QVariantMap& parameters) {
    append({{"event", name}, {"parameters", parameters}});
}

void File_Analytics::set_user_property(const QString& name, const QString& value) {
    append({{"property", name}, {"value", value}});
}

void File_Analytics::append(QVariantMap record) const {
    record.insert("at", device().clock().now_utc());
    QFile file(path_);
    // Opened anew for every record; if that fails, the record is dropped without a message.
    if (file.open(QIODevice::Append))
        file.write(QJsonDocument::fromVariant(record).toJson(QJsonDocument::Compact) + '\n');
}
