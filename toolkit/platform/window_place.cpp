/*
 * Centres a window, at its current size, in the available area of the screen it is on.
 */
#include "window_place.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace toolkit {

void centreOnScreen(QWidget& window) {
    // A window with no screen yet is left where it is; otherwise only its position changes.
    if (const QScreen* screen = window.screen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                               screen->availableGeometry()));
}

} // namespace toolkit
