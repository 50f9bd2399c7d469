#include "db/dao.h"

#include "db/mapping/table_mapping.h"
#include "db/system/system_rows.h"

#include <QDebug>

void DAO::Insert_Or_Replace(Row_View row, const QString& db) {
    database(db).InsertOrReplace(row);
}

void DAO::Insert_Or_Replace_All(const Rows_View& rows, const QString& db) {
    database(db).InsertOrReplaceAll(rows);
}

void DAO::Update_Field_By_Uid(const QString& db, const QString& table, const QString& where_field, const QString& field,
                              const Sql_Value& value, const QString& uid) {
    Update_Field_By_Uids(db, table, where_field, field, value, {uid});
}

void DAO::Update_Field_By_Uids(const QString& db, const QString& table, const QString& where_field,
                               const QString& field, const Sql_Value& value, const QStringList& uids) {
    const QString sql = "UPDATE %1 SET %2 = ? WHERE %3 IN (?)";
    database(db).Execute(sql.arg(quoted_name(table), quoted_name(field), quoted_name(where_field)), value, uids);
}

bool DAO::Remove_Enabled_Elements(const Row_Description& type, const QString& where_field, const QStringList& uids,
                                  const QString& db) try {
    const QString sql = "DELETE FROM %1 WHERE %2 IN (?)";
    database(db).Execute(sql.arg(quoted_name(table_name(type)), quoted_name(where_field)), uids);
    return true;
} catch (const SQLite_Error& error) {
    qInfo().noquote() << "ERROR REMOVE ENABLED ELEMENTS" << error.Message();
    return false;
}

QString DAO::Get_Changed_At_By_Table_Name(const QString& table) {
    const auto marks = database(App_Config::DB_KEL).Table<DO_KEL_Last_Sync_Dates>();
    const auto mark = marks.Where("Table_Name = ?", table).FirstOrDefault();
    return mark ? mark->Table_Date : never_synchronised;
}

void DAO::Set_Changed_At_By_Table_Name(const QString& table, const QString& mark) {
    SQLiteConnection& marks = database(App_Config::DB_KEL);
    marks.RunInTransaction([&] {
        if (marks.Execute("UPDATE DO_KEL_Last_Sync_Dates SET Table_Date = ? WHERE Table_Name = ?", mark, table) == 0)
            marks.Execute("INSERT INTO DO_KEL_Last_Sync_Dates (Table_Name, Table_Date) VALUES (?, ?)", table, mark);
    });
}

std::optional<DO_Tables_Page> DAO::Get_Table_Page_By_Path(const QString& path) {
    return database(App_Config::DB_KEL).Table<DO_Tables_Page>().Where("ws = ?", path).FirstOrDefault();
}

QString DAO::Id_List_To_String(const std::vector<int>& ids) {
    QStringList numbers;
    for (const int id : ids)
        numbers << QString::number(id);
    return numbers.isEmpty() ? "" : '(' + numbers.join(',') + ')';
}
