#pragma once

// Also compiled as C++17, with the one file of this floor that reaches qpdf: only the standard library and the
// reader's protocol here.

#include "ui/viewers/pdf_reader_protocol.h"

#include <cstddef>
#include <functional>

/// Whether the bytes hold a PDF whose page tree can be walked to its end: every node of it a dictionary reached once,
/// whose /Kids, if it has one, is an array of such nodes, no deeper than a sound document goes and of no more than
/// `most_nodes` nodes, pages included. Qt's PDF library never returns from some trees that fail here, so nothing
/// that fails here may reach it unless its process ends at once on the refusal. A tree is refused as soon as its
/// nodes list more nodes than the most, before they are walked.
/// `step` is called after each node, so that a long walk is seen to move.
bool pdf_page_tree_is_sound(const char* bytes, std::size_t size, const std::function<void()>& step = {},
                            std::size_t most_nodes = pdf_reader_most_pages);
