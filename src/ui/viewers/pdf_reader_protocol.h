#pragma once

// What the application and the PDF reader program (src/pdf_reader/) agree on. The application writes the document's
// size as a std::uint64_t and its bytes. The reader reads them as the application would (pdf_reading.h), writing
// `pdf_reader_step` after each page-tree node checked and each page measured, so that a long document is seen to
// move; then it answers `pdf_reader_unreadable` and ends, or `pdf_reader_read`, the page count as a std::uint32_t
// and each page's height over width as a double. It then draws pages until the application closes the socket: for
// `pdf_reader_draw`, a page and a width as std::int32_t, it answers `pdf_reader_drawn`, the picture's width and
// height as std::int32_t and its pixels in Qt's RGB32 format, or `pdf_reader_unreadable`.

#include <cstdint>

inline constexpr const char* pdf_reader_program = "torvale-pdf-reader";

/// Far above any document's size that a server sends.
inline constexpr std::uint64_t pdf_reader_largest_document = std::uint64_t(1) << 31;

inline constexpr char pdf_reader_step = '.';
inline constexpr char pdf_reader_read = 'R';
inline constexpr char pdf_reader_unreadable = 'U';
inline constexpr char pdf_reader_draw = 'D';
inline constexpr char pdf_reader_drawn = 'I';

/// Far more pages than a document holds: a count above it is no reader's.
inline constexpr std::uint32_t pdf_reader_most_pages = 1'000'000;

/// The reader ends itself after this long on one step of a reading or on one page, should the application that
/// started it no longer be there to end it.
inline constexpr unsigned pdf_reader_longest_life_s = 60;
