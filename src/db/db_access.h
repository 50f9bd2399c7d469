#pragma once

#include "db/sq_sqliteconnection.h"

/// The registry of connections, one for each database file, and operations on whole tables. `db` is a file's plain
/// name, such as App_Config::DB_KEL.
class DB_Access {
public:
    /// Opens the file on first use; it then stays open for the run. From any thread.
    static DB_Access& Instance(const QString& db);

    /// In the first removable-storage folder that exists, which is made private, or else in the data folder.
    static QString Get_DB_Path(const QString& db);

    SQ_SQLiteConnection connection;

    template <class T>
    static QString Get_Table_Name() {
        return table_name(description_of<T>());
    }

    template <class T>
    static void Create_Table_If_Not_Exists(const QString& db) {
        Instance(db).connection.CreateTable<T>();
    }

    /// In the order of the primary key, which T must have; so too for the next two.
    template <class T>
    static std::vector<T> Select_All(const QString& db) {
        return Instance(db).connection.Table<T>().OrderBy(key_column(description_of<T>())).ToList();
    }

    template <class T>
    static void Select_All_Segmented(SQ_SQLiteConnection::more_data<T> callback, const QString& db, int request,
                                     int segment_length) {
        const QString key = key_column(description_of<T>());
        Create_Table_If_Not_Exists<T>(db);
        Instance(db).connection.Segmented_Query<T>("SELECT * FROM " + Get_Table_Name<T>(), key, std::move(callback),
                                                   segment_length, request);
    }

    template <class T>
    static void Remove_All(const QString& db) {
        key_column(description_of<T>());
        Instance(db).connection.DeleteAll<T>();
    }

    /// Drops the table, creates it with the current columns and fills it; after a failure it is as it was.
    template <class T>
    static void Override_Table(const std::vector<T>& new_Content, const QString& db) {
        Override_Table(description_of<T>(), new_Content, db);
    }
    template <class T>
    static void Override_Table(const std::vector<std::shared_ptr<T>>& new_Content, const QString& db) {
        Override_Table(description_of<T>(), new_Content, db);
    }
    static void Override_Table(const Row_Description& row, const Rows_View& new_Content, const QString& db);

    /// Inserts or replaces, creating the table first when it is missing.
    static void Update_Local_Data(Row_View row, const QString& db);
    static void Update_Local_Data(const Rows_View& rows, const QString& db);

    static void Insert_Or_Replace(Row_View row, const QString& db);
    static void Insert_Or_ReplaceAll(const Rows_View& rows, const QString& db);

private:
    DB_Access(const QString& path, SQLiteConnection::Deleted_Content deleted) : connection(path, deleted) {}

    static QString key_column(const Row_Description& row);
};

/// The connection to a database file.
inline SQ_SQLiteConnection& database(const QString& db) {
    return DB_Access::Instance(db).connection;
}
