// Runs a detector's model under TensorFlow Lite for the application, which starts this program beside itself and
// speaks to it over its standard input and output (see interpreter_protocol.h). A model that crashes the interpreter
// ends this process only. It lives as long as the application's end of the socket, and no longer: that end closes when
// the application closes it or ends, in whatever way, and with no regard to which of its threads started this one.

#include "modules/operations/detector/interpreter_protocol.h"

#include <tensorflow/lite/c/c_api.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Only serve clears it, before it runs each picture, so a refusal in check_shapes can also quote
// what was reported while the interpreter was created.
std::string messages; // what the interpreter reported during the current step

void collect_message(void*, const char* format, va_list arguments) {
    // A report longer than 1023 characters is cut; vsnprintf still ends it with a zero, which the
    // append below needs.
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    if (!messages.empty())
        messages += "; ";
    messages += line.data();
}

// Loops because a read may deliver fewer bytes than asked for. The end of the input or an error
// gives false, even when part of the buffer is already filled; a size of 0 gives true without
// reading.
bool read_all(void* to, size_t size) {
    auto* at = static_cast<char*>(to);
    while (size > 0) {
        const ssize_t got = read(STDIN_FILENO, at, size);
        if (got <= 0)
            return false;
        at += got;
        size -= size_t(got);
    }
    return true;
}

// The counterpart of read_all: a write may also take only part of the bytes, so it goes on from
// where the last one stopped.
bool write_all(const void* from, size_t size) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t put = write(STDOUT_FILENO, at, size);
        if (put <= 0)
            return false;
        at += put;
        size -= size_t(put);
    }
    return true;
}

// Sends the value's bytes as they lie in memory, so both ends must agree on its size and layout,
// and T must hold no pointers.
template <class T>
bool write_value(const T& value) {
    return write_all(&value, sizeof value);
}

// The text goes out without a closing zero, so its length comes first: "abc" is sent as the
// status, a 32-bit 3 and three bytes.
bool write_answer(Interpreter_Status status, const std::string& text) {
    return write_value(status) && write_value(std::uint32_t(text.size())) && write_all(text.data(), text.size());
}

std::string type_name(TfLiteType type) {
    switch (type) {
    case kTfLiteFloat32: return "float32";
    case kTfLiteInt32: return "int32";
    case kTfLiteUInt8: return "uint8";
    case kTfLiteInt64: return "int64";
    case kTfLiteInt8: return "int8";
    case kTfLiteFloat16: return "float16";
    default: return "type " + std::to_string(int(type));
    }
}

std::vector<int> shape_of(const TfLiteTensor* tensor) {
    std::vector<int> shape;
    for (int i = 0; i < TfLiteTensorNumDims(tensor); ++i)
        shape.push_back(TfLiteTensorDim(tensor, i));
    return shape;
}

// Gives one line for the log, such as "image float32 [1, 320, 320, 3] scale 0 zero point 0".
std::string describe(const TfLiteTensor* tensor) {
    std::string dims;
    for (const int dim : shape_of(tensor))
        dims += (dims.empty() ? "" : ", ") + std::to_string(dim);
    const TfLiteQuantizationParams quantization = TfLiteTensorQuantizationParams(tensor);
    std::array<char, 32> scale{};
    std::snprintf(scale.data(), scale.size(), "%g", double(quantization.scale));
    // A tensor may have no name, and a std::string must not be built from a null pointer.
    return std::string(TfLiteTensorName(tensor) ? TfLiteTensorName(tensor) : "") + " " +
           type_name(TfLiteTensorType(tensor)) + " [" + dims + "] scale " + scale.data() + " zero point " +
           std::to_string(quantization.zero_point);
}

// [1, 10, 4] gives 40; a tensor without dimensions gives 1.
long elements_of(const TfLiteTensor* tensor) {
    long count = 1;
    for (const int dim : shape_of(tensor))
        count *= dim;
    return count;
}

// Thrown on the way to the first answer and caught in main, which sends `why` to the application
// in place of the log.
struct Refused {
    std::string why;
};

/// Describes the tensors in `log` and prepares the interpreter for pictures of its input, or throws `Refused` when
/// its inputs and outputs are not those of a detector.
void check_shapes(TfLiteInterpreter* interpreter, std::string& log, int& height, int& width) {
    const int inputs = TfLiteInterpreterGetInputTensorCount(interpreter);
    const int outputs = TfLiteInterpreterGetOutputTensorCount(interpreter);
    for (int i = 0; i < inputs; ++i)
        log += "intput " + std::to_string(i) + ": " + describe(TfLiteInterpreterGetInputTensor(interpreter, i)) + "\n";
    for (int i = 0; i < outputs; ++i)
        log += "output " + std::to_string(i) + ": " + describe(TfLiteInterpreterGetOutputTensor(interpreter, i)) + "\n";
    if (inputs != 1)
        throw Refused{"the model takes " + std::to_string(inputs) + " inputs, not one picture"};
    TfLiteTensor* input = TfLiteInterpreterGetInputTensor(interpreter, 0);
    const std::vector<int> shape = shape_of(input);
    // The number of dimensions is tested before any is read, so a shorter shape is refused without
    // indexing past its end. The limit on both sides also bounds the buffer that serve allocates.
    if (TfLiteTensorType(input) != kTfLiteFloat32 || shape.size() != 4 || shape[0] != 1 || shape[3] != 3 ||
        shape[1] < 1 || shape[1] > interpreter_largest_side || shape[2] < 1 || shape[2] > interpreter_largest_side)
        throw Refused{"the model's input is not a float32 picture of [1, height, width, 3] up to " +
                      std::to_string(interpreter_largest_side)};
    // Tensors must be allocated before a picture can be copied in. Allocation also settles the
    // output shapes, which is why the outputs are checked only after it.
    if (TfLiteInterpreterResizeInputTensor(interpreter, 0, shape.data(), int(shape.size())) != kTfLiteOk ||
        TfLiteInterpreterAllocateTensors(interpreter) != kTfLiteOk)
        throw Refused{"the interpreter cannot prepare the model: " + messages};
    height = shape[1];
    width = shape[2];

    if (outputs != 4)
        throw Refused{"the model has " + std::to_string(outputs) + " outputs, not four"};
    constexpr long detections = interpreter_detections;
    // Element counts by output index: scores, boxes of four numbers, the count, classes. With 10
    // detections they would be 10, 40, 1 and 10.
    const std::array<long, 4> expected = {detections, detections * 4, 1, detections};
    for (int i = 0; i < outputs; ++i) {
        const TfLiteTensor* output = TfLiteInterpreterGetOutputTensor(interpreter, i);
        const long count = elements_of(output);
        // The last dimension of the boxes is tested too, because [1, 4, N] has as many elements as
        // [1, N, 4]. A shape without dimensions counts 1 element and fails before back() is called
        // on it.
        const bool right = TfLiteTensorType(output) == kTfLiteFloat32 && count == expected[size_t(i)] &&
                           TfLiteTensorByteSize(output) == size_t(count) * sizeof(float) &&
                           (i != 1 || shape_of(output).back() == 4);
        if (!right)
            throw Refused{"the model's output " + std::to_string(i) +
                          " is not the float32 scores, boxes, count and classes of " + std::to_string(detections) +
                          " detections"};
    }
}

/// Answers pictures until the socket closes.
int serve(TfLiteInterpreter* interpreter, int height, int width) {
    // Allocated once and reused. A model of 320 by 320 takes 320 * 320 * 3 = 307200 floats, or
    // 1228800 bytes, per picture.
    std::vector<float> input(size_t(height) * size_t(width) * 3);
    Interpreter_Outputs outputs{};
    const auto copy_out = [&](int index, float* to, size_t count) {
        return TfLiteTensorCopyToBuffer(TfLiteInterpreterGetOutputTensor(interpreter, index), to,
                                        count * sizeof(float));
    };
    // A picture carries no length of its own: the application derives it from the height and width
    // that main has sent. Input that ends partway through a picture ends the loop as well.
    while (read_all(input.data(), input.size() * sizeof(float))) {
        messages.clear();
        // The chain stops at the first step that fails, and `outputs` is sent only when all have
        // succeeded, so values left from an earlier picture never go out. The indexes are those
        // that check_shapes has verified.
        const bool ran = TfLiteTensorCopyFromBuffer(TfLiteInterpreterGetInputTensor(interpreter, 0), input.data(),
                                                    input.size() * sizeof(float)) == kTfLiteOk &&
                         TfLiteInterpreterInvoke(interpreter) == kTfLiteOk &&
                         copy_out(1, outputs.boxes, std::size(outputs.boxes)) == kTfLiteOk &&
                         copy_out(3, outputs.classes, std::size(outputs.classes)) == kTfLiteOk &&
                         copy_out(0, outputs.scores, std::size(outputs.scores)) == kTfLiteOk &&
                         copy_out(2, &outputs.count, 1) == kTfLiteOk;
        // The status tells the application what follows: the fixed block of outputs, or a length
        // and a text. A failed picture does not end the service; the loop goes on to the next.
        const bool answered = ran ? write_value(Interpreter_Status::ready) && write_value(outputs)
                                  : write_answer(Interpreter_Status::failed,
                                                 messages.empty() ? std::string("the interpreter failed") : messages);
        if (!answered)
            return 1;
    }
    return 0;
}

/// Ends the process once the application's end of the socket has closed, whatever the interpreter is doing then:
/// reading the model, or inside a model that runs without end. It only watches, and reads nothing.
void end_with_the_application() {
    std::thread([] {
        // POLLRDHUP reports the closed end even while unread bytes are waiting. POLLIN is left out
        // because each arriving picture would wake the thread and end the process.
        pollfd socket{.fd = STDIN_FILENO, .events = POLLRDHUP, .revents = 0};
        // Only an interrupted wait is repeated; any other return, a failure of poll included,
        // leads to the exit.
        while (::poll(&socket, 1, -1) < 0 && errno == EINTR) {
        }
        // Runs no destructors or exit handlers, which could clash with the main thread while it is
        // still inside the interpreter.
        std::_Exit(0);
    }).detach();
}

} // namespace

// The input brings the model's size, its bytes and the thread count, then pictures. The result is
// 0 only when serve ends because its input did; a refusal or a failed transfer gives 1.
int main() {
    // Nothing of the application's but the socket and standard error, and no life beyond the application's.
    close_range(3, ~0u, 0);
    // Started before the first read, so that loading a model is already covered.
    end_with_the_application();

    std::uint64_t size = 0;
    // Checked before memory is allocated for it: 2147483648 bytes still pass, one more does not.
    if (!read_all(&size, sizeof size) || size > (std::uint64_t(1) << 31))
        return 1;
    std::vector<char> model(size);
    std::int32_t threads = 1;
    if (!read_all(model.data(), model.size()) || !read_all(&threads, sizeof threads))
        return 1;

    TfLiteInterpreterOptions* options = TfLiteInterpreterOptionsCreate();
    TfLiteInterpreterOptionsSetNumThreads(options, threads < 1 ? 1 : threads);
    TfLiteInterpreterOptionsSetErrorReporter(options, collect_message, nullptr);
    // TensorFlow Lite uses these bytes in place, so `model` must stay alive and unchanged until
    // the interpreter is gone.
    TfLiteModel* read = TfLiteModelCreate(model.data(), model.size());
    TfLiteInterpreter* interpreter = read ? TfLiteInterpreterCreate(read, options) : nullptr;
    int status = 1;
    try {
        if (!read)
            throw Refused{"the interpreter cannot read the model"};
        if (!interpreter)
            throw Refused{"the interpreter refused the model: " + messages};
        std::string log;
        std::int32_t height = 0;
        std::int32_t width = 0;
        check_shapes(interpreter, log, height, width);
        // Height and width follow only a ready answer; after a refusal nothing comes behind the
        // text.
        if (write_answer(Interpreter_Status::ready, log) && write_value(height) && write_value(width))
            status = serve(interpreter, height, width);
    } catch (const Refused& refused) {
        write_answer(Interpreter_Status::refused, refused.why);
    }
    // Either pointer is null when its creation failed. The interpreter goes before the model it
    // was built on.
    if (interpreter)
        TfLiteInterpreterDelete(interpreter);
    if (read)
        TfLiteModelDelete(read);
    TfLiteInterpreterOptionsDelete(options);
    return status;
}
