/*
 * Lists the unsent work by module, with a row for each kind under a module that is expanded. The
 * set of expanded modules is what lasts between counts; the rows are built anew from outbox() each
 * time. A recount is started by the senders' signals or by a press on a module's line, which goes
 * from the cell to Add_Chil_Alert_Item_To_List and changes the set first.
 */
#include "screens/sync/outbox/sh_pending_sending_download_manager.h"

#include "core/data_tools.h"
#include "core/words.h"
#include "net/unsent/unsent_work.h"
#include "sync/unsent/unsent_counts.h"

namespace {

auto module_row(const Outbox_Module& listed, bool expand) {
    auto row = std::make_shared<DO_Send_Pending>();
    row->module = listed.module;
    row->num_Request = listed.count();
    row->alerta = Data_Tools::Get_Alerta_By_Module(listed.module);
    row->description = QString("%1: %2").arg(word("txt_Descripcion_Sending")).arg(row->num_Request);
    row->expand = expand;
    return row;
}

auto kind_row(Shared::modules module, const Outbox_Line& line) {
    auto row = std::make_shared<DO_Send_Pending_Feedback>();
    row->module = Shared::to_string(module) + ' ' + line.kind;
    row->description = QString("- %1: %2").arg(word(line.label)).arg(line.count);
    return row;
}

} // namespace

SH_Pending_Sending_Download_Manager::SH_Pending_Sending_Download_Manager() {
    // The second argument reaches the cell's constructor, because a module's line calls back into
    // the outbox when pressed. A kind's line has nothing to press and needs no such pointer.
    slh.add_cell<SLCH_Sending_Pending>("Sync/OutboxModuleCell.qml", this);
    slh.add_cell<SLCH_Sending_Pending_Feedback>("Sync/OutboxKindCell.qml");
}

void SH_Pending_Sending_Download_Manager::Show_Pending_Alerts() {
    expanded_.clear();
    // The notice stays hidden until create_Pending_Panel finds documents missing.
    notice.pnl_Notificacion.hide();
    // This runs on every visit to the tab. The unique connection keeps a second visit from adding
    // a second recount for each signal, and Qt supports it for member functions but not for
    // lambdas.
    connect(&Send_Reports::Instance(), &Send_Reports::sent, this, &SH_Pending_Sending_Download_Manager::recount,
            Qt::UniqueConnection);
    connect(&Send_Reports::Instance(), &Send_Reports::waiting_changed, this,
            &SH_Pending_Sending_Download_Manager::recount, Qt::UniqueConnection);
    recount();
}

// Takes the wanted state rather than toggling, so asking twice for the same one changes nothing.
void SH_Pending_Sending_Download_Manager::Add_Chil_Alert_Item_To_List(Shared::modules module, bool expand) {
    if (expand)
        expanded_.insert(module);
    else
        expanded_.erase(module);
    recount();
}

/// Every module, since one's answer can leave work in another: an accepted job has its link still to send.
void SH_Pending_Sending_Download_Manager::recount() {
    std::vector<std::shared_ptr<IListable2>> rows;
    for (const Outbox_Module& listed : outbox()) {
        // The choice is kept by module and not by row, so it outlives the rows, which are replaced
        // below. A module that drops out of the outbox and returns is still expanded.
        const bool expand = expanded_.contains(listed.module);
        rows.push_back(module_row(listed, expand));
        if (expand)
            for (const Outbox_Line& line : listed.lines)
                rows.push_back(kind_row(listed.module, line));
    }
    slh.Add_NoRepaint(rows);
}

void SLCH_Sending_Pending::Set_Data(const std::shared_ptr<DO_Send_Pending>& row) {
    // Kept because a later press needs the row's module and its present state.
    data_ = row;
    txt_Titulo_Alerta.set_text(row->alerta);
    txt_Descripcion_Notificacion.set_text(row->description);
    ico_Expand.set_symbol(row->expand ? "remove" : "add");
}

void SLCH_Sending_Pending::btn_OnClick_Expand() {
    // Asks for the opposite of what is drawn: a row showing "remove" is expanded and asks to be
    // collapsed. The symbol changes when the recount delivers a new row.
    outbox_->Add_Chil_Alert_Item_To_List(data_->module, !data_->expand);
}
