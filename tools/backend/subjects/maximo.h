#pragma once

#include "backend/api/api.h"

// Maximo's reference data is asked for by row stamp and as a single page, so it is answered whole:
// {"items": the rows whose "rowstamp" is above the body's "date"}. The table has the name that ends the path.

void serve_master(Api& api, const QString& domain, const QString& key);
void serve_person_data(Api& api, const QString& name, const QString& key);
