/*
 * Logs a repository status by name for the document and alarm rows.
 */
#pragma once

#include "core/log.h"
#include "sync/binaries/do_repository.h"

inline void log_repository_status(DO_repository::Repository_Status status) {
    /* The position is the numeric value of the status, so the order has to follow the enum. A
       value beyond the list logs an empty name. */
    static const QStringList names{"NONE", "IN_PROGRESS", "NOT_DOWNLOADED", "DOWNLOADED", "ERROR"};
    Debug_Handler::Debug_Message_Show("SINCR-Status repository:" + names.value(int(status)), Shared::modules::SINCR);
}
