/*
 * Joins a model's detections to the names and minimum scores of its classes. Text is first checked
 * for size and decoded, then split into lines whose position is the class id, and the answer looks
 * each detection up by that id. Thresholds stay as text until then, so a malformed line matters
 * only to detections of its own class.
 */
#include "modules/operations/detector/detector_lists.h"

#include <QSet>
#include <QStringDecoder>

#include <cmath>

std::optional<QString> Detector_Lists::text_of(const QByteArray& bytes, QString& why) {
    if (bytes.size() > largest_file) {
        why = QString("it is larger than %1 bytes").arg(largest_file);
        return std::nullopt;
    }
    // Stateless makes the decoder report an incomplete character at the end as an error; otherwise
    // it would wait for more bytes in a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        why = "it is not UTF-8 text";
        return std::nullopt;
    }
    return text;
}

Detector_Lists Detector_Lists::read(const QString& labels_text, const QString& scores_text) {
    Detector_Lists lists;
    for (const QString& line : labels_text.split('\n')) {
        const qsizetype end = line.indexOf('\r');
        lists.labels << (end < 0 ? line : line.left(end));
    }
    lists.scores = scores_text.split('\n');
    return lists;
}

QString Detector_Lists::duplicate() const {
    QSet<QString> seen;
    for (const QString& label : labels) {
        if (seen.contains(label))
            return label.isEmpty() ? QString("an empty label") : label;
        seen.insert(label);
    }
    return {};
}

QString Detector_Lists::label_of(int id) const {
    return id >= 0 && id < labels.size() ? labels[id] : QString("?");
}

std::optional<float> Detector_Lists::threshold_of(int id) const {
    if (id < 0 || id >= scores.size())
        return std::nullopt;
    bool number = false;
    // Trimming also drops the carriage return that the split leaves: "0.5\r" is read as 0.5.
    const double threshold = scores[id].trimmed().toDouble(&number); // always with a point, whatever the language
    // The score is a float32: so is the threshold that it meets, or 0.7 would be above a score of 0.7.
    if (!number || !std::isfinite(float(threshold)))
        return std::nullopt;
    return float(threshold);
}

Detector_Answer Detector_Lists::answer(const SSD::Results& results) const {
    Detector_Answer answer{.analysed = true};
    // Every label starts as not found, so one without detections still has its entry.
    for (const QString& label : labels)
        answer.found.emplace(label, false);
    for (const SSD::Result& result : results) {
        const bool has_label = result.classID >= 0 && result.classID < labels.size();
        const QString label = label_of(result.classID);
        const std::optional<float> threshold = threshold_of(result.classID);
        const bool found = threshold && result.score >= *threshold;
        if (found && has_label)
            answer.found[label] = true;
        // One call fills all four places, so a label that itself holds "%3" is not filled in
        // again.
        answer.lines << QString(" Result ID: %1 \nWith name: %2\nHas been found %3 \nWith Score: %4")
                            .arg(QString::number(result.classID), label, found ? "True" : "False",
                                 QString::number(double(result.score)));
    }
    return answer;
}
