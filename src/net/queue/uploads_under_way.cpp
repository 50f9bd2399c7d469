/*
 * Maps each record to the identifier of the request last sent with it, and asks the queue whether
 * that request is still there. A finished one thus counts as no carrier, even before its entry is
 * forgotten.
 */
#include "net/queue/uploads_under_way.h"

#include "net/queue/request_manager.h"

QString Uploads_Under_Way::send(const Request_Ptr& request, const QStringList& records) {
    for (const QString& record : records) {
        // Under one object key it is the queue that replaces the older request, or follows it.
        const Request_Ptr older = carrier_of(record);
        // Two empty object keys are equal but name no common object, so an older request without
        // one is waited for.
        if (older && (older->OID.isEmpty() || older->OID != request->OID))
            request->wait_for(older->ID);
    }
    const QString id = Request_Manager::Instance().Create_Request(request);
    for (const QString& record : records)
        carriers_.insert(record, id);
    return id;
}

void Uploads_Under_Way::forget_finished() {
    carriers_.removeIf([](const auto& entry) { return !Request_Manager::Instance().find(entry.value()); });
}

Request_Ptr Uploads_Under_Way::carrier_of(const QString& record) const {
    return Request_Manager::Instance().find(carriers_.value(record));
}
