#pragma once

#include "screens/shell/shell_entries.h"

#include <QColor>

/// What the modules have waiting for the user, gathered from their registry entries.
namespace Waiting_Work {

int badge_count(Menu_Entry entry);
/// The documents, images and photos that are not on the device yet.
int Check_Pending_Downloads();
/// The items of her work that wait to be sent, as the outbox counts them.
int count_unsent_work();
bool Is_Pending_Anything();
bool Exist_Pendings_Elements();
bool has_operation_in_progress();

bool can_open_transfers();
void open_transfers();

/// Red where something waits, grey elsewhere.
QColor colour(bool waiting);

} // namespace Waiting_Work
