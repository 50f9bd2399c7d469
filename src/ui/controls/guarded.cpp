/*
 * Logs the exception's own text, but shows the user a general message.
 */
#include "ui/controls/guarded.h"

#include "core/log.h"
#include "core/words.h"
#include "platform/device.h"

void report_failure(const std::exception& error) {
    report_error(QString::fromUtf8(error.what()));
    device().toasts().show(word("txt_Operation_Failed"));
}
