/*
 * Declares the function that registers the notification screens with the application's modules.
 */
#pragma once

class Modules;

void install_notification_screens(Modules& modules);
