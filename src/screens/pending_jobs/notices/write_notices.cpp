#include "screens/pending_jobs/notices/write_notices.h"

#include "core/extension_tools.h"
#include "core/words.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "platform/device.h"
#include "platform/toasts.h"

using namespace std::chrono_literals;
using Server_Config::Write_Mode;

namespace {

constexpr auto notice_time = 3500ms;

// The pieces of a subject are joined as they stand, each with its blanks: "(Modify) " and " Pending Work " give
// "(Modify)  Pending Work 1234".

QString mode_label(Write_Mode mode) {
    switch (mode) {
    case Write_Mode::Create: return word("txt_Write_Mode_Create") + ' ';
    case Write_Mode::Modify: return word("txt_Write_Mode_Modify") + ' ';
    case Write_Mode::Delete: return word("txt_Write_Mode_Delete") + ' ';
    }
    return {};
}

QString of_what(const char* key) {
    return ' ' + word(key) + ' ';
}

/// The work order whose state stopped the write, as people know it.
QString work_order_of(const Maximo_Write_Data& write) {
    QString number = write.wonum;
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(&write); job && number.isEmpty())
        number = job->Otactual.isEmpty() ? job->Origrecordid : job->Otactual;
    return Extension_Tools::RemoveTrailingZeros(number);
}

} // namespace

Data_Write_OK_Manager::Data_Write_OK_Manager() {
    connect(&Job_Events::Instance(), &Job_Events::write_accepted, this,
            [this](const std::shared_ptr<const Maximo_Write_Data>& write) { Add_data(*write); });
    connect(&Job_Events::Instance(), &Job_Events::write_dropped, this,
            [this](const std::shared_ptr<const Maximo_Write_Data>& write) { Add_data_OT(work_order_of(*write)); });
}

QString Data_Write_OK_Manager::Get_Data_Info(const Maximo_Write_Data& write, bool in_conflict) {
    const QString label = mode_label(write.mode);
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(&write))
        return label + of_what("txt_Write_Of_Job") + job->Ticketid;
    const auto* attachment = dynamic_cast<const Attach_Write_Data*>(&write);
    if (!attachment)
        return label;
    if (attachment->Ownertable == Owner_Table::job) {
        const auto owner = DAO_Pending::Get_Pending_By_Ticketuid(attachment->Ownerid);
        const QString ticket = owner && !owner->Ticketid.isNull() ? owner->Ticketid : attachment->Ownerid;
        return label + of_what("txt_Write_Of_Job_Attachment") + ticket;
    }
    return in_conflict ? label : label + of_what("txt_Write_Of_Work_Order_Attachment");
}

void Data_Write_OK_Manager::Add_data(const Maximo_Write_Data& write) {
    waiting_.push_back(word("txt_Write_OK_Title") + ": " + Get_Data_Info(write));
    if (!showing_)
        show_next();
}

void Data_Write_OK_Manager::show_next() {
    showing_ = !waiting_.empty();
    if (!showing_)
        return;
    device().toasts().show(waiting_.front());
    waiting_.pop_front();
    shown_for_.start(notice_time, [this] { show_next(); });
}

void Data_Write_OK_Manager::Add_data_OT(const QString& work_order) {
    if (warning_)
        return;
    const QString number = work_order.isEmpty() ? QString() : word("txt_OT_Num") + ' ' + work_order + ' ';
    warning_ =
        Pop_Up_Handler::Create_Aceptar(word("txt_Titulo_Aviso"), number + word("txt_OT_Pending_Jobs_Status_Not_Valid"));
}
