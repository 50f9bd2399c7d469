#pragma once

class Modules;

/// Has the screens follow the download after the login, whichever scene is open: home opens once it is under way, with
/// the progress panel over it.
void add_first_download_screens(Modules& modules);
