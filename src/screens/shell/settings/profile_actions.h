#pragma once

/// The two ways to start again. Each asks first.
namespace Profile_Actions {

/// Empties the databases and downloads the same sites again. Unsent work goes too, after a second question.
void resynchronise();

/// Returns to the choice of sites.
void reconfigure();

} // namespace Profile_Actions
