/*
 * Times the photo detector at three depths: one inference on a picture of 320 × 320, a whole
 * detection with the model already loaded, and the longest hold on the event loop when loading and
 * analysing start together. The fixture first writes the model, labels and scores into the
 * device's data folder. Answers come through callbacks, so the tests turn the event loop
 * themselves until the answer has been stored.
 */
#include "modules/operations/detector/ssd.h"
#include "modules/operations/detector/ssd_detector.h"
#include "support/device/test_device.h"
#include "support/figures.h"
#include "test_model/test_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// A photo of 1024 × 768, as the camera gives it, with a red and a blue square among noise.
QImage camera_photo() {
    // The noise keeps each channel below 200, so the squares, with a full 255 in one channel,
    // stand out from it.
    QImage image(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 200, (x + y * 3) % 200, (x ^ y) % 200));
    QPainter painter(&image);
    painter.fillRect(0, 0, 256, 192, Qt::red);
    painter.fillRect(768, 576, 256, 192, Qt::blue);
    return image;
}

struct Detector_Figures : testing::Test {
    Detector_Figures() {
        const std::pair<QString, QByteArray> files[] = {{"tfliteModel.tflite", Test_Model{}.bytes()},
                                                        {"labels.txt", test_model_labels},
                                                        {"scores.txt", test_model_scores}};
        for (const auto& [name, content] : files) {
            QFile file(device.folders().in_data(name));
            // A short write fails too. The check is an EXPECT because a gtest ASSERT returns from
            // its function, which a constructor does not allow.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
    }

    /// Turns the event loop until `done`, and gives the longest that one turn held it, in milliseconds.
    static double longest_turn_until(const std::function<bool()>& done) {
        // There is no time limit: `done` has to be something that an event will make true. If it
        // holds from the start, the result is 0.
        double longest = 0;
        QElapsedTimer timer;
        while (!done()) {
            timer.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
        }
        return longest;
    }

    Test_Device device;
};

TEST_F(Detector_Figures, inference) {
    SSD ssd(Test_Model{}.bytes());
    QImage picture(320, 320, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    SSD::Results results;
    QString error;
    // This first call stays out of the median and ends the test if the model cannot run.
    ASSERT_TRUE(ssd.Invoke(picture, results, error)) << error.toStdString();
    report("ops.inference_ms",
           median_of(21, [&] { return milliseconds_of([&] { EXPECT_TRUE(ssd.Invoke(picture, results, error)); }); }));
}

TEST_F(Detector_Figures, detection_of_a_photo) {
    SsdDetector detector;
    bool ready = false;
    detector.Load([&](bool init) { ready = init; });
    longest_turn_until([&] { return ready; });
    ASSERT_TRUE(detector.Init());
    const QImage photo = camera_photo();
    report("ops.detect_ms", median_of(11, [&] {
               std::optional<Detector_Answer> answer;
               const double ms = milliseconds_of([&] {
                   detector.AnalyzeImage(photo, [&](Detector_Answer given) { answer = std::move(given); });
                   longest_turn_until([&] { return answer.has_value(); });
               });
               // Green is not in the photo, so finding it would be a false detection.
               EXPECT_TRUE(answer->found["red"] && answer->found["blue"] && !answer->found["green"]);
               return ms;
           }));
}

TEST_F(Detector_Figures, stall_of_a_check) {
    const QImage photo = camera_photo();
    report("ops.detect_stall_ms", median_of(11, [&] {
               // A new detector for each run keeps the loading within the figure.
               SsdDetector detector;
               std::optional<Detector_Answer> answer;
               QElapsedTimer calls;
               calls.start();
               detector.Load();
               detector.AnalyzeImage(photo, [&](Detector_Answer given) { answer = std::move(given); });
               // The two calls may hold the thread before the loop turns at all, so their time
               // competes with the longest turn: 12 ms in the calls and 9 ms in a turn give 12.
               const double in_calls = double(calls.nsecsElapsed()) / 1e6;
               const double longest = longest_turn_until([&] { return answer.has_value(); });
               EXPECT_TRUE(answer->analysed && answer->found["red"]);
               return std::max(in_calls, longest);
           }));
}

} // namespace
