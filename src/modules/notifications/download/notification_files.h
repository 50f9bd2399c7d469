#pragma once

#include "sync/binaries/binary_source.h"

/// The PDFs of the communications.
Binary_Source notification_files();
