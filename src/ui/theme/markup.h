#pragma once

#include <QStringList>

/// Texts in which the application has written `<b>` and `<color=red>` or `<color=#FF0000>` tags.
/// Whatever else looks like a tag is shown as it stands.
namespace Markup {

/// Text from a server, a user or a log, made safe to be a piece of markup. Its length is kept.
QString literal(QString text);

/// What the markup reads, without its tags.
QString to_plain(const QString& markup);

/// The markup as Qt's styled text, whole or one line at a time.
QString to_styled(const QString& markup);
QStringList to_styled_lines(const QString& markup);

} // namespace Markup
