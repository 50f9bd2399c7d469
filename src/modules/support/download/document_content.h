#pragma once

#include <QObject>
#include <QString>

#include <functional>

/// The content of a document that the desk attached, fetched when the technician opens it: directly, not through the
/// queue, since she is waiting for it.
namespace SAT_Document_Content {

/// Stores the content under the document, on a worker, then calls `done`. An answer without content is a failure:
/// `failed` gets the reason and nothing is stored, so that the document can be fetched again. Neither runs once
/// `owner` is gone.
void fetch(QObject* owner, const QString& document_uid, std::function<void()> done,
           std::function<void(const QString& reason)> failed);

} // namespace SAT_Document_Content
