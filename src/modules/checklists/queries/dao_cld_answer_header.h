#pragma once

#include "modules/assets/rules/structure_selection.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/pending_jobs/rows/do_pending.h"

/// The checklists on the device, in the table's order. Their progress is in completion.h, their removal in
/// dao_cld_delete.h.
namespace DAO_CLD_Answer_Header {

Answer_Headers Select_Answer_Headers();
/// Those closed or suspended on the device without the server knowing yet, and the others.
Answer_Headers Select_Answer_Header_Pending();
Answer_Headers Select_Answer_Header_Not_Pending();
int count_not_pending();
Answer_Headers Select_Header_By_Machine(int machine_id);
Answer_Headers Select_Header_By_Machine_And_User(int machine_id, const QString& user_uid);
/// Only the wind farm and the turbine of the selection count.
Answer_Headers Select_Filter_All_CLD_Header(const Structure_Selection& filters);

std::optional<DO_CLD_Answer_Header> Select_Answer_Header_By_Uid(const QString& answer_header_uid);
std::optional<DO_CLD_Answer_Header> Get_Header_By_Workorder_ID(const QString& workorder_id);
std::optional<DO_CLD_Answer_Header> Get_Header_By_Workorder_Num(const QString& workorder_code);
std::optional<DO_CLD_Answer_Header> Select_Header_By_Siteid_Location(const QString& siteid, const QString& location);

/// The turbine of every checklist.
std::vector<Shared::Delete_Struct> Get_Header_Location_Siteid();

void Update_Header_Pending_Closing(const QString& answer_header_uid, bool pending);
void Update_Header_Pending_Deleting(const QString& answer_header_uid, bool pending);
void Update_Header_Accomplished_Date_And_Status(const QString& answer_header_uid, const QString& date,
                                                const QString& status_uid);
/// The Maximo person who closes or suspends it.
void set_acting_user(const QString& answer_header_uid, const QString& personid);
// These two name the checklist last.
void Update_Header_Status(const QString& status_uid, const QString& answer_header_uid);
void Update_Header_Signature_Realized_Status(bool status, const QString& answer_header_uid);

void Delete_Header(const QString& answer_header_uid);
void Delete_Not_Pending_Header();

} // namespace DAO_CLD_Answer_Header
