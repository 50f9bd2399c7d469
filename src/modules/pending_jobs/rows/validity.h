#pragma once

/// The values of `valid_data`. Maximo lists a job's materials and attachments whole, and never says what was removed.
/// So a refresh marks those of a changed job as doubtful, stores what comes as fresh, and at its end deletes what is
/// still doubtful and confirms the rest.
namespace Validity {
inline constexpr int doubtful = 0;
inline constexpr int confirmed = 1;
inline constexpr int fresh = 2;
} // namespace Validity
