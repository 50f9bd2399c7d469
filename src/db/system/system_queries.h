#pragma once

#include "db/system/system_rows.h"

/// The limits set by the server.
struct DAO_Config_File_Size {
    static std::optional<DO_Config_File_Size> Select_File_Size_By_Code(const QString& code);
};

/// The versions that have started on this device. Both operations create the table when it is missing.
struct DAO_Version_History {
    static void Register_New_Version(const QString& version);
    /// The one that started last; null on a new installation.
    static QString Last_Version();
};

/// The switches of the log.
struct DAO_Debug_Handler {
    static std::optional<DO_Debug_Handler> Select_Debug_By_Module(const QString& module);
};
