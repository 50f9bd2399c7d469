#pragma once

#include "platform/pickers.h"

// Both open the system's picker or, where it has none, our own `File_Browser`. The answer may come after the screen
// that asked is gone: wrap it in `owned`.

void pick_picture(Pickers::Answer answer);

namespace Android_Native_FileBrowser {

/// Asks for a document to attach.
void Search_File(Pickers::Answer answer);

} // namespace Android_Native_FileBrowser
