#pragma once

/// The paths of the back end's operations, each to be appended to `servidor()`. A trailing "/" is part of
/// the path. No other file spells one.
namespace Server_Config {

// Registration, login, application data and configuration
inline constexpr char Register_Device[] = "kel/common/device/register";
inline constexpr char Login_offline[] = "kel/common/user/offline";
inline constexpr char Login[] = "kel/common/user/login";
inline constexpr char Debug_Handler[] = "kel/common/app/modules_log/list";
inline constexpr char User_Change_Notification[] = "kel/common/app/user_change_notification/create";
inline constexpr char Tables_Pag[] = "kel/common/app/tables_pag/list";
inline constexpr char Config_File_Size[] = "kel/common/config/list";

// Maximo data behind the back end
inline constexpr char OT_List[] = "kel/common/maximo/ot_list";
inline constexpr char OT_List_By_Siteid_Location[] = "kel/common/maximo/ot_by_siteid_location";
inline constexpr char JDBC_USER_PROFILE[] = "kel/common/maximo/person/profile/";
inline constexpr char JDBC_USER_INVENTORY[] = "kel/common/maximo/person/inventory/";
inline constexpr char JDBC_USER_MATES[] = "kel/common/maximo/person/mates/";
inline constexpr char JDBC_USER_DS_MAIL[] = "kel/common/maximo/person/ds_email/";
inline constexpr char JDBC_USER_CLASSIFICATION_MATERIAL[] = "kel/common/maximo/person/classification_material/";
inline constexpr char JDBC_MASTER_URL[] = "kel/common/maximo/master/";
inline constexpr char ATTACH_DOWNLOAD_BINARY[] = "kel/common/maximo/doc/get/";
inline constexpr char ATTACH_CREATE[] = "kel/common/maximo/doc/create/";
inline constexpr char ATTACH_DELETE[] = "kel/common/maximo/doc/delete/";
inline constexpr char ATTACH_CREATE_GET[] = "kel/common/maximo/doc/create_get";
inline constexpr char PENDING_JOBS_CREATE[] = "kel/common/maximo/pending_jobs/create/";
inline constexpr char PENDING_JOBS_MODIFY[] = "kel/common/maximo/pending_jobs/modify/";
inline constexpr char PENDING_JOBS_LIST[] = "kel/common/maximo/pending_jobs/list_first/";
inline constexpr char PENDING_JOBS_LIST_UPDATE[] = "kel/common/maximo/pending_jobs/list_update/";
inline constexpr char PENDING_JOBS_MATERIALS_LIST[] = "kel/common/maximo/pending_jobs/materials_first/";
inline constexpr char PENDING_JOBS_MATERIALS_LIST_UPDATE[] = "kel/common/maximo/pending_jobs/materials_update/";
inline constexpr char PENDING_JOBS_ATTACHMENT_LIST[] = "kel/common/maximo/pending_jobs/attachment_first/";
inline constexpr char PENDING_JOBS_ATTACHMENT_LIST_UPDATE[] = "kel/common/maximo/pending_jobs/attachment_update/";
inline constexpr char PENDING_JOBS_CREATE_GET[] = "kel/common/maximo/pending_jobs/create_get/";
inline constexpr char OC_Pending_Jobs[] = "kel/common/maximo/pending_jobs/list";
inline constexpr char OC_Pending_Jobs_Materials[] = "kel/common/maximo/pending_jobs/materials";
inline constexpr char OC_Pending_Jobs_Attachments[] = "kel/common/maximo/pending_jobs/attachment";
inline constexpr char OC_OT_Validation[] = "kel/common/maximo/ot_machine";

// Binaries kept by the back end
inline constexpr char Get_CheckList_Signature[] = "kel/common/binary/raw/get";
inline constexpr char Send_Checklist_Signature_Binary[] = "kel/common/binary/raw/create";
inline constexpr char Send_Checklist_Signature_Metadate[] = "kel/common/binary/create";

// ServiceNow incidents
inline constexpr char SN_Incident[] = "kel/common/servicenow/incident";
inline constexpr char SN_Attachment[] = "kel/common/servicenow/attachment";
inline constexpr char SN_Telephone[] = "kel/common/servicenow/phone";

// E-mail
inline constexpr char send_Ds_Email[] = "common/mail/send/mail_ds";

// Critical operations
inline constexpr char OC_OT_Row_Pedning_Job[] = "kel/instruction/report/row/pending_jobs/create/single";
inline constexpr char OC_OT_Row_Pedning_Jobs[] = "kel/instruction/report/row/pending_jobs/create/multiple";
inline constexpr char OC_Personal_Protective_Equipment[] = "kel/instruction/personal_protective_equipment/sync";
inline constexpr char OC_Template_Group[] = "kel/instruction/template/group/sync";
inline constexpr char OC_Template_Header[] = "kel/instruction/template/header/sync";
inline constexpr char OC_Template_Row[] = "kel/instruction/template/row/sync";
inline constexpr char OC_Template_Group_Type[] = "kel/instruction/template/group/type/sync";
inline constexpr char OC_Template_Header_Personal_Protective_Equipment[] =
    "kel/instruction/template/header/personal_protective_equipment/sync";
inline constexpr char OC_Template_Header_Personal_Protective_Equipment_List[] =
    "kel/instruction/template/header/personal_protective_equipment/list";
inline constexpr char OC_Get_Binary[] = "kel/instruction/binary/raw/get";
inline constexpr char OC_Put_Binary[] = "kel/instruction/binary/raw/put";
inline constexpr char OC_Create_Multiple_Report_Header[] = "kel/instruction/report/header/create/multiple";
inline constexpr char OC_Create_Multiple_Report_Group[] = "kel/instruction/report/group/create/multiple";
inline constexpr char OC_Create_Multiple_Report_Row[] = "kel/instruction/report/row/create/multiple";
inline constexpr char OC_Create_Binary_Raw[] = "kel/instruction/binary/raw/create";
inline constexpr char OC_Create_Report_Row_Photo[] = "kel/instruction/binary/create";
inline constexpr char OC_Template_Header_Classifcation[] = "kel/instruction/template/header/classification/sync";
inline constexpr char OC_Report_Header[] = "kel/instruction/report/header/sync";
inline constexpr char OC_Report_Group[] = "kel/instruction/report/group/sync";
inline constexpr char OC_Report_Row[] = "kel/instruction/report/row/sync";
inline constexpr char OC_Report_Row_Photo[] = "kel/instruction/report/row/photo/sync";
inline constexpr char OC_Report_Row_Pending_Jobs[] = "kel/instruction/report/row/pending_jobs/sync";
inline constexpr char OC_Epi[] = "kel/instruction/epi/sync";
inline constexpr char OC_Template_Header_Epi[] = "kel/instruction/template/header/epi/sync";
inline constexpr char OC_Loto_Tool[] = "kel/instruction/loto_tool/sync";
inline constexpr char OC_Template_Header_Loto_Tool[] = "kel/instruction/template/header/loto_tool/sync";
inline constexpr char OC_Verification_EPI[] = "kel/instruction/kel_ds_verification/create";
inline constexpr char OC_Verification_ALl_EPIS[] = "kel/instruction/kel_ds_verification/epi/multiple";
inline constexpr char OC_Verification_Photo[] = "kel/instruction/binary/create";
inline constexpr char OC_Tflite_Model[] = "kel/instruction/ds_model/digital_hub_detect_epis";
inline constexpr char OC_Tflite_Labels[] = "kel/instruction/ds_model/labels";
inline constexpr char OC_Tflite_Scores[] = "kel/instruction/ds_model/scores";
inline constexpr char OC_Output_Mail_Recipient[] = "kel/instruction/ds_output_mail_recipient/sync";

// Asset structure and site choice
inline constexpr char KEL_deployment[] = "kel/scheme/reader/deployment/get";
inline constexpr char KEL_machine[] = "kel/scheme/reader/machine/get";
inline constexpr char KEL_system[] = "kel/scheme/reader/system/get";
inline constexpr char KEL_subsystem[] = "kel/scheme/reader/subsystem/get";
inline constexpr char KEL_machine_template[] = "kel/scheme/reader/machine/template/get";
inline constexpr char KEL_system_template[] = "kel/scheme/reader/system/template/get";
inline constexpr char KEL_system_template_model[] = "kel/scheme/reader/system/template/model/get";
inline constexpr char KEL_subsystem_template[] = "kel/scheme/reader/subsystem/template/get";
inline constexpr char KEL_subsystem_model[] = "kel/scheme/reader/subsystem/model/get";
inline constexpr char KEL_subsystem_template_model[] = "kel/scheme/reader/subsystem/template/model/get";
inline constexpr char KEL_machine_set_sites[] = "kel/scheme/maximo/person/machine/set";
inline constexpr char KEL_machine_get_list[] = "kel/scheme/maximo/person/machine/list";

// Alarms
inline constexpr char KEL_deployment_alarm[] = "kel/alarm/sync/deployment/list";
inline constexpr char KEL_machine_alarm[] = "kel/alarm/sync/machine/list";
inline constexpr char KEL_system_alarm[] = "kel/alarm/sync/system/list";
inline constexpr char KEL_subsystem_alarm[] = "kel/alarm/sync/subsystem/list";
inline constexpr char KEL_machine_template_alarm[] = "kel/alarm/sync/machine_template/list";
inline constexpr char KEL_system_template_alarm[] = "kel/alarm/sync/system_template/list";
inline constexpr char KEL_system_template_model_alarm[] = "kel/alarm/sync/system_template_model/list";
inline constexpr char KEL_subsystem_template_alarm[] = "kel/alarm/sync/subsystem_template/list";
inline constexpr char KEL_subsystem_model_alarm[] = "kel/alarm/sync/subsystem_model/list";
inline constexpr char KEL_alarm[] = "kel/alarm/sync/list";

// Spare parts
inline constexpr char KEL_deployment_sparepart[] = "kel/sparepart/sync/deployment/list";
inline constexpr char KEL_machine_sparepart[] = "kel/sparepart/sync/machine/list";
inline constexpr char KEL_system_sparepart[] = "kel/sparepart/sync/system/list";
inline constexpr char KEL_subsystem_sparepart[] = "kel/sparepart/sync/subsystem/list";
inline constexpr char KEL_machine_template_sparepart[] = "kel/sparepart/sync/machine_template/list";
inline constexpr char KEL_system_template_sparepart[] = "kel/sparepart/sync/system_template/list";
inline constexpr char KEL_system_template_model_sparepart[] = "kel/sparepart/sync/system_template_model/list";
inline constexpr char KEL_subsystem_template_sparepart[] = "kel/sparepart/sync/subsystem_template/list";
inline constexpr char KEL_subsystem_model_sparepart[] = "kel/sparepart/sync/subsystem_model/list";
inline constexpr char KEL_sparepart[] = "kel/sparepart/sync/list";

// Document repository
inline constexpr char KEL_deployment_repository[] = "kel/repository/sync/deployment/list";
inline constexpr char KEL_machine_repository[] = "kel/repository/sync/machine/list";
inline constexpr char KEL_system_repository[] = "kel/repository/sync/system/list";
inline constexpr char KEL_subsystem_repository[] = "kel/repository/sync/subsystem/list";
inline constexpr char KEL_machine_template_repository[] = "kel/repository/sync/machine_template/list";
inline constexpr char KEL_system_template_repository[] = "kel/repository/sync/system_template/list";
inline constexpr char KEL_system_template_model_repository[] = "kel/repository/sync/system_template_model/list";
inline constexpr char KEL_subsystem_template_repository[] = "kel/repository/sync/subsystem_template/list";
inline constexpr char KEL_subsystem_model_repository[] = "kel/repository/sync/subsystem_model/list";
inline constexpr char KEL_repository[] = "kel/repository/sync/list";
inline constexpr char Get_Repository_Raw[] = "kel/repository/sync/raw/";
inline constexpr char Repository_Confirmation[] = "kel/repository/sync/log";

// Materials
inline constexpr char KEL_material[] = "kel/material/material/sync";
inline constexpr char KEL_deployment_material[] = "kel/material/deployment/sync";
inline constexpr char KEL_machine_material[] = "kel/material/machine/sync";
inline constexpr char KEL_machine_template_material[] = "kel/material/machine_template/sync";
inline constexpr char KEL_system_template_material[] = "kel/material/system_template/sync";
inline constexpr char KEL_system_template_model_material[] = "kel/material/system_template_model/sync";
inline constexpr char KEL_subsystem_model_material[] = "kel/material/subsystem_model/sync";
inline constexpr char KEL_subsystem_template_material[] = "kel/material/subsystem_template/sync";
inline constexpr char KEL_status_material[] = "kel/material/status/sync";
inline constexpr char KEL_feature_material[] = "kel/material/material_feature/sync";

// Technical-assistance (SAT) requests
inline constexpr char Get_All_SATs[] = "kel/sat/report/sync";
inline constexpr char Get_Document[] = "kel/sat/document/get";
inline constexpr char Get_All_Documents[] = "kel/sat/document/sync";
inline constexpr char Get_All_Documents_Relation[] = "kel/sat/document/link/sync";
inline constexpr char Create_SAT[] = "kel/sat/report/importer";
inline constexpr char Disable_SAT[] = "kel/sat/report/disable";
inline constexpr char Update_SAT[] = "kel/sat/report/modify/";
inline constexpr char Modfy_SAT_Comments[] = "kel/sat/report/modify_description";
inline constexpr char Create_Document_Relation[] = "kel/sat/document/link/single";
inline constexpr char SAT_Create_Document[] = "kel/sat/document/create";
inline constexpr char SAT_Create_Email[] = "kel/sat/type/mail/send";
inline constexpr char SAT_Types[] = "kel/sat/type/sync";
inline constexpr char SAT_Status[] = "kel/sat/status/sync";
inline constexpr char SAT_Email_Address[] = "kel/sat/type/mail/to/sync";

// Notifications
inline constexpr char Get_Notificaciones[] = "kel/notification/communication/sync";
inline constexpr char Get_Documentos_Notificaciones[] = "kel/notification/document/sync";
inline constexpr char Get_Binario_Notificacion[] = "kel/notification/document/get";
inline constexpr char Send_Read[] = "kel/notification/recipient/read";
inline constexpr char Send_Document_Read[] = "kel/notification/recipient/document_read";
inline constexpr char Send_Notify[] = "kel/notification/recipient/notify";

// Checklists
inline constexpr char CLD_Answer_Header[] = "kel/checklist/answer/header/sync";
inline constexpr char CLD_Answer_Row[] = "kel/checklist/answer/row/sync";
inline constexpr char CLD_Answer_Row_Image[] = "kel/checklist/answer/row/image/sync";
inline constexpr char CLD_Dependency[] = "kel/checklist/dependency/sync";
inline constexpr char CLD_Answer_Group[] = "kel/checklist/answer/group/sync";
inline constexpr char CLD_Question_Row_Screen_Type[] = "kel/checklist/question/row/screen_type/sync";
inline constexpr char CLD_Answer_Row_Pending_Jobs[] = "kel/checklist/answer/row/pending_jobs/sync";
inline constexpr char CLD_Question_Row_Classification[] = "kel/checklist/question/row/classification/sync";
inline constexpr char CLD_Answer_Row_Repository[] = "kel/checklist/answer/row/repository/sync";
inline constexpr char CLD_Answer_Row_Photo[] = "kel/checklist/answer/row/photo/sync";
inline constexpr char CLD_Answer_Header_Signature[] = "kel/checklist/answer/header/signature/sync";
inline constexpr char CLD_Pending_Jobs[] = "kel/checklist/maximo/pending_jobs/list";
inline constexpr char CLD_Pending_Jobs_Materials[] = "kel/checklist/maximo/pending_jobs/materials";
inline constexpr char CLD_Pending_Jobs_Attachment[] = "kel/checklist/maximo/pending_jobs/attachment";
inline constexpr char Get_CheckList_Images[] = "kel/checklist/image/get";
inline constexpr char Get_CheckList_Photos[] = "kel/checklist/answer/row/photo/binary/get";
inline constexpr char Send_Checklist_Header[] = "kel/checklist/answer/header/update/single";
inline constexpr char Send_Checklist_Headers[] = "kel/checklist/answer/header/update/multiple";
inline constexpr char Send_Checklist_Row[] = "kel/checklist/answer/row/update/single";
inline constexpr char Send_Checklist_Rows[] = "kel/checklist/answer/row/update/multiple";
inline constexpr char Send_Checklist_Row_Photo[] = "kel/checklist/answer/row/photo/create/single";
inline constexpr char Send_Checklist_Row_Photos[] = "kel/checklist/answer/row/photo/create/multiple";
inline constexpr char Send_Checklist_Row_Pending_Job[] = "kel/checklist/answer/row/pending_jobs/create/single";
inline constexpr char Send_Checklist_Row_Pending_Jobs[] = "kel/checklist/answer/row/pending_jobs/create/multiple";
inline constexpr char Send_Checklist_Group[] = "kel/checklist/answer/group/update/multiple";
inline constexpr char Send_Checklist_Photo_Binary[] = "kel/checklist/answer/row/photo/binary/create";
inline constexpr char Send_Checklist_Header_Signature_Relation[] =
    "kel/checklist/answer/header/signature/create/single";
inline constexpr char Send_Checklist_Header_Signature_Multiple[] =
    "kel/checklist/answer/header/signature/create/multiple";

} // namespace Server_Config
