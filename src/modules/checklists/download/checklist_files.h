#pragma once

#include "sync/binaries/binary_source.h"

/// The reference images, photos and signatures, in one group for each checklist.
Binary_Source checklist_files();
