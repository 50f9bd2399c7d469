/*
 * Turns rows of the main database into DO_Listable pairs of Id and Text for option lists. The
 * select_choices overloads build the SELECT, either from a structure level or from given names,
 * and the public functions add a WHERE where they need one. Names become part of the SQL text,
 * while ids and uids are bound as arguments.
 */
#include "modules/assets/queries/dao_listable.h"

#include "core/app_config.h"
#include "db/db_access.h"

#include <QCollator>

namespace DAO_Listable {
namespace {

SQLiteConnection& db() {
    return database(App_Config::DB_KEL);
}

// SQL cannot bind table or column names, so they are inserted as text and must not come from user
// input. The aliases give every table the same two result columns.
QString select_choices(const QString& id_column, const QString& text_column, const QString& table) {
    return QString("SELECT %1 AS Id, %2 AS Text FROM %3").arg(id_column, text_column, table);
}

// For a level named machine this selects machine_id and machine_txt from DO_KEL_machine, so a new
// level has to follow the same naming.
QString select_choices(Structure_Level level) {
    const QString name = level_name(level);
    return select_choices(name + "_id", name + "_txt", "DO_KEL_" + name);
}

QString first_text(const Choices& choices) {
    return choices.empty() ? "" : choices.front().Text;
}

} // namespace

Choices Get_Listable_Data_By_Filter(Structure_Level level) {
    return db().Query<DO_Listable>(select_choices(level));
}

Choices Get_Listable_Data_By_Filter_And_Id(Structure_Level level, int id) {
    return db().Query<DO_Listable>(select_choices(level) + " WHERE " + level_name(level) + "_id = ?", id);
}

// Only the filter uses the uid; the Id of the choice is still the numeric one.
Choices Get_Listable_Data_By_Filter_And_Uid(Structure_Level level, const QString& uid) {
    return db().Query<DO_Listable>(select_choices(level) + " WHERE " + level_name(level) + "_uid = ?", uid);
}

QString name_of(Structure_Level level, int id) {
    return first_text(Get_Listable_Data_By_Filter_And_Id(level, id));
}

QString name_of(Structure_Level level, const QString& uid) {
    return first_text(Get_Listable_Data_By_Filter_And_Uid(level, uid));
}

Choices Get_Listable_Data_By_Colums_Name(const QString& id_column, const QString& text_column, const QString& table) {
    return db().Query<DO_Listable>(select_choices(id_column, text_column, table));
}

Choices Get_Listable_Data_By_Filter_By_Id(const QString& id_column, const QString& text_column, const QString& table,
                                          int id) {
    return db().Query<DO_Listable>(select_choices(id_column, text_column, table) + " WHERE " + id_column + " = ?", id);
}

// The condition drops NULL as well as the empty text, since a comparison with NULL is not true.
// Ids are given in reading order, before the sort: the values b, a become 0 and 1, and the list
// then reads a with 1, b with 0. An id is therefore no position in the list.
Choices Get_Distinc_String_Column(const QString& column, const QString& table) {
    Choices choices;
    for (const QString& text :
         db().Query<QString>(QString("SELECT DISTINCT %1 FROM %2 WHERE %1 <> ''").arg(column, table)))
        choices.emplace_back(static_cast<int>(choices.size()), text);
    // QCollator compares by the rules of the locale, not by character codes.
    std::ranges::sort(choices, QCollator(), &DO_Listable::Text);
    return choices;
}

} // namespace DAO_Listable
