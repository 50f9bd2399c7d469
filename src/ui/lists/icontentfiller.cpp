/*
 * Guards item access by index: with three items 0 to 2 pass, while -1 and 3 throw, each naming the
 * bound it breaks.
 */
#include "ui/lists/icontentfiller.h"

#include <stdexcept>

void IContentFiller::require_item(const QString& operation, int index) const {
    if (index >= 0 && index < GetItemCount())
        return;
    const QString rule =
        index < 0 ? "greater than of equal to 0" : QString("less than the item count (%1)").arg(GetItemCount());
    throw std::out_of_range(
        QString("[Virtual_List] %1: itemIndex (%2) must be %3.").arg(operation).arg(index).arg(rule).toStdString());
}
