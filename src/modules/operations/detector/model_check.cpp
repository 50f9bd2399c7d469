#include "modules/operations/detector/model_check.h"

#include "modules/operations/detector/ssd.h"

// Numbers written as text are read with the C library's own rules, as the interpreter reads them, and with no need of
// the flatbuffers library itself.
#define FLATBUFFERS_LOCALE_INDEPENDENT 0
#include <flatbuffers/flatbuffers.h>
#include <flatbuffers/flexbuffers.h>

#include <cstdint>
#include <string_view>

namespace {

using flatbuffers::Table;
using flatbuffers::Verifier;
using Tables = flatbuffers::Vector<flatbuffers::Offset<Table>>;
using Bytes = flatbuffers::Vector<std::uint8_t>;

constexpr std::string_view post_processing = "TFLite_Detection_PostProcess";

constexpr flatbuffers::voffset_t field(int number) {
    return flatbuffers::voffset_t(4 + 2 * number);
}

// The fields of the model file's tables that lead to an operator's options.
constexpr auto model_operator_codes = field(1);
constexpr auto model_subgraphs = field(2);
constexpr auto code_custom_code = field(1);
constexpr auto subgraph_operators = field(3);
constexpr auto operator_opcode_index = field(0);
constexpr auto operator_custom_options = field(5);
constexpr auto operator_large_options_offset = field(9);

/// The tables of a vector field, each checked to lie inside the file; null when the field is absent.
bool tables_of(Verifier& verifier, const Table& table, flatbuffers::voffset_t at, const Tables*& tables) {
    tables = nullptr;
    if (!table.VerifyOffset(verifier, at))
        return false;
    tables = table.GetPointer<const Tables*>(at);
    if (!tables)
        return true;
    if (!verifier.VerifyVector(tables))
        return false;
    for (const Table* element : *tables)
        if (!element->VerifyTableStart(verifier) || !verifier.EndTable())
            return false;
    return true;
}

std::optional<std::string> options_fault(const Bytes* options) {
    if (!options || options->size() == 0)
        return "the detection post-processing has no options";
    if (!flexbuffers::VerifyBuffer(options->data(), options->size()))
        return "the detection post-processing's options are damaged";
    const flexbuffers::Map map = flexbuffers::GetRoot(options->data(), options->size()).AsMap();
    // Read as wide as they are written: the interpreter multiplies them in 32 bits. Counts are whole numbers, never
    // written as text or as fractions, which would have to be converted first.
    const flexbuffers::Reference detections_field = map["max_detections"];
    const flexbuffers::Reference classes_field = map["max_classes_per_detection"];
    if (!detections_field.IsIntOrUint() || !classes_field.IsIntOrUint())
        return "the detection post-processing's counts are not whole numbers";
    const std::int64_t detections = detections_field.AsInt64();
    const std::int64_t classes = classes_field.AsInt64();
    if (detections <= 0 || classes <= 0 || detections > SSD::detections || classes > SSD::detections ||
        detections * classes != SSD::detections)
        return "the detection post-processing gives " + std::to_string(detections) + " detections of " +
               std::to_string(classes) + " classes, not " + std::to_string(SSD::detections) + " in all";
    return std::nullopt;
}

} // namespace

std::optional<std::string> post_processing_fault(const QByteArray& model) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(model.constData());
    const auto size = size_t(model.size());
    if (size < 8 || size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return "the model is no model file";
    Verifier verifier(bytes, size);
    const flatbuffers::uoffset_t root = verifier.VerifyOffset(0);
    if (root == 0)
        return "the model is no model file";
    const auto* file = reinterpret_cast<const Table*>(bytes + root);
    const Tables* codes = nullptr;
    const Tables* subgraphs = nullptr;
    if (!file->VerifyTableStart(verifier) || !tables_of(verifier, *file, model_operator_codes, codes) ||
        !tables_of(verifier, *file, model_subgraphs, subgraphs))
        return "the model is no model file";
    if (!codes || !subgraphs)
        return std::nullopt; // nothing to run

    std::vector<bool> post_processes(codes->size(), false);
    for (flatbuffers::uoffset_t i = 0; i < codes->size(); ++i) {
        const Table& code = *codes->Get(i);
        if (!code.VerifyOffset(verifier, code_custom_code))
            return "the model is no model file";
        const auto* name = code.GetPointer<const flatbuffers::String*>(code_custom_code);
        if (name && !verifier.VerifyString(name))
            return "the model is no model file";
        post_processes[i] = name && name->string_view() == post_processing;
    }
    for (const Table* subgraph : *subgraphs) {
        const Tables* operators = nullptr;
        if (!tables_of(verifier, *subgraph, subgraph_operators, operators))
            return "the model is no model file";
        if (!operators)
            continue;
        for (const Table* op : *operators) {
            if (!op->VerifyField<std::uint32_t>(verifier, operator_opcode_index, 4) ||
                !op->VerifyOffset(verifier, operator_custom_options) ||
                !op->VerifyField<std::uint64_t>(verifier, operator_large_options_offset, 8))
                return "the model is no model file";
            const auto code = op->GetField<std::uint32_t>(operator_opcode_index, 0);
            if (code >= post_processes.size())
                return "an operator of the model has no code";
            if (!post_processes[code])
                continue;
            // Options kept outside the file's tables belong to models of gigabytes, which no detector of ours is.
            if (op->GetField<std::uint64_t>(operator_large_options_offset, 0) > 1)
                return "the detection post-processing's options are outside the model";
            const auto* options = op->GetPointer<const Bytes*>(operator_custom_options);
            if (options && !verifier.VerifyVector(options))
                return "the model is no model file";
            if (auto fault = options_fault(options))
                return fault;
        }
    }
    return std::nullopt;
}
