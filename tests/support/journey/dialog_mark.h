#pragma once

#include <QString>

/// The mark beside the title of the topmost dialog, which says what it is: "help" for a question, "error_outline"
/// for a failure, "warning" for a refusal, "info" for news. Empty when no dialog of the common kinds is open.
QString top_dialog_mark();
