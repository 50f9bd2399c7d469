// The checks around the detector's model: what is decided once TensorFlow Lite has read a model file, and what is
// made of a picture and of the model's outputs on each run.
//
// The input describes a real model of the test detector's kind, written as a file and loaded from those bytes, of
// some input size, number of channels, number of detections, with or without its detection outputs, and with its
// post-processing's options as they are or with bytes written over them; then a picture. The interpreter runs in a
// process of its own, where a damaged model may crash it: the detector must then refuse the model or fail the
// analysis, and go on. Beyond not failing, only a model of the detector's inputs and outputs may be held, and a held
// one must answer, for any picture, only detections of its classes, of a score from 0 to 1, inside the picture, or
// say that it failed and leave none; one with damaged options may answer any detections.

#include "application.h"
#include "modules/operations/detector/ssd.h"
#include "test_model/test_model.h"

#include <QImage>

#include <cstdint>

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t next() {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

constexpr int sides[] = {4, 8, 12, 16, 20, 320, SSD::largest_side, SSD::largest_side + 4};
constexpr int counts[] = {SSD::detections, 1, 10, SSD::detections + 1};

/// A picture of the size the input gives, none for a side of 0, coloured by the rest of the input.
QImage picture_of(Input& input) {
    const int width = input.next() % 32;
    const int height = input.next() % 32;
    if (width == 0 || height == 0)
        return {};
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    for (int y = 0; y < height && input.size > 0; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < width * 3 && input.size > 0; ++x)
            row[x] = input.next();
    }
    return picture;
}

bool is_none(const SSD::Result& result) {
    return result.classID == -1 && result.score == 0.f && result.rect.isNull();
}

/// The box of a detection: its left and right inside the picture, and its y (measured upwards from the bottom edge,
/// at the top of the box) and height no larger than the picture's.
bool inside_picture(const QRectF& rect) {
    constexpr double margin = 1e-6;
    const auto fraction = [](double value) { return value >= -margin && value <= 1 + margin; };
    return fraction(rect.left()) && fraction(rect.right()) && rect.width() >= 0 && fraction(rect.y()) &&
           fraction(rect.height());
}

/// A model whose post-processing options are damaged may still be accepted, and then detect anything at all: of its
/// detections, only that they come from a run is checked.
void run(SSD& ssd, const QImage& picture, bool may_fail, bool damaged) {
    SSD::Results results;
    results.fill({.classID = 7, .score = 0.5f, .rect = QRectF(0, 0, 1, 1)});
    QString error;
    const bool ran = ssd.Invoke(picture, results, error);
    check(ran || !error.isEmpty());
    check(ran || may_fail || picture.isNull());
    check(!ran || !picture.isNull());
    for (const SSD::Result& result : results)
        check(is_none(result) ||
              (ran && (damaged || (result.classID >= 0 && result.classID <= 2 && result.score > 0.f &&
                                   result.score <= 1.f && inside_picture(result.rect)))));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input{data, size};
    Test_Model model;
    model.height = sides[input.next() % std::size(sides)];
    model.width = sides[input.next() % std::size(sides)];
    model.channels = 1 + input.next() % 4;
    model.max_detections = counts[input.next() % std::size(counts)];
    const std::uint8_t flags = input.next();
    model.cells_only = flags & 1;
    model.fails_on_full_colour = flags & 2;
    const bool damaged = flags & 4;
    if (damaged) {
        model.options_damage_at = input.next();
        for (int length = 1 + input.next() % 8; length > 0; --length)
            model.options_damage += char(input.next());
    }

    const bool detector_input = model.channels == 3 && !model.cells_only && model.height <= SSD::largest_side &&
                                model.width <= SSD::largest_side;
    const bool detector = detector_input && model.max_detections == SSD::detections;
    std::unique_ptr<SSD> ssd;
    QStringList log;
    try {
        ssd = std::make_unique<SSD>(model.bytes(), &log);
    } catch (const Model_Refused&) {
        check(!detector || damaged);
        return 0;
    }
    // Damaged options can make a detector of one that was not: the number of detections is theirs.
    check(detector || (damaged && detector_input));
    check(ssd->width() == model.width && ssd->height() == model.height);
    check(!log.isEmpty());

    run(*ssd, picture_of(input), model.fails_on_full_colour || damaged, damaged);
    run(*ssd, QImage(), false, damaged);
    return 0;
}
