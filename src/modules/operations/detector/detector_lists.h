#pragma once

#include "modules/operations/detector/ssd.h"
#include "modules/operations/detector/ssd_detector.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The labels of a model's classes and the minimum score of each, as their files hold them: line n is class id n.
struct Detector_Lists {
    /// The largest labels or thresholds file, in bytes: a line for each of a detector's classes is far less.
    static constexpr qsizetype largest_file = 8 * 1024;

    QStringList labels;
    QStringList scores; ///< the lines as they stand, each read when it is used

    /// The text of a labels or thresholds file, which must be UTF-8 to its end and of no more than the largest size: a
    /// file cut inside its last character is refused. None, with the reason in `why`, for one refused.
    static std::optional<QString> text_of(const QByteArray& bytes, QString& why);

    /// Labels end at a line feed, and each is cut before its first carriage return: a file that ends with a line break
    /// has an empty last label. Threshold lines are split at line feeds only.
    static Detector_Lists read(const QString& labels_text, const QString& scores_text);

    /// A label that occurs twice, which the map of an answer can hold only once; empty when there is none.
    QString duplicate() const;

    /// The label of a class id, or "?" for one that has none.
    QString label_of(int id) const;

    /// The minimum score of a class id, when its line is a number, as precise as a score.
    std::optional<float> threshold_of(int id) const;

    /// The answer to a run of the model: a label is found when one of its detections scores at least its threshold. A
    /// detection whose class id has no label or no valid threshold finds nothing. Every detection gives a line.
    Detector_Answer answer(const SSD::Results& results) const;
};
