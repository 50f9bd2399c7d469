/*
 * Fills the cells for refused writes, one kind for jobs and one for attachments, and passes their
 * taps on. Set_Data keeps the row it is given and puts its values into the labels; the buttons
 * then call the callbacks that the row carries, so whoever built the row decides what a tap does.
 */
#include "screens/pending_jobs/conflicts/slch_conflicts.h"

#include "core/extension_tools.h"
#include "core/shared.h"
#include "core/time_zones.h"
#include "core/words.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/pending_jobs/views/vdo_conflict.h"

using Server_Config::Write_Mode;

QString mode_of(const VDO_Conflict& conflict) {
    switch (conflict.mode) {
    case Write_Mode::Create: return word("txt_Conflict_Mode_Create");
    case Write_Mode::Modify: return word("txt_Conflict_Mode_Modify");
    case Write_Mode::Delete: return word("txt_Conflict_Mode_Delete");
    }
    // Reached only with a value outside the three cases, which all return.
    return {};
}

namespace {

/// In the user's Maximo zone; empty for none, or for the date that stands for none.
QString shown_target(const QString& utc) {
    const auto date = Date_Time::parse(utc, Shared::time_Format_ES);
    // A text that does not parse is shown as it came rather than hidden.
    if (!date)
        return utc;
    if (*date == Date_Time::missing())
        return "";
    return TimeZones::Get_TimeZone_Date(*date).to_string(Shared::time_Format());
}

} // namespace

void SLCH_Write_Pending::Set_Data(const std::shared_ptr<VDO_Write_Pending>& row) {
    row_ = row;
    txt_ticketid.set_text(row->ticketid);
    txt_mode.set_text(mode_of(*row));
    txt_status.set_text(row->status.isEmpty() ? QString() : DAO_Master::FindValue<DO_SRStatus>(row->status));
    txt_description.set_text(row->description);
    // Keeps the first two parts between points: "A.B.C" is shown as "A.B", and "A" stays "A".
    txt_location.set_text(row->location.section('.', 0, 1));
    txt_target_start.set_text(shown_target(row->target_start));
    txt_otactual.set_text(Extension_Tools::RemoveTrailingZeros(row->otactual));
    txt_otorigen.set_text(Extension_Tools::RemoveTrailingZeros(row->origrecordid));
    txt_conflict.set_text(row->conflict);
}

void SLCH_Write_Pending::Btn_Edit_OnClick() {
    // A tap does nothing until Set_Data has given a row, or when the row has no callback; calling
    // an empty std::function would throw.
    if (row_ && row_->on_Click)
        row_->on_Click(*row_);
}

void SLCH_Write_Pending::Btn_Trash_OnClick() {
    if (row_ && row_->on_Delete)
        row_->on_Delete(*row_);
}

void SLCH_Attach_Conflict::Set_Data(const std::shared_ptr<VDO_Attach_Conflict>& row) {
    // Shared with the list's data, so the callbacks below receive the same object that was shown,
    // not a copy.
    row_ = row;
    txt_doc_name.set_text(row->doc_name);
    txt_doctype.set_text(word(row->doctype == "Certificados" ? "txt_Certificate_Attach" : "txt_Attachment_Normal"));
    txt_mode.set_text(mode_of(*row));
    txt_conflict.set_text(row->conflict);
}

void SLCH_Attach_Conflict::Btn_Open_OnClick() {
    if (row_ && row_->on_Click)
        row_->on_Click(*row_);
}

void SLCH_Attach_Conflict::Btn_Row_Trash_OnClick() {
    if (row_ && row_->on_Delete)
        row_->on_Delete(*row_);
}
