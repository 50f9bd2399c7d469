#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// The communication that the company sends to every technician about the north access, which she reads and marks as
/// read once the lock-out is done, while she still has her signal.
namespace Notice_Task {

inline const QString notice = "El acceso norte";
/// Her tap that marks it read, whose moment its receipt of reading carries.
inline const QString marked_read = "mark the notice read";
/// The tap that reads her communication of that description: the safety alert is read as its PDF opens, the notice as
/// she marks it.
QString read_by(const QString& description);

Safety_Round::Task task();

/// For a new play of the road.
void prepare();

/// Whether a run of the application that was killed left a receipt unsent: it waits, as one that failed does.
inline bool receipt_left_unsent = false;

/// Whether the device holds her communication whose description begins so at that status or a later one.
bool has_come_to(const QString& beginning, int status);

/// Before she hands the device over: the communications that it has taken, each of which it owes a receipt.
void note_what_was_taken();

/// What the server lacks of her reading, as "notices": the communication read, and the safety alert's PDF opened if
/// this run opened it (their moments are compared whole; a receipt that failed, or that a killed run left unsent, waits
/// for the next change of a communication, which her day does not reach); the receipt of each
/// communication that her device took, which waits likewise; and a confirmation of each document of the repository that
/// she downloaded, naming it and her (one whose send failed waits for the resend loop, which the rest of her day may
/// not reach).
Losses judge(Test_Backend& backend);

} // namespace Notice_Task
