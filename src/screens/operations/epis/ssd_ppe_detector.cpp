/*
 * Adapts the device's detector to the interface that the equipment screen uses, binding both
 * callbacks to their owner and translating the answer.
 */
#include "screens/operations/epis/ssd_ppe_detector.h"

#include "core/log.h"
#include "core/owned.h"

void Ssd_PPE_Detector::load(QObject* owner, Loaded done) {
    detector_.Load(owned(owner, std::move(done)));
}

void Ssd_PPE_Detector::analyse(QObject* owner, const QImage& photo, Analysed done) {
    detector_.AnalyzeImage(
        photo, owned(owner, [done = std::move(done)](const Detector_Answer& answer) {
            if (!answer.analysed) {
                Debug_Handler::Debug_Message_Show("OC-The photo was not analysed: " + answer.error,
                                                  Shared::modules::OC);
                // The caller gets no reason, just an empty optional. That differs from an analysis
                // whose found set is empty, where the photo was analysed.
                done(std::nullopt);
                return;
            }
            done(Analysis{.found = {answer.found.begin(), answer.found.end()}, .lines = answer.lines});
        }));
}
