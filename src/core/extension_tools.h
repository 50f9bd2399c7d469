#pragma once

#include "core/date_time.h"
#include "core/shared_enums.h"

#include <QString>

#include <vector>

/// Small text tools. The request-body writer of this namespace is in json/quoted_writer.h.
namespace Extension_Tools {

/// Without accents, for searches and file names.
QString RemoveDiacritics(const QString& text);

/// A Maximo work-order number as it is shown: without the zeros in front. An absent one gives "".
QString RemoveTrailingZeros(const QString& workorder);

/// A Maximo work-order number as it is stored: ten characters, with zeros in front. A blank one stays as it is.
QString AddTrailingZeros(const QString& workorder);

/// The key of the word that names an organisation.
QString GetEnumDescription(Shared::Orgids organisation);

/// One moment a day, from `first` for as long as `last` is not passed.
std::vector<Date_Time> DateRange(Date_Time first, Date_Time last);

} // namespace Extension_Tools
