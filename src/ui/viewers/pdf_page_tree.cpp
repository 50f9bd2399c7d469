// qpdf's headers do not compile as C++20 under clang: this file alone of its floor is C++17, without the
// precompiled header, and keeps the library's types to itself.
#include "ui/viewers/pdf_page_tree.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

/// Far deeper than any writer nests pages: a balanced tree of this depth holds more pages than a file can.
constexpr int deepest_tree = 64;

/// A node names itself a page or an inner node, or does not say.
bool of_page_tree_type(QPDFObjectHandle node) {
    QPDFObjectHandle type = node.getKey("/Type");
    return type.isNull() || (type.isName() && (type.getName() == "/Pages" || type.getName() == "/Page"));
}

/// The nodes under a page-tree node, none for a page; nothing when its /Kids, once its references are followed, is
/// anything but an array of dictionaries, or lists more than `most` of them. A reference that leads nowhere is no
/// page: readers differ on where it leads.
std::optional<std::vector<QPDFObjectHandle>> kids_of(QPDFObjectHandle node, std::size_t most) {
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (kids.isNull() && !kids.isIndirect())
        return std::vector<QPDFObjectHandle>{};
    if (!kids.isArray() || std::size_t(kids.getArrayNItems()) > most)
        return std::nullopt;
    std::vector<QPDFObjectHandle> nodes;
    for (int kid = 0; kid < kids.getArrayNItems(); ++kid) {
        QPDFObjectHandle child = kids.getArrayItem(kid);
        if (!child.isDictionary())
            return std::nullopt;
        nodes.push_back(child);
    }
    return nodes;
}

} // namespace

bool pdf_page_tree_is_sound(const char* bytes, std::size_t size, const std::function<void()>& step,
                            std::size_t most_nodes) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(true);
        pdf.processMemoryFile("document", bytes, size);
        QPDFObjectHandle top = pdf.getRoot().getKey("/Pages");
        if (!top.isDictionary())
            return false;

        // Every node and every /Kids array is reached once: a node under two parents is refused as one under itself.
        std::set<QPDFObjGen> seen;
        const auto first_time = [&seen](QPDFObjectHandle object) {
            return !object.isIndirect() || seen.insert(object.getObjGen()).second;
        };
        std::vector<std::pair<QPDFObjectHandle, int>> waiting{{top, 1}};
        std::size_t listed = 1; // the nodes that the tree has named so far, walked or waiting
        if (listed > most_nodes)
            return false;
        while (!waiting.empty()) {
            auto [node, depth] = waiting.back();
            waiting.pop_back();
            if (depth > deepest_tree || !first_time(node) || !first_time(node.getKey("/Kids")) ||
                !of_page_tree_type(node))
                return false;
            const auto kids = kids_of(node, most_nodes - listed);
            if (!kids)
                return false;
            listed += kids->size();
            for (const QPDFObjectHandle& child : *kids)
                waiting.emplace_back(child, depth + 1);
            if (step)
                step();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
