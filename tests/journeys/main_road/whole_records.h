#pragma once

#include "journeys/main_road/verdict.h"

/// Each record that reached the server for her, compared whole (`Record_Check`) with the one expected from what she
/// did: her answers, the close, the counters of the checklists and of their titles, the signature with its file and
/// description; the lock-out report's header, its steps, the check of her equipment, the detector's result for each
/// item and both mails; her support request with its mail, her incident and her new phone; both jobs that she raised,
/// their links, and the conflict's renamed photo; the receipts of her notices and the confirmations of her documents;
/// the device, the choice of turbines, the offline sign-in and a notice of a change of user. Of a row that the server
/// kept before she wrote to it, the fields that her sends carried. Each wrong field is lost, under the kind of the
/// thing that carries it.
namespace Whole_Records {

Losses judge(Test_Backend& backend);

} // namespace Whole_Records
