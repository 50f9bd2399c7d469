#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"

// The server's list decides which checklists are on the device: one that leaves it goes with its unsent work.

/// Whether it lacks a stored checklist that has something to upload.
bool leaves_out_unsent_work(const Answer_Headers& listed);

/// Makes the stored list that one, which must be whole. A close or a suspension that is still to be sent survives.
void reconcile_checklists(Answer_Headers listed);

/// Takes off the device the checklists of everyone but the signed-in user.
void Remove_Checklist_Other_Users();
