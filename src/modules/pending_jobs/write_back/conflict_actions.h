#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What the user does with a write that Maximo refused: send it again as corrected, or give it up. A write that is no
/// longer stored, because Maximo or another screen has dealt with it since, is left alone: each returns false then.
/// What is done is told by `Job_Events::write_changed` as settled, for every screen that shows the write.
namespace Conflict_Actions {

/// Gives up a job's write with its queued attachments. A checklist row that it leaves without a job has its answer
/// cleared, and that is uploaded.
bool discard_job(const QString& PK);
bool discard_attachment(const QString& PK);

/// The attachment's name as it is to be sent: what was typed, with the extension of `stored` when it has none, cut to
/// Maximo's 20 characters with its extension kept whole. None when nothing was typed.
std::optional<QString> attachment_name(const QString& typed, const QString& stored);

/// Sends the refused attachment write again, renamed and with `content` when it was given another file. It keeps what
/// Maximo knows it by, such as the link that a delete removes, and goes under the request of the refusal, which it
/// replaces in one write.
bool resend_attachment(const QString& PK, const QString& name, const std::optional<QByteArray>& content = {});

} // namespace Conflict_Actions
