// Touch on the web page: swipes on the window's background scroll the page,
// long presses there open the menu, and the rest goes to the window.
#pragma once

class QWidget;

namespace toolkit::platform {

// Once the window is placed; the window's hit test decides each touch.
void routeTouch(QWidget& window);

// The window lets go of the keys and the button it holds, whose releases
// will never reach it: the browser's own prompt or alert takes them, or a
// finger ended outside the window, where Qt does not follow it.
void letGo(QWidget* window);

// The lists and tables of a window of the program's own scroll as a finger
// moves on them.
void scrollByFinger(QWidget& window);

} // namespace toolkit::platform
