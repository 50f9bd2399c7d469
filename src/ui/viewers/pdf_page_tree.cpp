// qpdf's headers do not compile as C++20 under clang: this file alone of its floor is C++17, without the
// precompiled header, and keeps the library's types to itself.
#include "ui/viewers/pdf_page_tree.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <set>
#include <utility>
#include <vector>

namespace {

/// Far deeper than any writer nests pages: a balanced tree of this depth holds more pages than a file can.
constexpr int deepest_tree = 64;

} // namespace

bool pdf_page_tree_is_sound(const char* bytes, std::size_t size) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(true);
        pdf.processMemoryFile("document", bytes, size);
        QPDFObjectHandle top = pdf.getRoot().getKey("/Pages");
        if (!top.isDictionary())
            return false;

        std::set<QPDFObjGen> seen;
        std::vector<std::pair<QPDFObjectHandle, int>> waiting{{top, 1}};
        while (!waiting.empty()) {
            auto [node, depth] = waiting.back();
            waiting.pop_back();
            if (depth > deepest_tree)
                return false;
            if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
                return false;
            QPDFObjectHandle kids = node.getKey("/Kids");
            if (!kids.isArray())
                continue;
            for (int kid = 0; kid < kids.getArrayNItems(); ++kid)
                if (QPDFObjectHandle child = kids.getArrayItem(kid); child.isDictionary())
                    waiting.emplace_back(child, depth + 1);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
