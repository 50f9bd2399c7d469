#pragma once

#include "modules/documents/rows/do_kel_repository.h"

namespace DAO_KEL_repository {

/// The one way in which a screen opens a document: it ends in the PDF viewer, or in a dialog that says why not.
void Open_Repository(const std::optional<DO_KEL_repository>& document);

} // namespace DAO_KEL_repository
