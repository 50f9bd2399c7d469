#include "core/rows/listable.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

QString type_key(const std::type_info& row_class) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(row_class.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name ? name.get() : row_class.name());
}
