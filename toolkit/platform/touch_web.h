// Touch on the web page: swipes on the window's background scroll the page,
// long presses there open the menu, and the rest goes to the window.
#pragma once

class QWidget;

namespace toolkit::platform {

// Once the window is placed; the window's hit test decides each touch.
void routeTouch(QWidget& window);

} // namespace toolkit::platform
