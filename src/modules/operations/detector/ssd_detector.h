#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class SSD;
struct Detector_Lists;

/// What one analysis of a photo gives. The caller owns it: the next analysis changes nothing in it.
struct Detector_Answer {
    /// False when there was no usable detector or the inference failed: then no label is found.
    bool analysed = false;
    /// Every label of the labels file, found or not.
    std::map<QString, bool> found;
    /// One readable line for each of the model's detections, for the check's record.
    QStringList lines;
    /// Why the photo was not analysed.
    QString error;
};

/// The protective-equipment detector of the PPE scene: a single-shot detection model on the device, with its labels and
/// the minimum score of each. Loading and analysing run on a worker; answers come back on the main thread, only while
/// the detector lives, so a scene that owns one hears nothing after it has ended.
class SsdDetector : public QObject {
    Q_OBJECT
public:
    static inline const QString defaultFileName = "tfliteModel.tflite";
    static inline const QString defaultLabelsName = "labels.txt";
    static inline const QString defaultScoresName = "scores.txt";

    explicit SsdDetector(QObject* parent = nullptr);
    ~SsdDetector() override;

    /// Whether a model that the interpreter accepts is held, with labels and thresholds, so that a photo can be
    /// analysed.
    bool Init() const;

    /// Loads the model, the labels and the thresholds from the data folder, then calls `done` with `Init()`.
    void Load(std::function<void(bool ready)> done = {});

    /// Loads the model of that name from the data folder (".tflite" is added when missing). `done` tells whether it was
    /// accepted: a missing file, one that the interpreter refuses, or inputs and outputs of another shape keep the
    /// model held before.
    void LoadTFliteFile(const QString& name, std::function<void(bool loaded)> done = {});

    /// Loads the labels and thresholds of those names from the data folder (".txt" is added when missing).
    void LoadLabelsScores(const QString& labelFile, const QString& scoreFile,
                          std::function<void(bool loaded)> done = {});

    /// Analyses a copy of `image` once the loads under way have ended, and hands the answer to `done`.
    void AnalyzeImage(const QImage& image, std::function<void(Detector_Answer)> done);

    /// The label of a class id, or "?" for one that has none.
    QString GetLabelName(int id) const;

private:
    void start_analysis(QImage image, std::function<void(Detector_Answer)> done);
    void load_ended();

    std::shared_ptr<SSD> ssd_;
    std::shared_ptr<const Detector_Lists> lists_;
    int loads_under_way_ = 0;
    std::vector<std::function<void()>> waiting_analyses_;
};
