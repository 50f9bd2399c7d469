#pragma once

#include <QColor>
#include <QString>

/// What is fixed for a version of the application. The server's addresses are in `Server_Config`, and
/// what changes during a run in `Shared`.
namespace App_Config {

inline const QString Product_Name = "Torvale";
inline const QString Version = "3.250.05";
/// The release date, in the language that was current when it was first asked for.
QString Version_Date();

// Files in the data folder
inline const QString User_File = "user.gd";
inline const QString User_File_Qod = "user_qod.gd";
inline const QString Sync_Data_File = "sync_data.gd";
inline const QString User_Conf_File = "user_conf.gd";

inline const QString DB_KEL = "DB_KEL.db";
inline const QString DB_Instructions = "DB_Instructions.db";
inline const QString DB_CheckList = "DB_CheckList.db";
inline const QString DB_Document_Binary = "Document_Binary.db";
inline const QString DB_Instruction_Binary = "Instruction_Binary.db";
inline const QString DB_Notification_Binary = "Notification_Binary.db";
inline const QString DB_Checklist_Binary = "Checklist_Binary.db";
inline const QString DB_SAT_Binary = "SAT_Binary.db";

// Preference keys. Installed devices hold them with this spelling.
inline const QString First_Installation = "First_Installation"; ///< followed by the version
inline const QString Exit_Application = "Exit_Aplication";

/// The server's code for the size limit of checklist attachments.
inline const QString Key_File_Cld = "max_size_file_cld";

// Scenes
inline const QString Login = "00_Login";
inline const QString BV_Home = "01_BV_Home";
inline const QString KEL_Documentos = "03_KEL_Documentos";
inline const QString KEL_Material_Feature = "04_KEL_Materiales";
inline const QString OC_Menu = "06_OC_Menu";
inline const QString OC_Information = "07_OC_Information";
inline const QString OC_Epis = "08_OC_Epis";
inline const QString OC_Loto_Tool = "09_OC_Loto_Tool"; ///< reached by no button
inline const QString OC_Pasos = "10_OC_Pasos";
inline const QString OC_Gran_Correctivo = "10_OC_Gran_Correctivo";
inline const QString Service_Now = "11_Service_Now";
inline const QString QSE_Reporte = "17_QSE_Reporte";
inline const QString SAT_Menu = "18_SAT_Menu";
inline const QString SAT_Campos = "19_SAT_Campos";
inline const QString CLD_Menu = "20_CLD_Menu";
inline const QString CLD_Campos = "21_CLD_Campos";
inline const QString Notificaciones = "22_Notificaciones";
inline const QString Pending_Job_OT = "23_Pending_Job";
inline const QString Pending_Jobs_List = "24_Pending_Job_List";
inline const QString Pending_Conflict_List = "25_Conflict_Manager";
inline const QString Configuracion = "26_Configuracion";

inline const QString Language_es_ES = "es_ES";
inline const QString Language_en_US = "en_US";

// Date formats, in the letters of Date_Time
inline const QString DB_DATETIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
inline const QString DB_DATETIME_FORMAT_MS = "dd/MM/yyyy HH:mm:ss.fff";
inline const QString DB_DATETIME_FORMAT_2 = "MM/dd/yyyy HH:mm:ss";
inline const QString DB_DATETIME_FORMAT_QOD = "yyyy-MM-dd HH:mm:ss";
inline const QString DB_DATETIME_SERVER_FORMAT = "yyyy-MM-dd HH:mm:ss";
inline const QString DB_DATETIME_SERVER_FORMAT_2 = "yyyy-MM-dd HH:mm:ss.fff";
inline const QString DB_DATETIME_SERVER_FORMAT_ONLY_DATE = "yyyy-MM-dd";
inline const QString DB_DATETIME_SERVER_FORMAT_ONLY_DATE_ENG = "yyyy-dd-MM";
inline const QString DB_DATETIME_PHOTO_NAME = "yyyyMMdd_HHmmss";
inline const QString DB_DATETIME_ONLY_DATE = "dd/MM/yyyy";
inline const QString DB_DATETIME_ONLY_DATE_ENG = "MM/dd/yyyy";

// Module titles
inline const QString Modulo_Informacion = "INFORMACIÓN";
inline const QString Modulo_Operaciones_Criticas_Celdas = "OPERACIONES CRÍTICAS CELDAS";
inline const QString Modulo_SAT = "SAT";
inline const QString Modulo_Checklist = "CHECKLIST";
inline const QString Modulo_Notificaciones = "NOTIFICACIONES";
inline const QString Modulo_Configuracion = "CONFIGURACIÓN";
inline const QString Modulo_Service_Now = "SERVICE NOW";
inline const QString Modulo_Conflicts_Manager = "GESTOR DE CONFLICTOS";

// Limits and timings
inline constexpr int DelayPerAttemp = 10; ///< seconds added to a retry's delay by each failure
inline constexpr int MaxDelaySec = 300;
inline constexpr int Max_Days_WithOut_Sync = 15; ///< for how long a download counts as current
inline constexpr int Time_To_Send_Colors = 300;  ///< seconds between two colour counts of a checklist
inline constexpr int JDBC_PAGINATION_SIZE = 1000;
inline constexpr int FIRST_LOGIN_PAGESIZE = 3000;
inline constexpr int MAX_DESCRIPTIONS_QUESTION_INSIDE_LENGHT = 300;  ///< characters, in the answer pop-up
inline constexpr int MAX_DESCRIPTIONS_QUESTION_OUTSIDE_LENGHT = 120; ///< characters, in a list cell
inline constexpr int heightPhoto = 1024; ///< pixels of a gallery picture; a snapshot gets half
inline constexpr int qualityPhoto = 90;

/// This application among a user's modules, and the role in it that gives the full-service mode.
inline const QString codigo_Modulo = "2";
inline const QString rol_Full_Service = "5";

/// Whether this deployment runs without the launcher.
bool NO_SUITE();
/// The AES key of the launcher's hand-off; a setting of the deployment.
QString KeyBase64();

// The e-mail that announces a SAT request. Address, sender's name and logo are settings of the deployment.
QString email();
QString sender();
QString rutaLogo();
/// Its body, with placeholders such as {{report_id}}.
QString html();

inline constexpr QColor Color_Negro{0, 0, 0};
inline constexpr QColor Color_Gris{200, 200, 200};
inline constexpr QColor Color_Blanco{255, 255, 255};
inline constexpr QColor Color_Rojo{255, 0, 0};
inline constexpr QColor Color_Gris_Blanco{204, 204, 204};
inline constexpr QColor Color_Azul{0, 155, 219};
inline constexpr QColor Color_Gris_Checklist{225, 225, 225};
inline constexpr QColor Color_Gris_Oscuro{102, 102, 102};

enum class Login_Error_Type {
    Login_Failed,
    Expired_password,
    No_permission,
    User_exists,
    Error_user_password,
    Login_failed_NoInet,
    User_change_offline,
    JSON_Parser_Error,
    Device_Unauthorized,
    Without_QOD_Code,
    None
};

// The tabs of the list screens
enum class Critical_Operations_Type { Master, InProgress, Sent };
enum class Documentation_Type { Documents, Alarms, Spareparts };

// The fields that their filters apply to
enum class Documentation_Fields {
    Document_Code,
    Document_Type,
    Maintenance_Type,
    Document_Description,
    Version,
    Alarm_Code,
    Alarm_Description,
    Code_AE,
    Sparepart_Description
};
enum class Critical_Operations_Fields {
    Code,
    Version,
    Master_Description,
    InProgress_Status,
    Date,
    Sent_Status,
    InProgress_Description,
    Start_Date,
    Finish_Date,
    Sent_Description
};
enum class SAT_Fields { Id, Date, Urgency, Status, Security_Affect, Stopped_Machine, Deployment, Machine };
enum class Notification_Fields { Date, PDF, Sender, Description, Viewed };
enum class Checklist_Fields { Name, Id, Date };
enum class Mates_Fields { Code, Group, User };
enum class OT_Search_Fields { WorkorderCode, Description };

} // namespace App_Config
