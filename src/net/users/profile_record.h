#pragma once

/// Called at the end of the modules' download and of Maximo's. It stores the signature of the chosen sites and, once
/// the other download is done too, the login record of a new profile: a download that is cut short is thus made again
/// at the next login.
void record_profile(bool other_download_done);
