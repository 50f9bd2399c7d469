#pragma once

#include "backend/state/store.h"

// A user has three names: the principal name of the launcher, the alias that uploads carry, and the
// id of a Maximo person. These refuse the request when nobody has the name.

/// The row of "users".
Row user_with_alias(Store& store, const QString& alias);
Row user_with_person_id(Store& store, const QString& personid);
