#pragma once

#include "core/date_time.h"
#include "core/run_state.h"
#include "core/shared_enums.h"
#include "core/shared_identifiers.h"

#include <QVariantMap>

#include <functional>

/// What the screens and services share within one run. A scene hands data to the next one by writing it
/// here before loading it. Nothing is stored, and only the main thread may touch the variables.
///
/// A member whose type belongs to a later floor is declared there, in this same namespace.
namespace Shared {

// The signed-in user
RUN_STATE(QString, User_CodigoRol, "3"); ///< role in the pending-job module
RUN_STATE(bool, full_Service_Rol, false);
RUN_STATE(Date_Time, Date_Expiration_Token, Date_Time::max()); ///< requests are refused after it
RUN_STATE(QString, Expiration_Token, "");
RUN_STATE(QString, hash, QString());       ///< the server's signature of the site selection
RUN_STATE(bool, login_devpre_hack, false); ///< signed in through the developer's panel

// A change of user
RUN_STATE(bool, change_User, false);
RUN_STATE(bool, user_Changing, false);              ///< the previous user's work is being sent
RUN_STATE(QString, DirectorioActivoOld, QString()); ///< the previous user's alias, for the senders
RUN_STATE(QString, old_User, QString());            ///< the same, for the log

// Login and first download
RUN_STATE(bool, update_Instalation, false); ///< first run of a new version
RUN_STATE(bool, is_First_Instalation, false);
RUN_STATE(bool, first_Time, false); ///< first download after a reset
RUN_STATE(bool, from_Profile_Configuration, false);
RUN_STATE(bool, Master_Maximo_Downloaded, false);
RUN_STATE(bool, Downloaded_KEL, false);
RUN_STATE(bool, Downloaded_Pending_Jobs, false);
RUN_STATE(bool, Updating_Materials, false);
RUN_STATE(bool, destroyed_Prefab, false); ///< the user closed the progress panel
RUN_STATE(bool, KEL_Ready, false);
RUN_STATE(bool, INS_Ready, false);
RUN_STATE(bool, CLD_Ready, false);
RUN_STATE(bool, QOD_Ready, false);
RUN_STATE(bool, SAT_Ready, false);
RUN_STATE(bool, REP_Ready, false);
RUN_STATE(bool, ALM_Ready, false);
RUN_STATE(bool, SPR_Ready, false);

// Checklists
RUN_STATE(bool, migracion_Done, false);
RUN_STATE(bool, from_Checklist_Menu, false);
RUN_STATE(bool, Color_Change_Status, false);
RUN_STATE(bool, To_Add_Dependence_Rows, false);
RUN_STATE(QString, header_Colors_Counter, ""); ///< the last colour counts sent, so as not to repeat them
RUN_STATE(QString, group_Colors_Counter, "");
RUN_STATE(float, Pnl_Content_Y_Position, 0);
RUN_STATE(qint64, Config_File_Size_CLD, 0); ///< size limit of an attachment

// Critical operations
RUN_STATE(bool, IsStepsScene, false);
RUN_STATE(bool, from_Pnl_Ruta, false); ///< the menu was opened from the scene header
RUN_STATE(bool, error_send_rows, false);
RUN_STATE(QString, comment_Step, QString());
RUN_STATE(QString, Web_Request_Group_Uid, QString());
RUN_STATE(QString, location_Description, QString()); ///< for the pending-job list to filter by, once

// Pending jobs
RUN_STATE(Current_Pending, Current_Pending_Enum, Current_Pending::NEW_MODULE);
RUN_STATE(QString, Where_Pending_Job_Came_From, QString());
RUN_STATE(bool, From_APP_To_Pending_Jobs, false); ///< opened from a checklist or an operation
RUN_STATE(bool, From_Pending_Jobs, false);        ///< the checklist was opened from a pending job
RUN_STATE(bool, Btn_Asociar, false);
RUN_STATE(QString, old_PK, QString());
RUN_STATE(Conflict_Page, conflict_Page, Conflict_Page::Pending);

// Support
RUN_STATE(SAT_Type, sat_Type, SAT_Type::open);
RUN_STATE(bool, from_Cancel, false);
RUN_STATE(QString, Telephone_Service_Now, QString());

// The saved filters of the lists: the sets "ot" and "pending". Any other name is an empty set that stays so.
RUN_STATE(QVariantMap, Filter_List, QVariantMap());
RUN_STATE(QVariantMap, Filter_List_Pending, QVariantMap());
void Update_Filter(const QVariant& x, const QString& filter_name, const QString& type = "ot");
void Remove_Filter(const QString& filter_name, const QString& type = "ot");
QVariantMap Get_Filters(const QString& type);

/// Whether `User_CodigoRol` is one of the roles that the name lists.
bool User_12();
bool User_123();

inline const QString READ_DB_NAME = "read.db";
inline const QString WRITE_DB_NAME = "write.db";

/// The download mark of a table that was never downloaded.
inline constexpr Date_Time date_reset{2017, 1, 1};

// Formats that follow the language: day first in Spanish, month first otherwise. Any thread may ask.
QString Date_Format();
QString time_Format();
QString Hour_Format();

inline const QString Only_Hour_Format = "HH:mm";
inline const QString Date_Format_ES = "dd/MM/yyyy";
inline const QString time_Format_ES = "dd/MM/yyyy HH:mm:ss";
inline const QString time_Format_offset = "dd/MM/yyyy HH:mm:ss zzz";
inline const QString Date_Server_Response = "yyyy-MM-dd'T'HH:mm:sszzzz";
inline const QString APEX_REQUEST_TIME_FORMAT = "dd/MM/yyyy HH:mm:ss";

/// Registry entry: clears the members of `Shared` that a later floor declares.
struct Reset_Step {
    std::function<void()> run;
};

/// Forgets the sign-in and whatever was open, when the user is sent back to the login. Who the user is,
/// the role, the settings and the pending-job filters stay.
void Reset_Default();

} // namespace Shared
