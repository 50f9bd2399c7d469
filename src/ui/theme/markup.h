#pragma once

#include "core/text.h"

#include <QStringList>

namespace Markup {

/// What the markup reads, without its tags.
QString to_plain(const QString& markup);

/// The markup as Qt's styled text, whole or one line at a time.
QString to_styled(const QString& markup);
QStringList to_styled_lines(const QString& markup);

} // namespace Markup
