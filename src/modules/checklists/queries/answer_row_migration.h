#pragma once

/// Earlier versions kept an answer's number format as a code, and had no serial numbers.
namespace Answer_Row_Migration {

/// Whether the table of answer rows is there, and in that layout.
bool needed();
/// Rebuilds it with all its rows, if needed. A failure throws SQLite_Error and leaves the old table as it was.
void run();

} // namespace Answer_Row_Migration
