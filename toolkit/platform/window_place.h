// Where a window first appears on the desktop.
#pragma once

class QWidget;

namespace toolkit {

// Places the window in the middle of its screen's available area.
void centreOnScreen(QWidget& window);

} // namespace toolkit
