#pragma once

#include <QString>

namespace Shared {

/// The tag of a module: its log channel, and what a request's path says it belongs to.
enum class modules { CLD, SAT, NOT, OC, STR, REP, SPR, ALM, QOD, COM, OTHER, SINCR, PJ, ERROR, SN, EMAIL };

/// "CLD", "SINCR"...
QString to_string(modules module);

/// How the pending-job editor was opened.
enum class Current_Pending { NEW_MODULE, NEW_PJ_CLD, NORMAL, WRITE, PENDING_MASTER, CONFLICT, NEW_PJ_OC };
/// Where a pending job comes from: a critical operation, a checklist or its own module.
enum class PJ_Types { OC, CLD, QOD };
enum class Conflict_Page { Pending, Attach };
enum class Orgids { WIND, HID, PV, BIOM, TERM, BESS, MET, GD, OTROS };

enum class SAT_Type { open, close };

enum class OC_Tpye { Master, InProgress, Sent };
enum class Button_Type { MASTERS, INPROGRESS, SENT };
enum class OT_Validation_States { CORRECT, OFFLINE, INCORRECT, WAITING, FULL_SERVICE_ROL, ERROR_NO_CONTROLED };

enum class checklistColors { green, red, blue, yellow, white };
enum class Response_Color { green, yellow, blue, red, white };
enum class from_Where { answer, answer_list };
enum class list_Action { delete_, add };

} // namespace Shared
