/*
 * Stores a new login record once both downloads are done, and stamps the stored one with the
 * current hash.
 */
#include "net/users/profile_record.h"

#include "core/shared.h"
#include "net/users/dao_user_auth.h"
#include "net/users/shared_user.h"

void record_profile(bool other_download_done) {
    DAO_User_Auth& users = DAO_User_Auth::Instance();
    if (other_download_done && Shared::User_Auth)
        users.set_User(*Shared::User_Auth);
    // Comes after `set_User`, which replaces the whole record and its signature with it.
    if (!Shared::hash.isNull() && users.User()) {
        users.User()->schema_signature = Shared::hash;
        users.Save_User();
    }
}
