/*
 * Runs the incident form from its first values to the hand-over to the sender. Start fills the
 * fields and keeps the starting phone, against which accept_send later tells whether it was
 * changed. Send first checks the required fields, then asks for confirmation, and only then builds
 * the incident. Attachments live both in a vector, which is what gets sent, and in the visible
 * list, so adding and deleting must touch both.
 */
#include "screens/support/service_now/gh_service_now.h"

#include "core/log.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/support/upload/ih_service_now_sender.h"
#include "net/users/dao_user_auth.h"
#include "screens/support/documents/open_document.h"
#include "screens/support/service_now/slch_sn_attachment.h"
#include "ui/capture/attachments/ih_new_attach.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

#include <QUuid>

namespace {

QString new_lower_uid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

// Spaces alone count as blank.
bool is_blank(const Input& field) {
    return field.text().trimmed().isEmpty();
}

} // namespace

void GH_Service_Now::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::Service_Now, Shared::modules::ALM);
    Data_Sync_Manager::Instance().Remove_Observer();
    // A phone change still held on the device wins over the one in the user's record. The test is
    // for null and not for empty, so a stored empty phone wins too; with neither source the field
    // starts empty.
    const auto user = DAO_User_Auth::Instance().User();
    const auto changes = DAO_Service_Now_Telephone::Select_All_SN_Telephone();
    telephone_ = !changes.empty() && !changes.front().phone.isNull() ? changes.front().phone
                 : user                                              ? user->TelefonoServNow
                                                                     : QString();
    Shared::Telephone_Service_Now = telephone_;

    // The mark goes at the first edit, without waiting for the next Send.
    for (Input* field : {&Description, &Short_Description, &Telephone})
        connect(field, &Input::edited, this, [field] { field->set_invalid(false); });
    Urgency.set_options({word("txt_Low"), word("txt_Medium"), word("txt_High")});
    User.set_text(DAO_User_Auth::alias());
    // The incident's caller is read back from this field, so it has to stay the alias set here.
    User.set_read_only(true);
    Telephone.set_text(telephone_);
    attachments.add_cell<SLCH_SN_Attachment>("Support/AttachmentCell.qml");
    attachments.set_text(word("txt_No_Attachments_SN"));
}

void GH_Service_Now::btn_Send_OnClick() {
    // In the order of the form, whose first blank she is shown.
    Input* first_blank = nullptr;
    // Each field is marked or cleared afresh, but only the first blank is kept. With the phone
    // filled and both texts blank, both texts are marked and Short_Description is revealed.
    for (Input* field : {&Telephone, &Short_Description, &Description}) {
        field->set_invalid(is_blank(*field));
        if (!first_blank && is_blank(*field))
            first_blank = field;
    }
    if (first_blank) {
        txt_Error_SN.set_text(word("txt_campos_service_now"));
        txt_Error_SN.show();
        first_wrong.reveal(first_blank);
        return;
    }
    // An error left by an earlier try must not stay beside the confirmation.
    txt_Error_SN.hide();
    Pop_Up_Handler::Create_Attach(word("txt_Send_Ask_Title"), word("txt_Send_Ask"), {}, word("txt_Aceptar_Login"),
                                  owned(this, [this] { accept_send(); }), true);
}

void GH_Service_Now::accept_send() {
    DO_Service_Now_Incident incident;
    incident.incident_id = new_lower_uid();
    incident.caller_id = User.text();
    // Maps the option's position to its code: 0 gives "3" and 2 gives "1". An index outside the
    // list, such as -1 for no choice, falls back to the first code, "3".
    incident.urgency = urgency_codes.value(Urgency.index(), urgency_codes.front());
    incident.u_phone = Telephone.text();
    incident.short_description = Short_Description.text();
    incident.description = Description.text();

    auto& sender = IH_Service_Now_Sender::Instance();
    try {
        // Compared with the phone the form started with, so an untouched field sends no change.
        // The change goes before the incident.
        if (Telephone.text() != telephone_) {
            DO_Service_Now_Telephone change;
            change.telephone_id = new_lower_uid();
            change.user_uid = DAO_User_Auth::alias();
            change.phone = Telephone.text();
            sender.Send_SN_Telephone(change);
        }
        // The sender gets copies of the rows, in the order they were added; the form keeps its own
        // for another try.
        std::vector<DO_Service_Now_Attachment> files;
        for (const auto& attachment : attachments_)
            files.push_back(*attachment);
        sender.Send_SN_Incident(incident, files);
    } catch (const SQLite_Error&) {
        // Nothing has left: the form stays as it is, and says why.
        txt_Error_SN.set_text(word("txt_Not_Stored_SN"));
        txt_Error_SN.show();
        return;
    }
    // Reached only when neither hand-over threw a storage error.
    Navigation::To_Next_Scene(App_Config::BV_Home);
}

void GH_Service_Now::btn_Back_OnClick() {
    Navigation::To_Next_Scene_Whitout_Tracking(App_Config::BV_Home);
}

void GH_Service_Now::btn_Attachment_OnClick() {
    // Kept in a member because the callback below has to hide this dialog after the file is added.
    // The QPointer tells whether it still exists by then.
    dialog_ = IH_New_Attach::Show_New_Attach();
    if (!dialog_)
        return;
    dialog_->Mediator_Register(owned(this, [this](const QString& name, const QVariantList& more) {
        add_attachment(name, more.value(IH_New_Attach::content).toByteArray());
        if (dialog_)
            dialog_->Hide();
    }));
}

// One object is shared by the vector and the visible list, and its new id is the key that later
// removes it from both.
void GH_Service_Now::add_attachment(const QString& name, const QByteArray& base64) {
    auto attachment = std::make_shared<DO_Service_Now_Attachment>();
    attachment->attachment_id = new_lower_uid();
    attachment->file_name = name;
    // Base64 is plain ASCII, so Latin-1 maps it one character to one byte, and open_attachment
    // gets the same bytes back with toLatin1.
    attachment->binary = QString::fromLatin1(base64);
    attachments_.push_back(attachment);
    attachments.Add(std::static_pointer_cast<IListable2>(attachment));
}

void GH_Service_Now::open_attachment(const DO_Service_Now_Attachment& attachment) {
    Open_Document::open(this, attachment.attachment_id, attachment.file_name, attachment.binary.toLatin1());
}

// Matched by id because two attachments may carry the same file name. Erasing from the vector is
// what keeps the file from being sent; the second call only takes its cell away.
void GH_Service_Now::delete_attachment(const QString& attachment_id) {
    std::erase_if(attachments_, [&](const auto& attachment) { return attachment->attachment_id == attachment_id; });
    attachments.Delete(attachment_id);
}
