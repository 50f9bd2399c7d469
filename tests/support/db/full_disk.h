#pragma once

#include <QtGlobal>

/// While it lives, SQLite finds no room on the disk, in files already open too. One at a time.
class Full_Disk {
public:
    /// What it lets through before the disk is full.
    enum class Unit {
        /// A write to a database's log of changes, such as one page of a transaction.
        page,
        /// A whole transaction: its pages go to the log, the last of them with its commit. How many pages a transaction
        /// takes can vary from run to run, with where a new key falls in its table's tree, while what it stores does
        /// not.
        transaction,
    };

    /// Lets that many writes through first. A write is counted when it goes to a database's log of changes; the copies
    /// of a log into its database, which happen whenever no reader holds them back, pass while there is room.
    explicit Full_Disk(int writes_with_room = 0, Unit unit = Unit::page);
    ~Full_Disk();

    /// How many counted writes it has let through so far.
    int writes_made() const;
    /// How many writes the last one made has refused, while it lived and since.
    static int writes_refused();
    Q_DISABLE_COPY_MOVE(Full_Disk)

private:
    int room_;
};
