/*
 * Passes the device's signal changes on to the test back end, with the path and body of each
 * request marked as sent but not finished.
 */
#include "support/session/lost_signal.h"

#include "net/queue/request_manager.h"

#include <QUrl>

void tell_the_server_of_each_lost_signal(Test_Device& device, Test_Backend& backend) {
    // A device already online will report no change, so the server is told at once.
    if (device.is_online())
        backend.signal_back();
    // Holds the back end by reference, so it must outlive this hook.
    device.before_the_signal_changes = [&backend](bool online) {
        if (online)
            return backend.signal_back();
        std::vector<std::pair<QString, QByteArray>> under_way;
        if (const Request_Manager* queue = Request_Manager::existing())
            for (const Request_Ptr& request : queue->Requests_Dict())
                if (request->Status == Request_Status::Sended)
                    under_way.emplace_back(QUrl(request->URL).path().mid(1), request->JSON);
        backend.signal_lost(under_way);
    };
}
