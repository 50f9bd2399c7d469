#include "core/modules.h"

const void* Modules::registry(std::type_index kind) {
    const Modules* modules = existing();
    if (!modules)
        return nullptr;
    const auto found = modules->registries_.find(kind);
    return found == modules->registries_.end() ? nullptr : found->second.get();
}
