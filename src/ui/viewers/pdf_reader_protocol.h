#pragma once

// What the application and the PDF reader program (src/pdf_reader/) agree on. The application writes the document's
// size as a std::uint64_t and its bytes; the reader answers one of the characters below once it has read them as
// the application would (pdf_reading.h), and ends.

#include <cstdint>

inline constexpr const char* pdf_reader_program = "torvale-pdf-reader";

/// Far above any document's size that a server sends.
inline constexpr std::uint64_t pdf_reader_largest_document = std::uint64_t(1) << 31;

inline constexpr char pdf_reader_read = 'R';
inline constexpr char pdf_reader_unreadable = 'U';

/// The reader ends itself after this, should the application that started it no longer be there to end it.
inline constexpr unsigned pdf_reader_longest_life_s = 60;
