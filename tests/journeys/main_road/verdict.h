#pragma once

#include "support/backend/test_backend.h"

#include <map>

/// What the server lacks of her work, and what it holds more than once of what she did once, by kind: "answers" (with
/// the emptying of the earlier visit's answer and the close), "photos" (the checklist's), "signatures", "jobs" (raised
/// on Maximo, with their material, photo and link), "reports" (the lock-out report with its steps, images, checks of
/// the equipment, their mails and the label), "requests" (to the technical-assistance desk, with photo and mail) and
/// "incidents" (to the IT service desk, with file and phone). Each thing is named in a line of its own.
struct Losses {
    static const QStringList kinds;

    std::map<QString, QStringList> lost;
    std::map<QString, QStringList> doubled;

    int lost_count() const;
    int doubled_count() const;
    bool empty() const { return lost_count() == 0 && doubled_count() == 0; }
    Losses& operator+=(const Losses& other);

    /// "answers=0 photos=1 ...", every kind.
    static QString counts(const std::map<QString, QStringList>& things);
    /// Both maps, as JSON, and back, for a run in another process.
    nlohmann::json to_json() const;
    static Losses from_json(const nlohmann::json& saved);
};

/// The kinds of which the running application still has something marked as unsent.
QStringList unsent_on_device();

/// Judges the end of the main road: the server has the last value of every answer, each photo once, the signature and
/// the checklist closed at 100 %, nothing of what the correction of the descender emptied, the job, what she asked of
/// the support desks and the lock-out report, each once; it has refused nothing, and nothing on the device is marked as
/// unsent. Whatever is not so fails the test.
Losses verdict(Test_Backend& backend);
