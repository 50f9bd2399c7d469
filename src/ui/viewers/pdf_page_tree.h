#pragma once

// Also compiled as C++17, with the one file of this floor that reaches qpdf: only the standard library here.

#include <cstddef>
#include <functional>

/// Whether the bytes hold a PDF whose page tree can be walked to its end: every node of it a dictionary reached once,
/// whose /Kids, if it has one, is an array of such nodes, and no deeper than a sound document goes. Qt's PDF library
/// never returns from some trees that fail here, so nothing that fails here may reach it.
/// `step` is called after each node, so that a long walk is seen to move.
bool pdf_page_tree_is_sound(const char* bytes, std::size_t size, const std::function<void()>& step = {});
