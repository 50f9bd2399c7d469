#pragma once

#include "modules/documents/rows/do_kel_repository.h"

namespace DAO_KEL_repository {

/// Shows the document in the PDF viewer, or says why it cannot be shown.
void Open_Repository(const std::optional<DO_KEL_repository>& document);

} // namespace DAO_KEL_repository
