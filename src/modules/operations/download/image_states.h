#pragma once

// Whether the images that templates, reports and the catalogues name are on the device. The home screen and the
// download manager count what is not, and only a template whose illustrations are all there can be started.

class SQLiteConnection;

namespace Operation_Images {

/// Every state of the module's rows, in one transaction, reading no content. From any thread.
void Update_Instruction_Status();
/// The steps of the templates, and the second catalogue of protective equipment, whose pictures are stored.
void Update_Template_Rows();
void Update_Personal_Protective_Equipment();

} // namespace Operation_Images
