/*
 * Puts rows in the list, returns to the top and logs the time taken in seconds.
 */
#include "ui/lists/slh2.h"

#include "core/log.h"

#include <QElapsedTimer>

void SLH2::add_from_top(std::vector<Keyed_Row> rows) {
    QElapsedTimer timer;
    timer.start();
    // Counted first, since put takes the rows over.
    const size_t count = rows.size();
    put(std::move(rows));
    Go_Scroll_Position(0);
    const double seconds = static_cast<double>(timer.elapsed()) / 1000;
    Debug_Handler::Debug_Message_Show(QString("OTHER-%1 items added in %2").arg(count).arg(seconds),
                                      Shared::modules::OTHER);
}
