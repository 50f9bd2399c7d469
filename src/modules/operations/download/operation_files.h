#pragma once

#include "sync/binaries/binary_source.h"

#include <vector>

/// The images that the user downloads on demand: one group for each template, one for the pictures of the lock-out
/// tools and the protective equipment, and one for each report.
std::vector<Binary_Source> operation_files();
