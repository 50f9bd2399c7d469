/*
 * Builds a small TensorFlow Lite model byte by byte with FlatBuffers, without generated schema
 * code. `Test_Model::bytes` describes the network through a `Writer`: `tensor` gives back an
 * index, `op` links such indexes and is called in the order the operations run, and `finish` ties
 * everything into the file. The picture is averaged to 4 × 4 cells, scored per colour by a 1 × 1
 * convolution, reshaped to one row per cell, and handed to the detection post-processing with one
 * anchor per cell. All steps share one builder, where vectors, strings and child tables must be
 * complete before the table that refers to them is started.
 */
#include "test_model/test_model.h"

#include <flatbuffers/flatbuffers.h>
#include <flatbuffers/flexbuffers.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The writer follows the layout of TensorFlow Lite's schema: each table's fields by their number in it.
namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
using flatbuffers::uoffset_t;

constexpr int cells = 4; // across and down

// The numbers in these enums go into the file as they are, so they have to match the schema's;
// only the values this model needs are listed.
enum Tensor_Type : int8_t { float32 = 0, int32 = 2 };
enum Builtin : int32_t { add = 0, average_pool = 1, conv = 3, reshape = 22, custom = 32, cast = 53 };
enum Options : uint8_t { none = 0, conv_options = 1, pool_options = 5, add_options = 11, reshape_options = 17 };
enum Padding : int8_t { valid = 1 };

// Gives a field's slot in a table's vtable, which begins with two 16-bit sizes, hence the 4, and
// then has 16 bits per field: field 3 is at 4 + 2 × 3 = 10.
constexpr flatbuffers::voffset_t field(int number) {
    return flatbuffers::voffset_t(4 + 2 * number);
}

struct Writer {
    FlatBufferBuilder fb{1 << 16};
    // A position in these lists is the index by which the rest of the model refers to an entry, so
    // entries may only be appended.
    std::vector<Offset<void>> buffers;
    std::vector<Offset<void>> tensors;
    std::vector<Offset<void>> operators;
    std::vector<std::pair<int, std::string>> codes; // builtin, custom name

    Writer() { buffers.push_back(buffer({})); } // buffer 0 is the empty one that tensors without data share

    Offset<void> buffer(const std::vector<uint8_t>& data) {
        Offset<flatbuffers::Vector<uint8_t>> bytes;
        if (!data.empty()) {
            // Has to come directly before the vector is created, as it pads for exactly this
            // length; the content then starts on a 16-byte boundary, where the interpreter can use
            // it in place.
            fb.ForceVectorAlignment(data.size(), 1, 16);
            bytes = fb.CreateVector(data);
        }
        const uoffset_t start = fb.StartTable();
        if (!data.empty())
            fb.AddOffset(field(0), bytes);
        return Offset<void>(fb.EndTable(start));
    }

    /// A tensor, with its constant content when there is one; gives its index.
    int tensor(const std::string& name, std::vector<int32_t> shape, Tensor_Type type = float32,
               const std::vector<float>& content = {}) {
        // Without content the tensor keeps index 0, the shared empty buffer, and is an input or a
        // computed value.
        uint32_t buffer_index = 0;
        if (!content.empty()) {
            std::vector<uint8_t> data(content.size() * sizeof(float));
            std::memcpy(data.data(), content.data(), data.size());
            buffer_index = uint32_t(buffers.size());
            buffers.push_back(buffer(data));
        }
        const auto dims = fb.CreateVector(shape);
        const auto text = fb.CreateString(name);
        const uoffset_t start = fb.StartTable();
        fb.AddOffset(field(0), dims);
        // `AddElement` leaves out a value equal to its last argument. A default that cannot occur
        // here makes sure that type 0 and buffer 0 are still written.
        fb.AddElement<int8_t>(field(1), type, -1);
        fb.AddElement<uint32_t>(field(2), buffer_index, 0xffffffff);
        fb.AddOffset(field(3), text);
        tensors.push_back(Offset<void>(fb.EndTable(start)));
        return int(tensors.size()) - 1;
    }

    // Gives the index of an operation's kind, adding it at first use. Both average poolings
    // therefore share one entry, and `finish` must write the list in this same order.
    uint32_t code(int builtin, const std::string& custom_name = {}) {
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == std::pair(builtin, custom_name))
                return uint32_t(i);
        codes.emplace_back(builtin, custom_name);
        return uint32_t(codes.size() - 1);
    }

    /// `options` writes the fields of the operation's options table, or is empty.
    void op(int builtin, std::vector<int32_t> inputs, std::vector<int32_t> outputs, Options type,
            const std::function<void()>& options, const std::vector<uint8_t>& custom_options = {},
            const std::string& custom_name = {}) {
        // `options` runs while its table is open, so it may only add fields; a vector it refers to
        // must exist before `op` is called. An empty function means no table at all, while one
        // that does nothing gives an empty table with its type set.
        Offset<void> options_table;
        if (options) {
            const uoffset_t start = fb.StartTable();
            options();
            options_table = Offset<void>(fb.EndTable(start));
        }
        const auto in = fb.CreateVector(inputs);
        const auto out = fb.CreateVector(outputs);
        Offset<flatbuffers::Vector<uint8_t>> custom_bytes;
        if (!custom_options.empty())
            custom_bytes = fb.CreateVector(custom_options);
        const uint32_t index = code(builtin, custom_name);
        const uoffset_t start = fb.StartTable();
        fb.AddElement<uint32_t>(field(0), index, 0);
        fb.AddOffset(field(1), in);
        fb.AddOffset(field(2), out);
        if (options) {
            fb.AddElement<uint8_t>(field(3), type, 0);
            fb.AddOffset(field(4), options_table);
        }
        if (!custom_options.empty()) {
            fb.AddOffset(field(5), custom_bytes);
            fb.AddElement<int8_t>(field(6), 0, -1); // flexbuffers
        }
        operators.push_back(Offset<void>(fb.EndTable(start)));
    }

    // Call it once, after the last `tensor` and `op`: it writes out the collected lists and closes
    // the builder. The result is a copy, so it outlives the `Writer`.
    QByteArray finish(const std::vector<int32_t>& inputs, const std::vector<int32_t>& outputs) {
        const auto tensor_list = fb.CreateVector(tensors);
        const auto in = fb.CreateVector(inputs);
        const auto out = fb.CreateVector(outputs);
        const auto operator_list = fb.CreateVector(operators);
        const auto name = fb.CreateString("main");
        uoffset_t start = fb.StartTable();
        fb.AddOffset(field(0), tensor_list);
        fb.AddOffset(field(1), in);
        fb.AddOffset(field(2), out);
        fb.AddOffset(field(3), operator_list);
        fb.AddOffset(field(4), name);
        const std::vector<Offset<void>> subgraphs = {Offset<void>(fb.EndTable(start))};

        std::vector<Offset<void>> code_tables;
        for (const auto& [builtin, custom_name] : codes) {
            Offset<flatbuffers::String> text;
            if (!custom_name.empty())
                text = fb.CreateString(custom_name);
            start = fb.StartTable();
            // The kind is written twice, as the older 8-bit field and as the 32-bit one that
            // follows the version; the values used here fit both.
            fb.AddElement<int8_t>(field(0), int8_t(builtin), 0);
            if (!custom_name.empty())
                fb.AddOffset(field(1), text);
            fb.AddElement<int32_t>(field(2), 1, 0);
            fb.AddElement<int32_t>(field(3), builtin, -1);
            code_tables.push_back(Offset<void>(fb.EndTable(start)));
        }
        const auto code_list = fb.CreateVector(code_tables);
        const auto subgraph_list = fb.CreateVector(subgraphs);
        const auto description = fb.CreateString("colour squares");
        const auto buffer_list = fb.CreateVector(buffers);
        start = fb.StartTable();
        fb.AddElement<uint32_t>(field(0), 3, 0);
        fb.AddOffset(field(1), code_list);
        fb.AddOffset(field(2), subgraph_list);
        fb.AddOffset(field(3), description);
        fb.AddOffset(field(4), buffer_list);
        fb.Finish(Offset<void>(fb.EndTable(start)), "TFL3");
        return QByteArray(reinterpret_cast<const char*>(fb.GetBufferPointer()), qsizetype(fb.GetSize()));
    }
};

std::vector<uint8_t> post_processing_options(int max_detections, long long max_classes, bool root_outside,
                                             const QByteArray& damage, int damage_at) {
    flexbuffers::Builder options;
    const size_t map = options.StartMap();
    options.Int("max_detections", max_detections);
    options.Int("max_classes_per_detection", max_classes);
    options.Int("detections_per_class", 100);
    options.Bool("use_regular_nms", false);
    options.Float("nms_score_threshold", 0.25f);
    options.Float("nms_iou_threshold", 0.5f);
    options.Int("num_classes", 3);
    options.Float("y_scale", 10.f);
    options.Float("x_scale", 10.f);
    options.Float("h_scale", 5.f);
    options.Float("w_scale", 5.f);
    options.EndMap(map);
    options.Finish();
    // A copy, so that its bytes can be changed. With `root_outside`, an offset of 255 is put three
    // bytes before the end: in a buffer of 200 bytes that points from 197 back to -58. A buffer of
    // 256 bytes or more, or a wider offset, is left alone because 255 might then stay inside or be
    // only part of the offset.
    std::vector<uint8_t> bytes = options.GetBuffer();
    // The buffer ends with the root's offset back to its map, the map's type and the offset's width, here one byte.
    if (root_outside && bytes.size() < 0x100 && bytes.back() == 1)
        bytes[bytes.size() - 3] = 0xff;
    // Overwrites without growing the buffer: four bytes placed two before the end change just two,
    // and a negative position changes none.
    for (qsizetype i = 0; i < damage.size() && damage_at >= 0 && size_t(damage_at + i) < bytes.size(); ++i)
        bytes[size_t(damage_at + i)] = uint8_t(damage[i]);
    return bytes;
}

} // namespace

QByteArray Test_Model::bytes() const {
    Writer w;
    // Takes index 1 before any tensor adds content; later buffers move up by one, which works
    // because `tensor` reads its index from the list's size.
    if (unused_bytes > 0)
        w.buffers.push_back(w.buffer(std::vector<uint8_t>(size_t(unused_bytes), 0)));
    const int cell_height = height / cells;
    const int cell_width = width / cells;
    // The stride equals the filter, so windows do not overlap: 320 / 4 = 80 gives four windows
    // each way. The sizes are captured by value since the returned function outlives this call's
    // parameters.
    const auto pool = [&](int filter_height, int filter_width) {
        return [&w, filter_height, filter_width] {
            w.fb.AddElement<int8_t>(field(0), valid, 0);
            w.fb.AddElement<int32_t>(field(1), filter_width, 0);
            w.fb.AddElement<int32_t>(field(2), filter_height, 0);
            w.fb.AddElement<int32_t>(field(3), filter_width, 0);
            w.fb.AddElement<int32_t>(field(4), filter_height, 0);
        };
    };

    const int input = w.tensor("picture", {1, height, width, channels});
    const int averaged = w.tensor("cells", {1, cells, cells, channels});
    w.op(average_pool, {input}, {averaged}, pool_options, pool(cell_height, cell_width));
    if (cells_only)
        return w.finish({input}, {averaged});

    // Each class scores its own colour less the mean of the others: 1 for a pure colour, 0 for grey.
    std::vector<float> weights(size_t(4 * channels), 0.f);
    // Row 0 stays zero as the background class, so colours start at row 1. Pure red (1, 0, 0)
    // scores 1 for red and -0.5 for green and blue; grey (0.5, 0.5, 0.5) scores 0.5 - 0.25 - 0.25
    // = 0 for each.
    for (int cls = 1; cls < 4; ++cls)
        for (int c = 0; c < channels; ++c)
            weights[size_t(cls * channels + c)] = c == cls - 1 ? 1.f : -0.5f;
    const int kernel = w.tensor("kernel", {4, 1, 1, channels}, float32, weights);
    const int bias = w.tensor("bias", {4}, float32, {0.f, 0.f, 0.f, 0.f});
    const int scored = w.tensor("cell scores", {1, cells, cells, 4});
    w.op(conv, {averaged, kernel, bias}, {scored}, conv_options, [&w] {
        w.fb.AddElement<int8_t>(field(0), valid, 0);
        w.fb.AddElement<int32_t>(field(1), 1, 0);
        w.fb.AddElement<int32_t>(field(2), 1, 0);
    });

    const std::vector<int32_t> prediction_shape = {1, cells * cells, 4};
    // Made here because the options function below runs inside an open table, where no vector can
    // be created.
    const auto prediction_dims = w.fb.CreateVector(prediction_shape);
    const int predictions = w.tensor("class predictions", prediction_shape);
    w.op(reshape, {scored}, {predictions}, reshape_options,
         [&w, prediction_dims] { w.fb.AddOffset(field(0), prediction_dims); });

    // Each anchor is its cell (centre y, centre x, height, width); the encodings leave them as they are.
    std::vector<float> anchors;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            anchors.insert(anchors.end(),
                           {(float(row) + 0.5f) / cells, (float(column) + 0.5f) / cells, 1.f / cells, 1.f / cells});
    // Encodings are offsets relative to the anchor, with sizes as exponents, so zeros give the
    // anchor itself whatever the scales. Row 1, column 2 has centre (0.375, 0.625) and size 0.25,
    // thus a box from (0.25, 0.5) to (0.5, 0.75). Neighbouring boxes share only edges, so overlap
    // suppression removes none of them.
    const int encodings =
        w.tensor("box encodings", {1, cells * cells, 4}, float32, std::vector<float>(size_t(cells * cells * 4), 0.f));
    const int anchor_tensor = w.tensor("anchors", {cells * cells, 4}, float32, anchors);
    const int boxes = w.tensor("detection boxes", {1, max_detections, 4});
    const int classes = w.tensor("detection classes", {1, max_detections});
    const int scores = w.tensor("detection scores", {1, max_detections});
    const int count = w.tensor("detection count", {1});
    // Inputs and outputs are matched by position, so their order is fixed by the operation. It has
    // no built-in options table; its settings travel as custom bytes and it is found by name.
    w.op(custom, {encodings, predictions, anchor_tensor}, {boxes, classes, scores, count}, none, {},
         post_processing_options(max_detections, max_classes_per_detection, options_root_outside, options_damage,
                                 options_damage_at),
         "TFLite_Detection_PostProcess");

    if (fails_on_full_colour) {
        // A side branch that reshapes one value by a shape taken from the picture: 1 × 1 × 1, unless a colour's mean
        // is 1, which makes a dimension 2 and the reshape fail while the model runs.
        const int mean = w.tensor("mean", {1, 1, 1, channels});
        w.op(average_pool, {input}, {mean}, pool_options, pool(height, width));
        const int one = w.tensor("one", {1}, float32, {1.f});
        const int shifted = w.tensor("mean plus one", {1, 1, 1, channels});
        w.op(add, {mean, one}, {shifted}, add_options, [] {});
        const std::vector<int32_t> flat_shape = {channels};
        const auto flat_dims = w.fb.CreateVector(flat_shape);
        const int flat = w.tensor("flat", flat_shape);
        w.op(reshape, {shifted}, {flat}, reshape_options, [&w, flat_dims] { w.fb.AddOffset(field(0), flat_dims); });
        const int shape = w.tensor("shape", {channels}, int32);
        // The cast cuts off the fraction: a mean of 0.99 becomes 1.99 and then 1, while a mean of
        // 1 becomes 2, and the single seed value cannot fill that shape.
        w.op(cast, {flat}, {shape}, none, {});
        const int seed = w.tensor("seed", {1}, float32, {0.5f});
        const int reshaped = w.tensor("reshaped seed", {1, 1, 1});
        w.op(reshape, {seed, shape}, {reshaped}, none, {});
    }
    // The model lists its outputs in a different order from the post-processing operation, so code
    // that reads them by position has to follow this one.
    return w.finish({input}, {scores, boxes, count, classes});
}
