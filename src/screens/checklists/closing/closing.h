#pragma once

class QString;

// The ways out of the answer scene.

/// Leaves an unfinished checklist open, and offers to close a finished one. Both lead back to the menu.
void CLD_Closing_Function();

/// Back to the menu without a question. Its filters, folds and scroll position are forgotten.
void leave_checklist();

/// Visits another scene. The checklist stays open, and comes back with its filters and where it was scrolled to.
void jump_from_checklist(const QString& scene);
