/*
 * Fills the cell of a template and passes its buttons on: the main one starts a report, the others
 * show the document, version or steps. Set_Data must run first, since the handlers dereference the
 * kept template.
 */
#include "screens/operations/menu/slch_oc_master.h"

#include "modules/documents/queries/dao_kel_repository.h"
#include "screens/operations/menu/menu_actions.h"
#include "screens/operations/menu/sh_oc_menu.h"

void SLCH_OC_Master::Set_Data(const std::shared_ptr<DO_OC_Template_Header>& header) {
    data_ = header;
    const auto document = DAO_KEL_repository::Select_Repository_By_Id(header->repository_id);
    txt_Maneuver.set_text(header->template_header_name);
    // This is the document's version, not the template's; without a document both labels are empty
    // and the button is disabled.
    txt_Version.set_text(document ? document->Repository_version : QString());
    txt_Document.set_text(document ? document->Repository_name : QString());
    img_Cloud.set_visible(!SH_OC_Menu::Is_OC_Downloaded(header->template_header_uid));
    btn_Document.set_enabled(document.has_value());
}

void SLCH_OC_Master::Btn_Master_OnClick() {
    OC_Menu_Actions::start(*data_);
}

void SLCH_OC_Master::Btn_Document_OnClick() {
    SH_OC_Menu::Open_Document(data_->repository_id);
}

void SLCH_OC_Master::Btn_Information_OnClick() {
    SH_OC_Menu::Show_Version_Info(data_->template_header_uid);
}

void SLCH_OC_Master::Btn_Steps_OnClick() {
    SH_OC_Menu::Show_Steps_Info(data_->template_header_uid);
}
