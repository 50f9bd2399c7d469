/*
 * The interface through which named events with their parameters, and properties of the user, are
 * reported.
 */
#pragma once

#include <QString>
#include <QVariantMap>

/// Where usage events go.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void log_event(const QString& name, const QVariantMap& parameters) = 0;
    virtual void set_user_property(const QString& name, const QString& value) = 0;
};
