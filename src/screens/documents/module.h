/*
 * Declares the call that registers the document screens.
 */
#pragma once

class Modules;

void install_document_screens(Modules& modules);
