#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/technician.h"
#include "journeys/main_road/verdict.h"
#include "support/backend/test_backend.h"

/// Her work on its way when a pass may come. At the base, with a signal, her unsent work begins to go, and she hands
/// the device over without waiting for it: the server holds its answers to her sends until the change of user has made
/// its first pass, or has waited a while for them, and then lets them go.
namespace In_Flight {

/// On her way back without a signal, she purges the sample's tap of the oil sampling, the answer that is then on its
/// way when the change of user makes its first pass.
Safety_Round::Task task();

/// Paths of her work, the first send of each of which has its answer held once she is at the base.
extern const QStringList held_paths;

void prepare();
/// The nth send of that record at that path meets another fault, set over the holds each time that they are set or let
/// go, so that it is the one that the send meets: it is not held, and if it is the first of its path at the base, that
/// path holds nothing.
void spoil(const QString& path, const QString& record, int nth);
/// Her day at the base as it always goes, whatever process the application runs in: her sends held from the moment she
/// is there, the server taken to have her work once it holds one of them, a pass made while her answer is awaited, and
/// all let go after the first pass.
void hold_at_the_base(Technician& technician, Test_Backend& backend);
/// The paths of her sends whose answers were held, as far as this run of the test has seen.
QStringList held(Test_Backend& backend);
/// Whether a pass met her answer while the device awaited its single send.
bool passed_while_awaited();

/// A record that a held send carried, sent again while that send was on its way, is doubled; and so is one of its
/// answers sent again under another key, or a second answer to one question of her checklist under another key, which
/// the server keeps one of for each question. (Her report's steps, photos, job links and requests are counted by their
/// own judges, whatever their keys.)
Losses judge(Test_Backend& backend);

} // namespace In_Flight
