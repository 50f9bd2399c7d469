#pragma once

#include "screens/shell/header/crumbs.h"
#include "ui/scenes/handler.h"

/// The breadcrumb under the header. It follows from the scene's name; a scene with tabs says which is open.
class IH_Path : public Handler, public In_Scene<IH_Path> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the header")
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY crumbs_changed FINAL)

public:
    void Change_SAT_Path() { show(Crumbs::of_support_tab()); }
    void Change_SAT_Request_Path(const QString& subject) { show(Crumbs::of_support_request(subject)); }
    void Change_OC_Path(App_Config::Critical_Operations_Type type) { show(Crumbs::of_operations_tab(type)); }
    void Change_Documentation_Path(App_Config::Documentation_Type type) { show(Crumbs::of_documents_tab(type)); }

    /// Moves forward on the scene stack, although it leads back up the path.
    Q_INVOKABLE void Crumb_OnClick(int index);

    const Crumbs::Trail& trail() const { return trail_; }
    QVariantList crumbs() const;

signals:
    void crumbs_changed();
    /// A crumb is about to open that scene.
    void leaving_for(const QString& scene);

private:
    void Start() override;
    void show(Crumbs::Trail trail);

    Crumbs::Trail trail_;
};
