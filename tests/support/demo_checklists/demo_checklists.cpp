/*
 * Runs a checklist download to its end and reads stored headers and rows back by uid.
 */
#include "support/demo_checklists/demo_checklists.h"

#include "modules/checklists/download/data_sync_cld.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "support/device/event_loop.h"

#include <gtest/gtest.h>

void download_checklists() {
    Data_Sync_CLD::Instance().Sync_Data({}, false);
    // A failed assertion returns from this function only; the calling test goes on unless it
    // checks for the failure itself.
    ASSERT_TRUE(eventually([] { return !Data_Sync_CLD::Instance().Sync_Block_In_Progress(); }));
}

DO_CLD_Answer_Header stored_header(const Fleet_Checklist& checklist) {
    return DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(checklist.uid).value();
}

DO_CLD_Answer_Row stored_row(const QString& uid) {
    return DAO_CLD_Answer_Row::Select_Row_By_Uid(uid).value();
}
