#pragma once

/// Probes for columns that a file written by an older version lacks. The table of a module that is not installed has
/// nothing to lack.
namespace Changed_at {

/// False calls for the migration of the checklists' answer rows.
bool Check_Serial_Number_New_at_Field();
/// False means that the unsent work cannot be read yet.
bool Check_Changed_By_New_at_Field();

} // namespace Changed_at
