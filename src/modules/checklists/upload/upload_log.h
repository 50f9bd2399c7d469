/*
 * Sends upload messages to the checklists' debug log, prefixed with "CLD-".
 */
#pragma once

#include "core/log.h"

inline void log_upload(const QString& text) {
    Debug_Handler::Debug_Message_Show("CLD-" + text, Shared::modules::CLD);
}
