#pragma once

// The small tables of the main file that describe the installation rather than a module's data.

#include "core/rows/do.h"

/// The page size that the server wants for one download endpoint.
struct DO_Tables_Page : DO {
    ROW_BEGIN(DO_Tables_Page, DO);
    FIELD(QString, tables_pag_app_uid, .key = true);
    FIELD(int, tables_pag_app_id);
    FIELD(QString, ws); // the endpoint's path, without the server's address
    FIELD(int, page_size);
    FIELD(bool, enabled);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

/// A limit set by the server, such as "max_size_file_cld", the size in bytes of the largest attachment.
struct DO_Config_File_Size : DO {
    ROW_BEGIN(DO_Config_File_Size, DO);
    FIELD(int, config_id, .key = true);
    FIELD(QString, key);
    FIELD(qint64, value);
    FIELD(int, enabled);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

/// A version of the application, and when (UTC) it first started on this device.
struct DO_Version_History : DO {
    ROW_BEGIN(DO_Version_History, DO);
    FIELD(QString, Version, .json = "version");
    FIELD(QString, Date, .json = "date");
    ROW_END();
};

/// The newest change date that a downloaded table holds, from which its next download goes on.
struct DO_KEL_Last_Sync_Dates : DO {
    ROW_BEGIN(DO_KEL_Last_Sync_Dates, DO);
    FIELD(QString, Table_Name);
    FIELD(QString, Table_Date);
    ROW_END();
};

/// The back end's switch for one channel of the log: 1 is on.
struct DO_Debug_Handler : DO {
    ROW_BEGIN(DO_Debug_Handler, DO);
    FIELD(QString, modules_Log_Uid, .json = "modules_log_app_uid");
    FIELD(int, modules_Log_App, .key = true, .json = "modules_log_app");
    FIELD(QString, Module, .json = "module");
    FIELD(int, Log, .json = "log");
    FIELD(QString, Created_at, .json = "created_at");
    FIELD(QString, Changed_at, .json = "changed_at");
    FIELD(int, Enabled, .json = "enabled");
    ROW_END();
};
