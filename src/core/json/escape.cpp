#include "core/json/escape.h"

#include <algorithm>

namespace {

bool needs_escape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

QByteArray escaped(char c) {
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return "\\u00" + QByteArray(1, c).toHex();
    }
}

} // namespace

void Json::append_escaped(QByteArray& out, QByteArrayView text) {
    for (auto rest = text.begin(); rest != text.end();) {
        const auto special = std::find_if(rest, text.end(), needs_escape);
        out.append(rest, special - rest);
        if (special == text.end())
            return;
        out += escaped(*special);
        rest = special + 1;
    }
}
