/*
 * Enters in the registry what the network code offers the rest of the application: its two tables,
 * the user's time zone, the sending of unsent notifications and the test for an expired sign-in.
 */
#include "net/module.h"

#include "core/modules.h"
#include "core/time_zones.h"
#include "db/table_entry.h"
#include "net/login/ih_login_offline.h"
#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/user_change/ih_user_change_sender.h"
#include "net/users/dao_user.h"

void install_net(Modules& modules) {
    modules.add(table<DO_Login_Offline>(App_Config::DB_KEL, Reset::keeps_unsent));
    // The reset of a change of user must spare the report of what it discards.
    modules.add(table<DO_User_Change_Notification>(App_Config::DB_KEL, Reset::never));

    // The request queue finds the test through this entry and so needs no include of `Tools_MFA`,
    // which itself includes the queue.
    modules.add(Sign_In_Check{Tools_MFA::Is_Token_Expired});
    modules.add(User_Time_Zone{DAO_User::timezone});
    // The occasion is ignored: whatever prompts the sending, the same call is made.
    modules.add(Unsent_Work{Shared::modules::OTHER, [](Send_Occasion) {
                                IH_User_Change_Sender::Instance().Send_All_User_Change_Notification();
                            }});
}
