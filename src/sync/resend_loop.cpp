/*
 * An alarm that each turn arms anew drives the loop, and a `std::exception` thrown by a turn is
 * reported and costs that turn alone.
 */
#include "sync/resend_loop.h"

#include "core/log.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"

void Resend_Loop::Start_Sync_Pending_Send() {
    next_turn_.start(60s, [this] {
        // Armed before the work, so a failing turn cannot end the loop.
        Start_Sync_Pending_Send();
        try {
            resend();
        } catch (const std::exception& error) {
            report_error(QString("Resending unsent work: ") + error.what());
        }
    });
}

void Resend_Loop::resend() {
    Request_Manager& queue = Request_Manager::Instance();
    Debug_Handler::Debug_Message_Show(QString("SINCR-%1").arg(queue.size()), Shared::modules::SINCR);
    if (!queue.All_Request_Done())
        return queue.release_overdue();

    // Reached only with every request done.
    queue.ClearCompleted();
    Debug_Handler::Debug_Message_Show("SINCR-Reenvio", Shared::modules::SINCR);
    Data_Tools::Resend_Pending();
}
