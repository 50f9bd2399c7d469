#pragma once

#include <memory>

class GH_Checklist_Menu;
struct DO_CLD_Answer_Header;

/// What can be done to a checklist from the menu, with the questions and refusals on the way. They are not the cell's,
/// since a dialog outlives the cell that opened it.
namespace Menu_Actions {

using Header = std::shared_ptr<DO_CLD_Answer_Header>;

/// Only with all its pictures on the device, as it will be answered out of reach of a signal.
void open(GH_Checklist_Menu& menu, const Header& header);
/// Offers to download its questions.
void CLD_Elements_Synchronization(GH_Checklist_Menu& menu, const Header& header);
/// Only when it is complete, signed if need be, and uploaded.
void close(GH_Checklist_Menu& menu, const Header& header);
void suspend(GH_Checklist_Menu& menu, const Header& header);

} // namespace Menu_Actions
