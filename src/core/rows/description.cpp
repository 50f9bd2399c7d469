#include "core/rows/description.h"

#include <algorithm>

const Row_Field* Row_Description::find(std::string_view field_name) const {
    const auto found = std::ranges::find(fields, field_name, &Row_Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Row_Field* Row_Description::key() const {
    const auto found = std::ranges::find(fields, true, &Row_Field::key);
    return found == fields.end() ? nullptr : &*found;
}

namespace row_detail {

Builder::Builder(const char* class_name, const void* sample)
    : description_{class_name, {}}, sample_(static_cast<const char*>(sample)) {}

void Builder::add(const char* name, const Value_Type& type, const void* place, const Field_Options& options,
                  Row_Field::Compute compute) {
    if (description_.find(name))
        return; // a base's member that the class has declared again
    const std::ptrdiff_t offset = static_cast<const char*>(place) - sample_;
    description_.fields.push_back({options, name, options.json ? options.json : name, &type, offset, compute});
}

Row_Description Builder::finish() {
    return std::move(description_);
}

} // namespace row_detail
