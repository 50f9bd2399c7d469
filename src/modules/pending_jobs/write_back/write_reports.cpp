/*
 * Logs how a request ended and then emits the matching signal of Send_Reports, under the module
 * QOD.
 */
#include "modules/pending_jobs/write_back/write_reports.h"

#include "core/log.h"
#include "net/queue/web_request.h"
#include "net/unsent/unsent_work.h"

using Shared::modules;

void Write_Reports::answered(const QString& kind, const WebRequest& request, const QByteArray& answer) {
    Debug_Handler::Debug_Message_Show("PJ-Write answered " + request.URL, modules::PJ);
    Debug_Handler::Debug_Message_Show("QOD - Write Ok response " + QString::fromUtf8(answer), modules::QOD);
    emit Send_Reports::Instance().sent(modules::QOD, kind);
}

// Errors made on the device come here too, as from Write_Queue::go_again, so a failure does not
// mean that Maximo has refused the write.
void Write_Reports::failed(const QString& kind, const WebRequest& request, const Error_Package& error) {
    Debug_Handler::Debug_Message_Show("PJ-<color=red>_Write_Error</color>" + request.URL + ": " + error.error.message,
                                      modules::PJ);
    emit Send_Reports::Instance().failed(modules::QOD, kind);
}
