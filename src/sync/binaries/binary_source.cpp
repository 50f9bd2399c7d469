/*
 * Finds the registry entry whose module field equals the one asked for.
 */
#include "sync/binaries/binary_source.h"

#include "core/modules.h"

const Binary_Source* Binary_Source::of(DO_repository::Module module) {
    return Modules::find(&Binary_Source::module, module);
}
