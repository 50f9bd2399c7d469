/*
 * Holds the trail on show and turns a tap on a crumb into navigation.
 */
#include "screens/shell/header/ih_path.h"

#include "ui/filters/structure_filter.h"
#include "ui/scenes/navigation.h"

void IH_Path::Start() {
    // A trail that was set before Start is kept.
    if (trail_.isEmpty())
        show(Crumbs::of_scene(Navigation::Get_Actual_Scene()));
}

void IH_Path::show(Crumbs::Trail trail) {
    trail_ = std::move(trail);
    emit crumbs_changed();
}

QVariantList IH_Path::crumbs() const {
    QVariantList list;
    for (const Crumb& crumb : trail_)
        list.append(QVariant::fromValue(crumb));
    return list;
}

void IH_Path::Crumb_OnClick(int index) {
    // An index out of range yields a default crumb, which has no target and is ignored.
    const Crumb crumb = trail_.value(index);
    if (!crumb.tappable())
        return;
    if (Navigation::Get_Actual_Scene() == App_Config::BV_Home) {
        Structure_Filter::clear();
        return;
    }
    // Listeners hear of the target before the scene changes.
    emit leaving_for(crumb.target);
    Navigation::To_Next_Scene(crumb.target);
}
