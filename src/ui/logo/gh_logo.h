#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

/// Chooses the logo, which gives away a build that does not talk to the production back end.
class GH_Logo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl img_Logo READ img_Logo CONSTANT FINAL)

public:
    static QUrl img_Logo();
};
