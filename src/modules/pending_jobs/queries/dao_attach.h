#pragma once

#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"

#include <QStringList>

/// The attachments, their contents, and the writes that add or remove them.
namespace DAO_Attach {

std::vector<DO_Attach_Document> Get_Local_Document_List(const QString& ownerid, const QString& ownertable);
std::optional<DO_Attach_Document_Content> Get_Local_Document_Binary(const DO_Attach_Document& attach);
/// Whether its content is on the device, without reading it.
bool Has_Local_Document_Binary(const DO_Attach_Document& attach);
/// A content that was downloaded: one already stored is kept.
void Insert_Document_Binary_If_Absent(const DO_Attach_Document_Content& content);
/// A content with the file it has been written to.
void Store_Document_Binary(const DO_Attach_Document_Content& content);
bool Has_Attachments(const QString& ownerid, const QString& ownertable);
/// The work orders that have attachments.
QStringList Get_All_Attachments();

/// Makes the confirmed attachments of these jobs doubtful, until the refresh brings them again.
void Invalidate_Data(const std::vector<DO_Pending>& job_list);
void Delete_Attach_Document(const QStringList& ticketuids);
/// Their local files stay.
void Delete_Attach_Document_Content(const QStringList& ticketuids);

/// Queued or refused.
std::vector<Attach_Write_Data> Get_Attach_Write_Data_By_Owner_Id(const QString& owner_id);
void Delete_Attach_Write_Data_By_Owner_Id(const QString& owner_id);
/// The queued writes that hang on no job's write, and so can be sent by themselves.
std::vector<Attach_Write_Data> Get_All_Pending_Attachment();
int Count_Pending_Attachments();
int Get_Write_Data_In_Conflict();

} // namespace DAO_Attach
