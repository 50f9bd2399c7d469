#pragma once

// Also compiled as C++17, with the one file of this floor that reaches qpdf: only the standard library here.

#include <cstddef>

/// Whether the bytes hold a PDF whose page tree can be walked to its end: every node of it reached once, no deeper
/// than a sound document goes. Qt's PDF library never returns from a page tree that holds itself, so nothing that
/// fails here may reach it.
bool pdf_page_tree_is_sound(const char* bytes, std::size_t size);
