#pragma once

#include "core/app_config.h"
#include "db/db_access.h"

struct DO_Tables_Page;

/// The base of the data-access classes: what they all do to a table. `db` is a file's plain name. Table and column
/// names come from the code; values are bound. A failure throws SQLite_Error.
class DAO {
public:
    /// The change mark of a table that has never been downloaded.
    static constexpr char never_synchronised[] = "2017-01-01 00:00:00.000";

    template <class T>
    static void Create_Table_If_Not_Exists(const QString& db) {
        database(db).CreateTable<T>();
    }

    /// In the table's own order.
    template <class T>
    static std::vector<T> Get_All(const QString& db) {
        return database(db).Table<T>().ToList();
    }

    template <class T>
    static std::vector<T> Select_Pending_By_Table(const QString& db, bool pending) {
        return database(db).Table<T>().Where("pending = ?", pending).ToList();
    }

    static void Insert_Or_Replace(Row_View row, const QString& db);
    static void Insert_Or_Replace_All(const Rows_View& rows, const QString& db);

    /// Rebuilds the table with the current columns and the same rows, in one transaction.
    template <class T>
    static void Update_Table_Structure(const QString& db) {
        database(db).RunInTransaction([&] {
            Create_Table_If_Not_Exists<T>(db);
            DB_Access::Override_Table(Get_All<T>(db), db);
        });
    }

    /// Sets `field` on the rows whose `where_field` is `uid`, or one of `uids`.
    static void Update_Field_By_Uid(const QString& db, const QString& table, const QString& where_field,
                                    const QString& field, const Sql_Value& value, const QString& uid);
    static void Update_Field_By_Uids(const QString& db, const QString& table, const QString& where_field,
                                     const QString& field, const Sql_Value& value, const QStringList& uids);

    /// Deletes the rows that the server has disabled, however many. `where_field` may be written "Table.column".
    /// Does not throw: a failure is logged, and gives false.
    [[nodiscard]] static bool Remove_Enabled_Elements(const Row_Description& type, const QString& where_field,
                                                      const QStringList& uids, const QString& db);

    /// The mark from which the table's next download goes on.
    static QString Get_Changed_At_By_Table_Name(const QString& table);
    static void Set_Changed_At_By_Table_Name(const QString& table, const QString& mark);

    /// The page size for an endpoint's path, given without the server's address.
    static std::optional<DO_Tables_Page> Get_Table_Page_By_Path(const QString& path);

    /// "(1,2,3)", or an empty text for an empty list.
    static QString Id_List_To_String(const std::vector<int>& ids);
};
