#pragma once

#include <QUuid>

/// For a record that is made on the device: a GUID in capitals, as the back end writes its own.
inline QString new_uid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
