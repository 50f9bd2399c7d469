#pragma once

#include <QString>

/// The "answer_header_status_uid" of a checklist that is neither closed nor suspended.
inline const QString open_status = "B069D4BF-DFBB-E811-80D5-005056BE6D92";
