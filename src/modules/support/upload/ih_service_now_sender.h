#pragma once

#include "core/singleton.h"
#include "modules/support/rows/service_now.h"

#include <vector>

/// Sends the incidents for the IT service desk, their attachments and the user's new contact phone. Each is stored
/// before it is sent and deleted once the server has it. An attachment travels with its incident until the incident
/// has a `sys_id`, and alone after that. Every outcome is announced through `Send_Reports`.
class IH_Service_Now_Sender : public Singleton<IH_Service_Now_Sender> {
public:
    /// Stores the incident and its attachments, and sends the incident.
    void Send_SN_Incident(const DO_Service_Now_Incident& incident,
                          const std::vector<DO_Service_Now_Attachment>& attachments = {});
    /// For an attachment whose incident has been accepted.
    void Send_SN_Attachment(const DO_Service_Now_Attachment& attachment);
    /// Replaces any phone change not yet sent.
    void Send_SN_Telephone(const DO_Service_Now_Telephone& telephone);

    int Send_All_Service_Now();
    static int Counter_SN_Requests();

private:
    void queue_incident(const DO_Service_Now_Incident& incident);
    void queue_attachment(const QString& attachment_id);
    void queue_telephone(const DO_Service_Now_Telephone& telephone);
};

namespace DAO_Service_Now_Incident {
std::vector<DO_Service_Now_Incident> Select_All_SN_Incidents();
void Remove_SN_Incident_By_Incident_Id(const QString& incident_id);
int count();
} // namespace DAO_Service_Now_Incident

namespace DAO_Service_Now_Attachment {
/// Without their contents.
std::vector<DO_Service_Now_Attachment> Select_All_SN_Attachments();
std::vector<DO_Service_Now_Attachment> Select_All_SN_Attachments_Without_Sysid(const QString& incident_id);
std::vector<DO_Service_Now_Attachment> Select_All_SN_Attachments_With_Sysid();
void Remove_SN_Attachment_By_Attachment_Id(const QString& attachment_id);
int count_with_sysid();
} // namespace DAO_Service_Now_Attachment

namespace DAO_Service_Now_Telephone {
std::vector<DO_Service_Now_Telephone> Select_All_SN_Telephone();
void Remove_SN_Telephone_By_Telephone_Id(const QString& telephone_id);
} // namespace DAO_Service_Now_Telephone
