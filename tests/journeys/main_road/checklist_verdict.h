#pragma once

#include "journeys/main_road/verdict.h"

#include <QImage>

/// What the checklist sent, looked at inside: both readings of the coolant with their colours, every counter of the
/// checklist and of its titles against her answers, the signature against the one she drew, and each answer sent no
/// more often than she changed it (one more send for each whose answer was lost). As "answers" and "signatures".
Losses judge_checklist_contents(Test_Backend& backend);

/// For each row, the sends that killed runs may have left unheard though the server had answered them: the application
/// sends such an answer again, as it must.
inline int answers_unheard_per_row = 0;

/// Her stroke, and nothing else, is on the picture: most of its points have ink near them, and most ink lies near it.
bool is_her_stroke(const QImage& picture);
