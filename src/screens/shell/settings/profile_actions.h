#pragma once

/// The two ways to start again. Each asks first.
namespace Profile_Actions {

/// Empties the databases, unsent work included, and downloads the same sites again.
void resynchronise();

/// Returns to the choice of sites.
void reconfigure();

} // namespace Profile_Actions
