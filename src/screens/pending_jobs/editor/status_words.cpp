/*
 * Looks the code up in the status master, where an empty name counts as missing.
 */
#include "screens/pending_jobs/editor/status_words.h"

#include "modules/assets/queries/dao_master.h"
#include "modules/assets/rows/master_domains.h"

QString status_text(const QString& code) {
    const QString text = DAO_Master::FindValue<DO_SRStatus>(code);
    return text.isEmpty() ? code : text;
}
