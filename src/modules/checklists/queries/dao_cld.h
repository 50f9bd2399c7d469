#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/reference_files.h"

#include <QStringList>

/// What spans several tables of a checklist.
namespace DAO_CLD {

/// How much of a checklist is still to be uploaded, apart from its header: answers, photos and their contents, links
/// and their removals, the three parts of its signature, and the jobs of its rows that wait for Maximo without a
/// conflict. It may be closed or suspended on the server only at 0.
int Get_Pending_Elements_From_CLD(const QString& answer_header_uid);
/// Whether any of that is an answer, a photo or the removal of a link.
bool has_unsent_answers(const QString& answer_header_uid);

/// Whether the contents of its reference images, and of the photos that are not removed, are all on the device.
bool has_all_pictures(const QString& answer_header_uid);

/// The machine code, "site.location", of every checklist's turbine.
QStringList Get_MachineCodeForCLDS();

/// The reference images, photos and signature of a checklist, each with the state of its content.
DO_KEL_Checklist_Group_Repository files_of(const DO_CLD_Answer_Header& header);
/// Sets the state of a content on every record that uses it.
void Set_Checklist_Downloaded(DO_repository::Repository_Status status, const QString& binary_uid,
                              DO_repository::Type type);

} // namespace DAO_CLD
