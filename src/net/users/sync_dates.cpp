/*
 * Keeps three dates as text in one small file, with no copy in memory. Each getter reads the file
 * afresh; each setter reads it, changes one member and writes the whole record back, so two
 * setters must not overlap.
 */
#include "net/users/sync_dates.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "net/users/binary_file_manager.h"

namespace Sync_Dates {
namespace {

struct Sync_Data {
    RECORD_BEGIN(Sync_Data);
    FIELD(QString, Last_Sync_KEL);
    FIELD(QString, Last_Sync_User_Password);
    FIELD(QString, Last_Sync_QOD);
    RECORD_END();
};

Sync_Data load() {
    return Binary_File_Manager::File_To_Object<Sync_Data>(App_Config::Sync_Data_File).value_or(Sync_Data());
}

void save(const Sync_Data& dates) {
    Binary_File_Manager::Object_To_File(dates, App_Config::Sync_Data_File);
}

// The member pointer chooses the date. A missing file, an empty member and a text that does not
// parse all end as `Shared::date_reset`.
Date_Time get(QString Sync_Data::* member) {
    return Date_Time::parse(load().*member, App_Config::DB_DATETIME_SERVER_FORMAT_2).value_or(Shared::date_reset);
}

void set(QString Sync_Data::* member, Date_Time date) {
    // Loaded first, so that the other two dates survive the rewrite.
    Sync_Data dates = load();
    dates.*member = date.to_string(App_Config::DB_DATETIME_SERVER_FORMAT_2);
    save(dates);
}

} // namespace

Date_Time Get_KEL_Last_Sync() {
    return get(&Sync_Data::Last_Sync_KEL);
}

Date_Time Get_QOD_Last_Sync() {
    return get(&Sync_Data::Last_Sync_QOD);
}

Date_Time Get_User_Password_Last_Sync() {
    return get(&Sync_Data::Last_Sync_User_Password);
}

void Set_KEL_Last_Sync(Date_Time date) {
    set(&Sync_Data::Last_Sync_KEL, date);
}

void Set_QOD_Last_Sync(Date_Time date) {
    set(&Sync_Data::Last_Sync_QOD, date);
}

void Set_User_Password_Last_Sync(Date_Time date) {
    set(&Sync_Data::Last_Sync_User_Password, date);
}

void forget_downloads() {
    // Only the login date is carried over; the two left out become null strings, which `get` reads
    // as never.
    save({.Last_Sync_User_Password = load().Last_Sync_User_Password});
}

} // namespace Sync_Dates
