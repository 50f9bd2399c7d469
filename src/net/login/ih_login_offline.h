#pragma once

#include "core/date_time.h"
#include "core/rows/do.h"
#include "core/singleton.h"
#include "net/login/login_error.h"

struct DO_User_Auth;

/// A login made without a connection, kept until the back end has been told of it.
struct DO_Login_Offline : DO {
    ROW_BEGIN(DO_Login_Offline, DO);
    FIELD(QString, offline_uid, .key = true);
    FIELD(QString, user_uid); ///< the principal name
    FIELD(int, consent);
    FIELD(QString, logged_at);
    FIELD(QString, product_enviroment);
    FIELD(QString, product_name);
    FIELD(QString, product_version);
    FIELD(std::shared_ptr<DO_Login_Offline>, error, .stored = false); ///< in an answer: this one was rejected
    ROW_END();
};

namespace DAO_Login_Offline {

void Save_Login_Offline(const QString& user);
std::vector<DO_Login_Offline> Get_Logins_Offline();
void Delete_Logins_Offline(const QStringList& offline_uids);

} // namespace DAO_Login_Offline

/// Who may log in without a connection, and the report of those logins.
class IH_Login_Offline : public Singleton<IH_Login_Offline> {
public:
    /// Nothing for the stored user, while their password has not expired.
    static std::optional<Login_Error> refusal(const DO_User_Auth* stored, const QString& upn, Date_Time now);

    /// What the back end rejects, or never receives, goes again the next time.
    void Send_Logins_Offline();
};
