#pragma once

#include "modules/assets/download/data_sync_kel.h"

/// How the links between jobs and rows are downloaded, along with the asset structure.
Link_Downloads link_downloads();
