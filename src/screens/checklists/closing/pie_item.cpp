/*
 * Paints the categories of a chart as slices of a disc, clockwise from twelve o'clock, and
 * repaints whenever the chart signals new ones.
 */
#include "screens/checklists/closing/pie_item.h"

#include "ui/theme/theme.h"

#include <QPainter>

namespace {

/// The painter counts sixteenths of a degree, anticlockwise from three o'clock.
constexpr int full_turn = 360 * 16;

} // namespace

void Pie_Item::set_control(Pie_Chart* control) {
    // The old chart is let go first, or its changes would still repaint this item.
    if (control_)
        control_->disconnect(this);
    control_ = control;
    if (control)
        connect(control, &Pie_Chart::categories_changed, this, [this] { update(); });
    update();
    emit control_changed();
}

void Pie_Item::paint(QPainter* painter) {
    if (!control_)
        return;
    int total = 0;
    for (const auto& category : control_->categories())
        total += category.value;

    const QRectF disc = boundingRect().adjusted(1, 1, -1, -1);
    // With 4 questions in all, angle_after(0) is 1440, the top, and angle_after(1) is 0, three
    // o'clock; the span of -1440 runs clockwise. Without categories the total is 0, but the loop
    // that divides by it does not run.
    const auto angle_after = [total](int questions) { return full_turn / 4 - full_turn * questions / total; };
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::card);
    painter->drawEllipse(disc);
    for (int drawn = 0; const auto& category : control_->categories()) {
        const int start = angle_after(drawn);
        drawn += category.value;
        painter->setBrush(category.colour);
        painter->drawPie(disc, start, angle_after(drawn) - start);
    }
    painter->setPen(Theme::second_ink);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(disc);
}
