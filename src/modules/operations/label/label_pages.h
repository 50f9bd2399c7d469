#pragma once

// Also compiled as C++17, with the one file that reaches the PDF library: only the standard library here.

#include <memory>
#include <string>

/// Page surgery on the label's PDF files. Every operation throws a `std::exception` that says what failed.
namespace Label_Pages {

/// A rectangle in PDF points, from its lower-left to its upper-right corner.
struct Box {
    double llx = 0, lly = 0, urx = 0, ury = 0;
    double width() const { return urx - llx; }
    double height() const { return ury - lly; }
};

/// The media box of the first page.
Box first_page(const std::string& path);

/// Writes the file with the first page of `overlay` (a PDF in memory) laid over the first page of `base`, fitted to
/// its media box. The other pages are kept as they are.
void stamp(const std::string& base, const std::string& overlay, const std::string& stamped);

/// Turns the first page of `source` a quarter clockwise and writes it, unscaled, on a new page of `page` with its
/// lower-left corner at `x`, `y` and clipped to its own rectangle.
void turn_and_lay(const std::string& source, const std::string& laid, Box page, double x, double y);

/// One document gathered from the pages of others. A file is read whole when it is appended, so it may be
/// rewritten afterwards.
class Collection {
public:
    Collection();
    ~Collection();
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    void append_pages_of(const std::string& path);
    void write(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace Label_Pages
