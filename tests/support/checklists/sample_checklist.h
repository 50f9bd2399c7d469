#pragma once

// Checklists made on the device, for tests that need no download.

#include "modules/checklists/rows/do_cld_answer_group.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"

class Modules;

namespace Sample {

/// The checklists, and the modules between them and the network.
void install(Modules& modules);

/// An open checklist on turbine 7, "NAV" / "ALV.07", under the work order "OT-" + uid.
DO_CLD_Answer_Header header(const QString& uid = "CL", const QString& user = "lucia");
DO_CLD_Answer_Group group(const QString& uid, const QString& parent_uid = "", const QString& header_uid = "CL");

/// An unanswered check question of the group "G", whose green value is "OK" and whose red one is "NO OK".
DO_CLD_Answer_Row question(const QString& uid, const QString& header_uid = "CL");
/// The same, answered in that colour.
DO_CLD_Answer_Row answered(const QString& uid, const QString& colour, const QString& header_uid = "CL");
/// A question that a red parent opens.
DO_CLD_Answer_Row dependant(const QString& uid, const QString& parent_uid, const QString& header_uid = "CL");

/// What a range column holds: `ranges({{"0", "10"}, {"15", "20"}})`.
QString ranges(const std::vector<QStringList>& list);
/// What a column of mandatory data holds to ask for its item in one colour.
QString mandatory_for(const QString& colour);

/// Stores a photo with a small content.
DO_CLD_Answer_Row_Photo store_photo(const QString& uid, const QString& row_uid, bool pending = true);
/// Stores a signature, "sign-" + header_uid, with its description and its picture, "picture-" + header_uid.
void store_signature(const QString& header_uid, bool pending = true);
void store_content(const QString& uid, bool pending);

/// Stores a checklist with a title for every fifty rows. Of each ten rows, five are answered and one is a dependant.
void store_long_checklist(const QString& header_uid, int rows);

/// Rewrites the table of answer rows as earlier versions had it; `Type_1` is "3" in every row.
void make_row_table_old();

} // namespace Sample
