#pragma once

#include "backend/state/store.h"

// The technical-assistance requests. A request, its documents and their links are served to the user who raised it;
// a document and a link know that user in "_user_uid".

inline const QString sat_requests = "sat_requests";
inline const QString sat_documents = "sat_documents";
inline const QString sat_links = "sat_links";
inline const QString sat_types = "sat_types";
inline const QString sat_statuses = "sat_statuses";
inline const QString sat_recipients = "sat_recipients";

namespace Sat_Status {
inline const QString pending = "694B134A-71E5-E711-80CB-005056BE187A";
inline const QString assigned = "6A4B134A-71E5-E711-80CB-005056BE187A";
inline const QString in_progress = "6B4B134A-71E5-E711-80CB-005056BE187A";
inline const QString closed = "6C4B134A-71E5-E711-80CB-005056BE187A";
inline const QString deleted = "9C8B2D5E-F649-E811-80CC-005056BE187A";
inline const QString closure_requested = "BAB18757-B359-E811-80CC-005056BE187A";
inline const QString cancelled = "FEA7BE98-DA60-E911-80DC-005056BE6D92";
} // namespace Sat_Status

/// The key of a link, as the application makes it.
inline QString sat_link_uid(const QString& document_uid, const QString& report_uid) {
    return document_uid + "_" + report_uid;
}
