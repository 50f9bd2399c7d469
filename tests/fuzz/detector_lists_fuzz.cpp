// The detector's labels and thresholds files as the download writes them, read by the detector and used to answer.
//
// The input is the labels file, then a zero byte and the thresholds file. Beyond not failing, the detector must hold
// lists only when both files are UTF-8 text, name each label of the labels file as its class, and answer with every
// label, finding one only for a detection of that class that scores at least its threshold.

#include "application.h"
#include "modules/operations/detector/detector_lists.h"
#include "modules/operations/detector/ssd_detector.h"

#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

void write(const QString& name, const QByteArray& content) {
    QSaveFile file(device().folders().in_data(name));
    check(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(content);
    check(file.commit());
}

bool is_utf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

/// Detections of every class id from one below the first to one past the last, and of extreme ones, at scores
/// from 0 to 1 and beyond.
SSD::Results detections_for(int classes) {
    static constexpr float scores[] = {0.f,  0.25f, 0.5f, 0.55f, 0.6f,
                                       0.7f, 1.f,   2.f,  -1.f,  std::numeric_limits<float>::quiet_NaN()};
    SSD::Results results;
    for (int n = 0; n < SSD::detections; ++n) {
        int id = n % (classes + 2) - 1;
        if (n == SSD::detections - 1)
            id = std::numeric_limits<int>::max();
        results[size_t(n)] = {.classID = id, .score = scores[size_t(n) % std::size(scores)]};
    }
    return results;
}

void check_answer(const Detector_Lists& lists) {
    const SSD::Results results = detections_for(int(lists.labels.size()));
    const Detector_Answer answer = lists.answer(results);
    check(answer.analysed && answer.lines.size() == SSD::detections);
    check(answer.found.size() == size_t(QSet<QString>(lists.labels.begin(), lists.labels.end()).size()));
    for (const auto& [label, found] : answer.found) {
        check(lists.labels.contains(label));
        bool earned = false;
        for (const SSD::Result& result : results) {
            const std::optional<float> threshold = lists.threshold_of(result.classID);
            const bool of_label =
                result.classID >= 0 && result.classID < lists.labels.size() && lists.labels[result.classID] == label;
            earned = earned || (of_label && threshold && result.score >= *threshold);
        }
        check(found == earned);
    }
    for (int id = -1; id <= lists.scores.size(); ++id)
        if (const std::optional<float> threshold = lists.threshold_of(id))
            check(std::isfinite(*threshold));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    set_up_application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QByteArray labels = split < 0 ? input : input.left(split);
    const QByteArray scores = split < 0 ? QByteArray() : input.sliced(split + 1);
    write(SsdDetector::defaultLabelsName, labels);
    write(SsdDetector::defaultScoresName, scores);

    SsdDetector detector;
    std::optional<bool> loaded;
    detector.LoadLabelsScores(SsdDetector::defaultLabelsName, SsdDetector::defaultScoresName,
                              [&](bool done) { loaded = done; });
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const bool text = is_utf8(labels) && is_utf8(scores);
    const Detector_Lists lists = Detector_Lists::read(QString::fromUtf8(labels), QString::fromUtf8(scores));
    check(*loaded == (text && lists.duplicate().isNull()));
    for (int id = -1; id <= lists.labels.size(); ++id)
        check(detector.GetLabelName(id) == (text && id >= 0 && id < lists.labels.size() ? lists.labels[id] : "?"));
    check_answer(lists);
    return 0;
}
