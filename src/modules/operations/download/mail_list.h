#pragma once

/// The addresses to which the protective-equipment checks of each Maximo location are sent. They change seldom, so
/// they are asked for at most once a week, outside the count of the module's download.
namespace Operation_Mail_List {

/// Asks for them when the last list is seven whole days old, or its date cannot be read.
void request_if_due();
/// Whether they would be asked for now.
bool is_due();

} // namespace Operation_Mail_List
