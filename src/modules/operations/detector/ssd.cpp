#include "modules/operations/detector/ssd.h"

#include <tensorflow/lite/c/c_api.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

void collect_message(void* user_data, const char* format, va_list arguments) {
    auto& ssd = *static_cast<SSD*>(user_data);
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    if (!ssd.messages_.empty())
        ssd.messages_ += "; ";
    ssd.messages_ += line.data();
}

namespace {

QString type_name(TfLiteType type) {
    switch (type) {
    case kTfLiteFloat32: return "float32";
    case kTfLiteInt32: return "int32";
    case kTfLiteUInt8: return "uint8";
    case kTfLiteInt64: return "int64";
    case kTfLiteInt8: return "int8";
    case kTfLiteFloat16: return "float16";
    default: return QString("type %1").arg(int(type));
    }
}

std::vector<int> shape_of(const TfLiteTensor* tensor) {
    std::vector<int> shape;
    for (int i = 0; i < TfLiteTensorNumDims(tensor); ++i)
        shape.push_back(TfLiteTensorDim(tensor, i));
    return shape;
}

QString describe(const TfLiteTensor* tensor) {
    QStringList dims;
    for (const int dim : shape_of(tensor))
        dims << QString::number(dim);
    const TfLiteQuantizationParams quantization = TfLiteTensorQuantizationParams(tensor);
    return QString("%1 %2 [%3] scale %4 zero point %5")
        .arg(QString::fromUtf8(TfLiteTensorName(tensor)), type_name(TfLiteTensorType(tensor)), dims.join(", "),
             QString::number(quantization.scale), QString::number(quantization.zero_point));
}

long elements_of(const TfLiteTensor* tensor) {
    long count = 1;
    for (const int dim : shape_of(tensor))
        count *= dim;
    return count;
}

int class_id_of(float value) {
    if (!std::isfinite(value) || value <= float(std::numeric_limits<int>::min()) ||
        value >= float(std::numeric_limits<int>::max()))
        return -1;
    return int(value); // toward zero
}

} // namespace

SSD::SSD(QByteArray model, QStringList* log) : bytes_(std::move(model)) {
    try {
        options_ = TfLiteInterpreterOptionsCreate();
        TfLiteInterpreterOptionsSetNumThreads(options_, std::max(1, QThread::idealThreadCount()));
        TfLiteInterpreterOptionsSetErrorReporter(options_, collect_message, this);
        model_ = TfLiteModelCreate(bytes_.constData(), size_t(bytes_.size()));
        if (!model_)
            throw Model_Refused("the interpreter cannot read the model");
        interpreter_ = TfLiteInterpreterCreate(model_, options_);
        if (!interpreter_)
            throw Model_Refused("the interpreter refused the model: " + messages_);
        check_shapes(log);
    } catch (...) {
        release();
        throw;
    }
}

SSD::~SSD() {
    release();
}

void SSD::release() {
    if (interpreter_)
        TfLiteInterpreterDelete(interpreter_);
    if (model_)
        TfLiteModelDelete(model_);
    if (options_)
        TfLiteInterpreterOptionsDelete(options_);
    interpreter_ = nullptr;
    model_ = nullptr;
    options_ = nullptr;
}

void SSD::check_shapes(QStringList* log) {
    const int inputs = TfLiteInterpreterGetInputTensorCount(interpreter_);
    const int outputs = TfLiteInterpreterGetOutputTensorCount(interpreter_);
    if (log) {
        for (int i = 0; i < inputs; ++i)
            log->append(
                QString("intput %1: %2").arg(i).arg(describe(TfLiteInterpreterGetInputTensor(interpreter_, i))));
        for (int i = 0; i < outputs; ++i)
            log->append(
                QString("output %1: %2").arg(i).arg(describe(TfLiteInterpreterGetOutputTensor(interpreter_, i))));
    }
    if (inputs != 1)
        throw Model_Refused("the model takes " + std::to_string(inputs) + " inputs, not one picture");
    TfLiteTensor* input = TfLiteInterpreterGetInputTensor(interpreter_, 0);
    const std::vector<int> shape = shape_of(input);
    if (TfLiteTensorType(input) != kTfLiteFloat32 || shape.size() != 4 || shape[0] != 1 || shape[3] != 3 ||
        shape[1] < 1 || shape[1] > largest_side || shape[2] < 1 || shape[2] > largest_side)
        throw Model_Refused("the model's input is not a float32 picture of [1, height, width, 3] up to " +
                            std::to_string(largest_side));
    if (TfLiteInterpreterResizeInputTensor(interpreter_, 0, shape.data(), int(shape.size())) != kTfLiteOk ||
        TfLiteInterpreterAllocateTensors(interpreter_) != kTfLiteOk)
        throw Model_Refused("the interpreter cannot prepare the model: " + messages_);
    height_ = shape[1];
    width_ = shape[2];

    if (outputs != 4)
        throw Model_Refused("the model has " + std::to_string(outputs) + " outputs, not four");
    const std::array<long, 4> expected = {detections, detections * 4, 1, detections};
    for (int i = 0; i < outputs; ++i) {
        const TfLiteTensor* output = TfLiteInterpreterGetOutputTensor(interpreter_, i);
        const long count = elements_of(output);
        const bool right = TfLiteTensorType(output) == kTfLiteFloat32 && count == expected[size_t(i)] &&
                           TfLiteTensorByteSize(output) == size_t(count) * sizeof(float) &&
                           (i != 1 || shape_of(output).back() == 4);
        if (!right)
            throw Model_Refused("the model's output " + std::to_string(i) +
                                " is not the float32 scores, boxes, count and classes of " +
                                std::to_string(detections) + " detections");
    }
    input_.assign(size_t(width_) * size_t(height_) * 3, 0.f);
    clear_outputs();
}

bool SSD::to_input(const QImage& picture, int width, int height, std::vector<float>& input) {
    const QImage target = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    if (target.isNull())
        return false;
    input.resize(size_t(width) * size_t(height) * 3);
    float* out = input.data();
    for (int y = 0; y < height; ++y) {
        const uchar* row = target.constScanLine(y);
        for (int x = 0; x < width * 3; ++x)
            *out++ = float(row[x]) / 255.f;
    }
    return true;
}

bool SSD::Invoke(const QImage& picture, Results& results, QString& error) {
    const std::lock_guard lock(running_);
    if (!to_input(picture, width_, height_, input_)) {
        error = "there is no picture";
        clear_outputs();
        GetResults(results);
        return false;
    }
    messages_.clear();
    const auto copy_out = [this](int index, float* to, size_t count) {
        return TfLiteTensorCopyToBuffer(TfLiteInterpreterGetOutputTensor(interpreter_, index), to,
                                        count * sizeof(float));
    };
    const bool ran = TfLiteTensorCopyFromBuffer(TfLiteInterpreterGetInputTensor(interpreter_, 0), input_.data(),
                                                input_.size() * sizeof(float)) == kTfLiteOk &&
                     TfLiteInterpreterInvoke(interpreter_) == kTfLiteOk &&
                     copy_out(1, outputs0_.data(), outputs0_.size()) == kTfLiteOk &&
                     copy_out(3, outputs1_.data(), outputs1_.size()) == kTfLiteOk &&
                     copy_out(0, outputs2_.data(), outputs2_.size()) == kTfLiteOk &&
                     copy_out(2, &count_, 1) == kTfLiteOk;
    if (!ran) {
        error = QString::fromStdString(messages_.empty() ? std::string("the interpreter failed") : messages_);
        clear_outputs();
    }
    GetResults(results);
    return ran;
}

void SSD::clear_outputs() {
    count_ = 0;
    outputs0_.fill(0.f);
    outputs1_.fill(0.f);
    outputs2_.fill(0.f);
}

// The post-processing fills only as many entries as it counts: those past the count hold whatever its memory held,
// often an earlier photo's detections, and so are no detection at all.
void SSD::GetResults(Results& results) const {
    const size_t counted = std::isfinite(count_) ? size_t(std::clamp(count_, 0.f, float(detections))) : 0;
    for (size_t n = 0; n < size_t(detections); ++n) {
        if (n >= counted) {
            results[n] = {.classID = -1};
            continue;
        }
        const float top = outputs0_[n * 4];
        const float left = outputs0_[n * 4 + 1];
        const float bottom = outputs0_[n * 4 + 2];
        const float right = outputs0_[n * 4 + 3];
        results[n] = {.classID = class_id_of(outputs1_[n]),
                      .score = outputs2_[n],
                      .rect = QRectF(left, 1 - top, right - left, (1 - top) - (1 - bottom))};
    }
}
