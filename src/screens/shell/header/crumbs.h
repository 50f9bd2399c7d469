#pragma once

#include "core/app_config.h"

#include <QObject>
#include <QtQml/qqml.h>

/// One step of the breadcrumb.
struct Crumb {
    Q_GADGET
    QML_VALUE_TYPE(crumb)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(bool tappable READ tappable CONSTANT FINAL)
    Q_PROPERTY(bool red MEMBER red CONSTANT FINAL)

public:
    QString text;
    QString target = {}; ///< The scene that a tap opens; without one the crumb is only read.
    bool red = false;

    bool tappable() const { return !target.isEmpty(); }
};

/// The way from the home screen to each of the others.
namespace Crumbs {

using Trail = QList<Crumb>;

/// Empty for a scene whose trail depends on its open tab.
Trail of_scene(const QString& scene);

Trail of_support_tab();
/// A request opened from the list, by what names it: its number, or its title while it has none.
Trail of_support_request(const QString& subject);
Trail of_operations_tab(App_Config::Critical_Operations_Type type);
Trail of_documents_tab(App_Config::Documentation_Type type);

} // namespace Crumbs
