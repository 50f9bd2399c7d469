#pragma once

#include "modules/support/rows/do_sat.h"

#include <QHash>

#include <optional>

/// The e-mail that tells the desk of a new request. It is in Spanish, whatever the user's language.
namespace SAT_Email {

/// "BAJA", "MEDIA" or "ALTA" for "1", "2" or "3"; nothing for any other.
QString Get_Priority_String(const QString& priority);

/// "NO" for "0", and "SI" for anything else, blank included.
QString yes_unless_zero(const QString& flag);

/// "Solicitud Abierta -ABC-SAT-ID1234".
QString subject(const QString& type_acronym, const QString& report_id);

/// Replaces each {{name}} of the template by its value, HTML-escaped, in one pass: a value that holds a placeholder
/// stays as it is. A name without a value is left as it stands.
QString fill(const QString& html, const QHash<QString, QString>& values);

/// The body for a request as the server accepted it. None when its date is not "yyyy-MM-dd HH:mm:ss.fff".
std::optional<QString> body(const QString& html, const DO_SAT& request, const QString& type_name,
                            const QString& web_url);

} // namespace SAT_Email
