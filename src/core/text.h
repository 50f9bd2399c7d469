#pragma once

#include <QString>

/// Small operations on texts and file contents.
namespace Data_Tools {

/// The text that UTF-8 holds, all of it: QString::fromUtf8 takes a leading U+FEFF for a byte order mark and drops it.
QString From_Utf8(QByteArrayView utf8);

/// Without accents: "Señal eléctrica" gives "Senal electrica".
QString RemoveTildes(const QString& text);

/// The longest beginning of the text that has at most `length` UTF-16 units and ends between two characters, so that
/// neither an emoji nor a letter with its accents is split.
QString left_whole(const QString& text, qsizetype length);

/// The text without its last character, all the units of it.
QString without_last_character(const QString& text);

/// A text longer than `number` is cut to one character fewer than that.
QString Substring_text(const QString& text, int number);

/// A description as a list cell shows it, in markup: cut to `maxLength`, or to 20 characters when it has more than
/// three lines, and then marked with a red ellipsis. The description itself is literal in it.
QString CheckTextLength(const QString& description, int maxLength);

/// A work-order number, with zeros in front up to ten characters.
QString Get_Complete_Wororder_Format_Date(const QString& workorder);

/// The media type of an extension given with or without its dot, in any case.
QString GetMimeType(const QString& extension);

/// The MD5 digest in lower-case hexadecimal; a text is digested as UTF-8.
QString GetMd5Hash(QByteArrayView input);
QString GetMd5Hash(QStringView input);
bool VerifyMd5Hash(const QString& input, const QString& hash);

} // namespace Data_Tools

/// Texts put into the HTML of a mail.
namespace Html {

/// The text as it reads, whatever it holds: "&", "<", ">", and both quotes, so that it may stand in an attribute.
QString escaped(QStringView text);

} // namespace Html

/// Texts in which the application has written `<b>` and `<color=red>` or `<color=#FF0000>` tags (drawn by `Label` and
/// `Button`). Whatever else looks like a tag is shown as it stands.
namespace Markup {

/// Stands for a "<" that opens no tag. Unicode sets it aside for such private use.
inline constexpr QChar literal_bracket{u'\uFDD0'};

/// Text from a server, a user or a log, made safe to be a piece of markup. Its length is kept.
QString literal(QString text);

} // namespace Markup
