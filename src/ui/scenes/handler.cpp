/*
 * Starts a tree of handlers, each part before its owner, and passes closing and searching on to
 * the stage if there is one.
 */
#include "ui/scenes/handler.h"

#include "ui/scenes/stage.h"

void Handler::start_with_parts() {
    // Set before the parts start, so that a call coming back here meanwhile does nothing.
    if (std::exchange(started_, true))
        return;
    const QList<Handler*> found = findChildren<Handler*>(Qt::FindDirectChildrenOnly);
    // One part may delete another as it starts.
    for (const QPointer<Handler>& part : QList<QPointer<Handler>>(found.begin(), found.end())) {
        if (part)
            part->start_with_parts();
    }
    try {
        Start();
    } catch (const std::exception& error) {
        report_failure(error);
    }
}

void Handler::Destroy() {
    if (Stage* stage = Stage::existing())
        stage->close(*this);
}

QObject* find_in_scene(const QMetaObject& type) {
    const Stage* stage = Stage::existing();
    return stage ? stage->find(type) : nullptr;
}
