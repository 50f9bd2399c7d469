#pragma once

// The dialect of JSON in which the download requests and the stored material lines are written:
//
//     { "item": "A", "page": "1", "lines" : [  { "n": "1"  }, { "n": "2"  } ]  }
//
// Every value is quoted, an absent one is left out, a double quote becomes an apostrophe and a line break a blank.
// The back end receives exactly this text and the write-back queue stores it, so even its blanks are fixed.

#include "core/rows/description.h"

namespace Extension_Tools {

/// The form for callers that know the type only at run time.
QByteArray quoted_json(const Value_Type& type, const void* value);
QByteArray quoted_json_list(const Value_Type& type, const void* list, bool named, std::string_view name);

/// A record, or a list of them, which is wrapped as the member "items".
template <class T>
QByteArray ToModifyJson(const T& value) {
    return quoted_json(value_type_of<T>, &value);
}

template <class List>
QByteArray ToModifyJsonList(const List& list, bool named, std::string_view name = {}) {
    return quoted_json_list(value_type_of<List>, &list, named, name);
}

} // namespace Extension_Tools
