#pragma once

#include "sync/binaries/binary_source.h"

/// The contents of the documents: the only files that the user can remove, and whose download is confirmed.
Binary_Source document_files();
