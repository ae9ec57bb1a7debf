// What differs between the desktop and the browser, and nothing else: how the
// Save As dialog and messages appear, where a saved file's bytes go and how
// a message names it, where the window sits, at what size, and how its menu
// opens, what the page learns once the window is painted, what the window
// lets go of when the browser opens its own prompt, where what the window
// holds is kept between visits, and how screen readers and touch reach the
// window where the system does not bring them. The build picks
// platform_desktop.cpp or platform_web.cpp (with page_mirror_web.cpp and
// touch_web.cpp).
#pragma once

#include "common_dialog.h"
#include "qt_dialogs.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;

namespace toolkit::platform {

std::unique_ptr<CommonDialog> saveDialog(DialogOwner owner);
std::unique_ptr<MessageSink> messageSink(DialogOwner owner);

// Puts the bytes under the path, whole or not at all; throws SaveError with
// the reason. On the web the browser downloads them under the path's name.
void deliverFile(const QByteArray& bytes, const QString& path);

// Before the window first shows: centred on the desktop where its
// description says so; on the web, without a frame, filling the page's
// window area, and the page learns when the program ends.
void placeWindow(QWidget& window, bool centred);

// The size the window is shown at: its own on the desktop; on the web the
// largest that fits the page's window area in the same proportions, never
// larger than its own, since a phone's screen may be narrower than the window.
QSize shownSize(QSize own);

// After every change the window shows. On the web the page keeps a mirror of
// the window's accessible controls (the buttons and texts its accessibility
// interface lists), which is how screen readers reach the program there and
// how a touch tells a key from the background; on the desktop screen readers
// read the window itself.
void windowChanged(QWidget& window);

// Commands that the page also shows as buttons beside the window, where no
// right click opens the menu; their presses trigger the actions, as the menu
// does. The desktop has its menu at hand.
void showCommandsBeside(QWidget& window, const QList<QAction*>& actions);

// Opens the menu at a point on the screen and owns it from then on; on the
// desktop it returns once the menu has closed.
void popUpMenu(QMenu* menu, QPoint global);

// Once, after the window's first paint.
void windowPainted();

// Sent to the program's window just before the platform opens something
// outside Qt (the browser's own prompt or alert), which takes the keyboard
// and the mouse with it: the window lets go of the keys and the button it
// holds, whose releases will never reach it.
inline QEvent::Type letGoEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// What the window held when it was last left, as the keys that type it
// back, and where it is kept: on the web, the letters in the page's address
// (#ANNA), so that a reload or a link shows the same name; the desktop
// keeps nothing. Only letters A to Z are ever read from the address.
QString keptState();
void keepState(const QString& keys);

// The user's languages, most wanted first ("de-CH", "fr"): the system's, or
// the browser's whole list, of which Qt there keeps only the first.
QStringList wantedLanguages();

// A file's path as a message names it: whole on the desktop; on the web the
// name the visitor gave, since the folder is the browser's own and means
// nothing to them.
QString shownPath(const QString& path);

// The window could not be built: says why, before the program ends.
void reportFatal(const QString& title, const QString& text);

} // namespace toolkit::platform
