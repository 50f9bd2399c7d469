#pragma once

// What the application and the PDF reader program (src/pdf_reader/) agree on. The application writes the document's
// size as a std::uint64_t and its bytes. The reader reads them as the application would (pdf_reading.h), writing
// `pdf_reader_step` after each page-tree node checked, so that a long document is seen to move; then it answers
// `pdf_reader_unreadable` and ends, or `pdf_reader_read`, the page count as a std::uint32_t and the first page's
// height over width as a double. It then answers what the application asks until the application closes the socket:
// - for `pdf_reader_measure`, a first page and a count of pages as std::int32_t, no more than
//   `pdf_reader_most_measured`: `pdf_reader_measured` and each page's height over width as a double, written as each
//   is measured;
// - for `pdf_reader_draw`, a page and a width as std::int32_t: `pdf_reader_drawn`, the picture's width and height as
//   std::int32_t and its pixels in Qt's RGB32 format;
// or `pdf_reader_unreadable` for pages that the document does not hold.
// Compiled as C++17 too, with the page-tree check.

#include <cstdint>

inline constexpr const char* pdf_reader_program = "torvale-pdf-reader";

/// Far above any document's size that a server sends.
inline constexpr std::uint64_t pdf_reader_largest_document = std::uint64_t(1) << 31;

inline constexpr char pdf_reader_step = '.';
inline constexpr char pdf_reader_read = 'R';
inline constexpr char pdf_reader_unreadable = 'U';
inline constexpr char pdf_reader_measure = 'M';
inline constexpr char pdf_reader_measured = 'S';
inline constexpr char pdf_reader_draw = 'D';
inline constexpr char pdf_reader_drawn = 'I';

/// Far more pages than a document holds: a page tree of more nodes than this is refused as soon as its nodes list
/// them, and a count above it is no reader's.
inline constexpr std::uint32_t pdf_reader_most_pages = 1'000'000;

/// The most pages measured at one asking, so that a drawing waits little behind them.
inline constexpr std::int32_t pdf_reader_most_measured = 1024;

/// The reader ends itself after this long on a drawing or a measuring, and on a reading after this long and
/// `pdf_reader_seconds_per_megabyte` for each megabyte of the document, should the application that started it no
/// longer be there to end it.
inline constexpr unsigned pdf_reader_longest_life_s = 60;

/// How long the reading of each megabyte of a document may take, on the slowest phone, beyond the silence that a
/// reading may keep (pdf_trial.h).
inline constexpr unsigned pdf_reader_seconds_per_megabyte = 2;
