#pragma once

#include "core/singleton.h"

/// Makes the device known to the back end, once for each version, and keeps the token that it is given.
class Registration_Manager : public Singleton<Registration_Manager> {
    Q_OBJECT

public:
    /// Ends in one of the two signals: at once when the device is registered already or is offline. Neither comes
    /// when the sign-in has expired.
    void Register();

signals:
    void registered();
    void failed(const QString& reason);
};
