#pragma once

#include "journeys/main_road/verdict.h"
#include "support/backend/test_backend.h"

/// What reaches the server only after something went wrong, so that every point of the sweeps reaches it too, and
/// what goes singly once, so that the body of each single send is judged as well: the first send of her answers
/// fails, and its batch resend carries them; her first photo of the checklist goes singly, its file fails twice, and
/// the batch resend carries both files with her second photo; the answer to the single send of each origin's job link
/// is lost, so that its batch resend carries the link again; the answers to the first creation of a job and of an
/// attachment in Maximo are lost, and the look-ups that follow find them made.
namespace Resends {

/// The paths whose first request fails, and those whose first answer is lost.
inline const QStringList failed_first{"kel/checklist/answer/row/update/single"};
/// As the device comes back, her first photo of the checklist goes singly, and its file after it; her second photo
/// waits for that file. The file fails, and again when it is sent once more at once: her second photo then goes with
/// the batch resend, and both files with it, so that each file of a batch is judged by its own photo.
inline const QString photo_files = "kel/checklist/answer/row/photo/binary/create";
inline const QStringList answer_lost_first{"kel/common/maximo/pending_jobs/create/", "kel/common/maximo/doc/create/",
                                           "kel/checklist/answer/row/pending_jobs/create/single",
                                           "kel/instruction/report/row/pending_jobs/create/single"};

void prepare(Test_Backend& backend);

/// The single and the batch paths of her answers, photos and job links that no applied request took something that she
/// made by (a removal alone does not count): each is taken at least once on her day, so that the body of each is
/// judged.
QStringList never_applied(const std::vector<Received_Request>& journal);

/// As "answers", "photos" and "jobs": each record that a failed first send carried is on the server with every member
/// that it was sent with, once the day is over, unless a later send of her own changed it; and each link of a job to a
/// row or a step is there once. A record that `found` names lost already is not named again.
Losses judge(Test_Backend& backend, const Losses& found);

} // namespace Resends
