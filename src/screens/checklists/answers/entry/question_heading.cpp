/*
 * Fills the labels that tell where a question belongs: place and checklist from the open header,
 * group from a query, code and text from the row. The label may hold a shortened description, so
 * `show` keeps the whole one for the pop-up that a tap opens.
 */
#include "screens/checklists/answers/entry/question_heading.h"

#include "core/app_config.h"
#include "core/text.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_group.h"
#include "ui/dialogs/pop_up_handler.h"

QString place_of(const DO_CLD_Answer_Header& header) {
    const QString wind_farm = DAO_Listable::name_of(Structure_Level::deployment, header.Deployment_id);
    const QString turbine = DAO_Listable::name_of(Structure_Level::machine, header.Machine_id);
    // Trimmed because either name may be empty: with only the turbine known, no space is left in
    // front of it.
    return (wind_farm + ' ' + turbine).trimmed();
}

void Question_Heading::show(const DO_CLD_Answer_Row& row, int length) {
    if (const auto header = Shared::CLD_Answer_Header) {
        txt_Parque_Maquina_Header.set_text(place_of(*header));
        txt_Name_Header.set_text((header->Checklist_type_name + ' ' + header->Checklist_type_description).trimmed());
    }
    // When no group is found, both group labels keep the text they had.
    if (const auto group = DAO_CLD_Answer_Group::SelectGroupsByUid(row.Answer_group_uid)) {
        txt_Mprev_Code_Group.set_text(group->Mprev_code);
        txt_Question_Description_Group.set_text(group->Question_description);
    }
    txt_Mprev_Code.set_text(row.Mprev_code);
    question_description_ = row.Question_description;
    txt_Question_Description.set_markup(Data_Tools::CheckTextLength(row.Question_description, length));
}

void Question_Heading::Btn_ShowDescription_OnClick() {
    Pop_Up_Handler::Create_Aceptar(word("txt_Title_QuestionDescription_Popup"), question_description_);
}
