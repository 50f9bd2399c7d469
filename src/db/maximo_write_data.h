#pragma once

#include "core/rows/do.h"

namespace Server_Config {
/// The kind of a queued Maximo write.
enum class Write_Mode { Create = 0, Modify = 1, Delete = 2 };
} // namespace Server_Config

/// The columns that every row of the Maximo write-back queue has.
struct Maximo_Write_Data : DO {
    ROW_BEGIN(Maximo_Write_Data, DO);
    FIELD(QString, intcreateby);
    FIELD(QString, intchangeby);
    FIELD(QString, intsendersys);
    FIELD(QString, conflict); // Maximo's error text once it has refused the write; null while it is queued
    FIELD(QString, wonum);
    FIELD(Server_Config::Write_Mode, mode);
    ROW_END();
};
