// The PDF library's headers do not compile as C++20 under clang: this file alone is C++17, without the
// precompiled header, and keeps the library's types to itself.
#include "modules/operations/label/label_pages.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace Label_Pages {
namespace {

/// A document read from a file, whose objects other documents may copy at once.
std::unique_ptr<QPDF> opened(const std::string& path) {
    // The source is read leniently: whatever the library can repair is repaired without a warning
    // on the error stream, while a file it cannot read still throws from processFile.
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    pdf->processFile(path.c_str());
    // Stream data goes along at the moment of a copy, so a destination does not have to come back
    // to this document for it when it is written.
    pdf->setImmediateCopyFrom(true);
    return pdf;
}

// The helper returned points into `pdf`, which must outlive it. `name` serves only the message of
// the error.
QPDFPageObjectHelper first_page_of(QPDF& pdf, const std::string& name) {
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty())
        throw std::runtime_error(name + " has no page");
    return pages.front();
}

// The library puts the corners in order and reads a malformed box as all zeros, so the check for
// an area also stops a page whose box is not four numbers.
Box box_of(QPDFPageObjectHelper& page) {
    const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    if (box.urx <= box.llx || box.ury <= box.lly)
        throw std::runtime_error("a page has no area");
    return {box.llx, box.lly, box.urx, box.ury};
}

/// The page's dictionary of the named objects that it draws, made where it is missing.
QPDFObjectHandle xobjects_of(QPDFPageObjectHelper& page) {
    // `true` gives the page its own copy when the resources are inherited or shared, so that what
    // is added here does not show up in other pages.
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary()) {
        xobjects = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
    }
    return xobjects;
}

// PDF wants a point as decimal separator whatever the user's locale: 12.5 must come out as "12.5",
// not "12,5".
std::string number(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

void write(QPDF& pdf, const std::string& path) {
    QPDFWriter writer(pdf, path.c_str());
    writer.write();
}

} // namespace

Box first_page(const std::string& path) {
    const std::unique_ptr<QPDF> pdf = opened(path);
    QPDFPageObjectHelper page = first_page_of(*pdf, path);
    return box_of(page);
}

// `stamped` must be another path than `base`, because the base is still being read while the
// result is written.
void stamp(const std::string& base, const std::string& overlay, const std::string& stamped) {
    const std::unique_ptr<QPDF> pdf = opened(base);
    QPDF over;
    over.setSuppressWarnings(true);
    over.processMemoryFile("overlay", overlay.data(), overlay.size());
    over.setImmediateCopyFrom(true);

    QPDFPageObjectHelper page = first_page_of(*pdf, base);
    QPDFPageObjectHelper over_page = first_page_of(over, "the overlay");
    const QPDFObjectHandle form = pdf->copyForeignObject(over_page.getFormXObjectForPage());
    QPDFObjectHandle xobjects = xobjects_of(page);
    int suffix = 0;
    // This has to follow xobjects_of, which makes sure that the page has resources. The first free
    // name is taken: "/Fx0", or "/Fx1" if the page already uses that one.
    const std::string name = page.getAttribute("/Resources", false).getUniqueResourceName("/Fx", suffix);
    xobjects.replaceKey(name, form);
    // The overlay is scaled evenly and centred: one of 100 x 50 on a box of 200 x 200 doubles to
    // 200 x 100, with 50 free above and below. The page's own rotation is undone for it.
    const std::string placed =
        page.placeFormXObject(form, name, page.getMediaBox().getArrayAsRectangle(), true, true, true);
    // The page's own drawing may leave its state changed: it is enclosed, so that the overlay starts afresh.
    page.addPageContents(pdf->newStream("q\n"), true);
    page.addPageContents(pdf->newStream("\nQ\nq\n" + placed + "\nQ\n"), false);
    write(*pdf, stamped);
}

void turn_and_lay(const std::string& source, const std::string& laid, Box page_box, double x, double y) {
    const std::unique_ptr<QPDF> turned = opened(source);
    QPDFPageObjectHelper turned_page = first_page_of(*turned, source);
    // `false` sets the rotation instead of adding to it, so a page that already carries one also
    // ends at 90.
    turned_page.rotatePage(90, false);
    // The size of the turned page.
    const Box unturned = box_of(turned_page);
    // Rotation leaves the media box untouched, so the sides are swapped by hand: a page of 200 x
    // 100 takes up 100 x 200.
    const double width = unturned.height();
    const double height = unturned.width();

    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle form = pdf.copyForeignObject(turned_page.getFormXObjectForPage(true));
    QPDFObjectHandle dictionary = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    dictionary.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    dictionary.replaceKey("/MediaBox", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                                           page_box.llx, page_box.lly, page_box.urx, page_box.ury)));
    dictionary.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    QPDFPageObjectHelper page(dictionary);
    xobjects_of(page).replaceKey("/Label", form);
    const QPDFObjectHandle::Rectangle place(x, y, x + width, y + height);
    // The rectangle has the size of the turned page and neither shrinking nor enlarging is
    // allowed, which keeps the label at its real scale.
    const std::string placed = page.placeFormXObject(form, "/Label", place, false, false, false);
    // With x = 10, y = 20 and a turned size of 100 x 200 this gives "10 20 100 200 re W* n": the
    // rectangle becomes the clip and is not painted.
    const std::string clip = number(x) + " " + number(y) + " " + number(width) + " " + number(height) + " re W* n\n";
    dictionary.replaceKey("/Contents", pdf.newStream("q\n" + clip + placed + "\nQ\n"));
    QPDFPageDocumentHelper(pdf).addPage(page, false);
    write(pdf, laid);
}

struct Collection::Parts {
    QPDF pdf;
    /// The documents whose pages were taken, which the library wants kept until the collection is written.
    std::vector<std::unique_ptr<QPDF>> sources;
};

Collection::Collection() : parts_(std::make_unique<Parts>()) {
    parts_->pdf.emptyPDF();
}

// Defined here because the unique_ptr needs the complete Parts to destroy it, and the header only
// declares that type.
Collection::~Collection() = default;

void Collection::append_pages_of(const std::string& path) {
    std::unique_ptr<QPDF> source = opened(path);
    QPDFPageDocumentHelper pages(parts_->pdf);
    // Pages go to the end, so the collection follows the order of the calls. A file without pages
    // adds nothing, where first_page_of would throw.
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages())
        pages.addPage(page, false);
    parts_->sources.push_back(std::move(source));
}

void Collection::write(const std::string& path) {
    // Qualified, because the plain name would find this member and not the helper above.
    Label_Pages::write(parts_->pdf, path);
}

} // namespace Label_Pages
