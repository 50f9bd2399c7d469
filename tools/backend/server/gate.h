#pragma once

#include "backend/server/exchange.h"

class Store;

/// Refuses a request that lacks an application header or names the wrong API version.
void check_headers(const Request& request);

/// Refuses a request whose token is unknown (483) or belongs to a disabled device (493).
void check_device(const Request& request, Store& store);
