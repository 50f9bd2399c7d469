/*
 * Declares the descriptions of unsent support work, one per module.
 */
#pragma once

#include "net/unsent/unsent_work.h"

Unsent_Work unsent_request_work();
Unsent_Work unsent_incident_work();
