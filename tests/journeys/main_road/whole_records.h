#pragma once

#include "journeys/main_road/verdict.h"

/// Each record that reached the server for her, compared whole (`Record_Check`) with the one expected from what she
/// did: her answers, the close and the signature; the lock-out report's header, its steps and the check of her
/// equipment; her support request and her incident; both jobs that she raised and their links; the receipts of her
/// notices and the confirmations of her documents. Of a row that the server kept before she wrote to it, the fields
/// that her sends carried. Each wrong field is lost, under the kind of the thing that carries it.
namespace Whole_Records {

Losses judge(Test_Backend& backend);

} // namespace Whole_Records
