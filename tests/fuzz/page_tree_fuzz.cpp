// The packaged leaflet's structure spoiled, as the viewer and the printer would read it: its page tree, its
// references, its counts.
//
// The input is a list of changes, four bytes each, to the leaflet's objects: a reference anywhere pointed elsewhere
// or at another generation; a node's /Kids made a reference, an array of one or two references, a dictionary, null or
// a number; its /Count, /Parent or /Type changed or taken out; an object added, copied over another or swapped with
// it; the catalog's /Pages pointed elsewhere. Its first byte says whether the file then gets a true
// cross-reference table, none, or the leaflet's own, now stale. Beyond not failing, a read must end within the
// fuzzer's timeout, which stands for the application's deadline: an input that takes longer is a page tree that the
// check lets through and the library never finishes, which the application would end only at its deadline.

#include "application.h"
#include "ui/viewers/pdf_document.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <map>

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    int next() {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

using Objects = std::map<int, QByteArray>;

QByteArray leaflet;
Objects leaflet_objects;

Objects objects_of(const QByteArray& pdf) {
    static const QRegularExpression object(R"((\d+) 0 obj\n(.*?)endobj\n)",
                                           QRegularExpression::DotMatchesEverythingOption);
    Objects objects;
    for (const auto& match : object.globalMatch(QString::fromLatin1(pdf)))
        objects[match.captured(1).toInt()] = match.captured(2).toLatin1();
    return objects;
}

/// The end of the value that starts at or after `from`: a reference, an array or a dictionary whole, or one token.
qsizetype end_of_value(const QByteArray& text, qsizetype from) {
    static const QRegularExpression reference(R"(\A\s*\d+\s+\d+\s+R)");
    if (const auto match = reference.match(QString::fromLatin1(text.mid(from, 40))); match.hasMatch())
        return from + match.capturedLength();
    qsizetype at = from;
    while (at < text.size() && QChar(text[at]).isSpace())
        ++at;
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '[' || (c == '<' && text.mid(at, 2) == "<<")) {
            depth += 1;
            at += c == '<';
        } else if (c == ']' || (c == '>' && text.mid(at, 2) == ">>")) {
            if (depth == 0)
                return at;
            depth -= 1;
            at += c == '>';
            if (depth == 0)
                return at + 1;
        } else if (depth == 0 && (QChar(c).isSpace() || (c == '/' && at > from + 1 && text[at - 1] != ' ')))
            return at;
    }
    return at;
}

/// Sets a key of a dictionary object to the value, or takes it out for an empty value.
void set_key(QByteArray& object, const QByteArray& key, const QByteArray& value) {
    const qsizetype at = object.indexOf(key + ' ') >= 0 ? object.indexOf(key + ' ') : object.indexOf(key + '\n');
    if (at >= 0) {
        const qsizetype end = end_of_value(object, at + key.size());
        object.replace(at, end - at, value.isEmpty() ? QByteArray() : key + ' ' + value);
    } else if (const qsizetype open = object.indexOf("<<"); open >= 0 && !value.isEmpty())
        object.insert(open + 2, '\n' + key + ' ' + value + '\n');
}

QByteArray reference(int number, int generation = 0) {
    return QByteArray::number(number) + ' ' + QByteArray::number(generation) + " R";
}

QByteArray write(const Objects& objects, int table) {
    QByteArray pdf = "%PDF-1.4\n";
    const int size = objects.empty() ? 1 : objects.rbegin()->first + 1;
    QList<qsizetype> offsets(size, -1);
    for (const auto& [number, object] : objects) {
        offsets[number] = pdf.size();
        pdf += QByteArray::number(number) + " 0 obj\n" + object + "endobj\n";
    }
    if (table == 1) // none: readers must find the objects themselves
        return pdf + "trailer\n<< /Size " + QByteArray::number(size) + " /Root 2 0 R >>\n%%EOF\n";
    if (table == 2) // the leaflet's own, now pointing into the wrong places
        return pdf + leaflet.mid(leaflet.lastIndexOf("xref\n"));
    const qsizetype start = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    for (int number = 1; number < size; ++number)
        pdf += offsets[number] < 0 ? QByteArray("0000000000 65535 f \n")
                                   : QByteArray::number(offsets[number]).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<< /Size " + QByteArray::number(size) + " /Info 1 0 R /Root 2 0 R >>\nstartxref\n" +
           QByteArray::number(start) + "\n%%EOF\n";
}

QByteArray spoiled(Input input) {
    Objects objects = leaflet_objects;
    const int table = input.next() % 3;
    const int largest = objects.rbegin()->first + 4;
    constexpr const char* counts[] = {"0", "-1", "1", "2", "2147483647", "2147483648", "100000000000000000000", "1.5"};
    constexpr const char* types[] = {"", "/Page", "/Pages", "/Catalog", "/Font", "(Pages)"};
    while (input.size > 0) {
        const int change = input.next() % 9;
        const int a = input.next() % largest;
        const int b = input.next() % largest;
        const int c = input.next();
        QByteArray& object = objects[a];
        switch (change) {
        case 0: { // the cth reference of object a, pointed at b
            static const QRegularExpression references(R"(\d+ \d+ R)");
            int seen = 0;
            for (const auto& match : references.globalMatch(QString::fromLatin1(object)))
                if (seen++ == c % 8) {
                    object.replace(match.capturedStart(), match.capturedLength(), reference(b, c / 8 % 3 == 2));
                    break;
                }
            break;
        }
        case 1: {
            const QByteArray kids[] = {reference(b),
                                       '[' + reference(b) + ']',
                                       '[' + reference(b) + ' ' + reference(c % largest) + ']',
                                       "<< /Type /Page >>",
                                       "null",
                                       "7",
                                       "[]",
                                       '[' + reference(b, 1) + ']'};
            set_key(object, "/Kids", kids[c % 8]);
            break;
        }
        case 2: set_key(object, "/Count", counts[c % 8]); break;
        case 3: set_key(object, "/Parent", c % 4 == 0 ? QByteArray() : reference(b)); break;
        case 4: set_key(object, "/Type", types[c % 6]); break;
        case 5: // a new node or array at b
            objects[b] = c % 2 ? "<< /Type /Pages /Kids [" + reference(a) + "] /Count 1 /Parent " +
                                     reference(c % largest) + " >>\n"
                               : '[' + reference(a) + "]\n";
            break;
        case 6: set_key(objects[2], "/Pages", reference(b, c % 5 == 4)); break;
        case 7: objects[b] = objects[a]; break;
        case 8: std::swap(objects[a], objects[b]); break;
        }
    }
    for (auto at = objects.begin(); at != objects.end();)
        at = at->second.isEmpty() ? objects.erase(at) : std::next(at);
    return write(objects, table);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    QFile file(TESTS_FOLDER "/fuzz/seeds/document/leaflet.pdf");
    check(file.open(QIODevice::ReadOnly));
    leaflet = file.readAll();
    leaflet_objects = objects_of(leaflet);
    check(leaflet_objects.size() > 20 && leaflet_objects.contains(3));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = Pdf_Document::read_here(spoiled({data, size}));
    if (!document)
        return 0;
    check(document->page_count() > 0);
    for (int page = 0; page < document->page_count() && page < 2; ++page) {
        check(!document->render(page, 48).isNull());
        const double shape = document->page_shapes()[page];
        check(std::isfinite(shape) && shape > 0);
    }
    return 0;
}
