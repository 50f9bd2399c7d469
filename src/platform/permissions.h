#pragma once

#include <QString>

/// The runtime permissions, by the names that the device's system gives them.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool is_granted(const QString& permission) const = 0;

    /// Asks the user, and tells whether the permission is granted then.
    virtual bool request(const QString& permission) = 0;
};
