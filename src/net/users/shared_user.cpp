/*
 * Derives the run's role code from the user's role in module "4".
 */
#include "net/users/shared_user.h"

void Shared::Set_User_Rol(const DO_User_Auth& user) {
    const DO_User_Auth::Modulo* pending_jobs = user.find_module("4");
    // No module or a null role gives "3"; below, "6" becomes "1" and "2" stays "2".
    if (!pending_jobs || pending_jobs->CodigoRol.isNull())
        User_CodigoRol = "3";
    else
        User_CodigoRol = pending_jobs->CodigoRol == "6" ? "1" : pending_jobs->CodigoRol;
}
