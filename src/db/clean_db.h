#pragma once

/// The resets, which drop the registered tables (db/table_entry.h) and create them again, empty.
///
/// A reset runs to its end on the caller's thread, in one transaction for each file. A failure throws SQLite_Error and
/// leaves that file and the later ones as they were. With `reset_binary`, the contents of documents, operations,
/// checklists and assistance requests go too.
struct Clean_DB {
    static void clean_All_DBS(bool reset_binary);
    static void clean_All_DBS_Except_Pendings(bool reset_binary);
    /// The full reset that always leaves those contents.
    static void clean_All_DBS_Not_Async() { clean_All_DBS(false); }
    /// What the modules captured on the device for the previous user (db/table_entry.h), before a change of user
    /// resets the tables that name it.
    static void remove_captured_content();
    /// Empties the log of changes of every database, which would otherwise still hold the pages as they were before
    /// the deletions, until the next user's writes took their place.
    static void empty_logs();
};

/// The resets for callers that cannot take an exception: a failure is logged, and gives false.
struct Remove_DB {
    [[nodiscard]] static bool Clean_All_DBS();
    [[nodiscard]] static bool Clean_All_DBS_Except_Pendings();
};
