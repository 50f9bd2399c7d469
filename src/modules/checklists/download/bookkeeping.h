#pragma once

#include <QString>

/// The marks that the device keeps on downloaded records, and that a page from the server comes without. All of these
/// may run on any thread.
namespace Checklist_Bookkeeping {

// Each marks as downloaded the records whose content is on the device.
void Update_Checklist_Image_Downloaded();
void Update_Checklist_Photo_Downloaded();
void Update_Checklist_Signature_Downloaded();

/// Marks the rows that others depend on.
void Update_Has_Dependencies();
/// Marks the checklists whose signature is on the device.
void Update_Checklist_Header_Signature_Realized();

/// Says of every checklist whether all its reference images and photos are on the device.
void Update_Checklist_Status();
void Set_Checklist_Downloaded(const QString& checklist_uid);

} // namespace Checklist_Bookkeeping
