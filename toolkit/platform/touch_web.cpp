// Touch on the web page, where a finger does what a mouse cannot: a swipe
// that starts on the window's background scrolls the page, and a long press
// there opens the menu, as a right click does. A touch that starts on a key
// or a button, or on anything of the program's that is open over the window,
// goes to the window as a tap, and never scrolls. The window's own hit test
// (its accessibility interface's, which the mouse shares) tells them apart.
#include "touch_web.h"

#include "platform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <optional>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace toolkit::platform {
namespace {

QPointer<QWidget> touched;

QPoint onScreen(QWidget& window, double x, double y) {
    return window.screen()->geometry().topLeft() + QPointF(x, y).toPoint();
}

// On the title bar or the edge of another window (Keys and signs): Qt 6.4
// takes those in through the mouse alone, and its touch path passes them by.
bool onAnotherWindowsFrame(QPoint at) {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [at](const QWidget* w) {
        return w != touched->window() && w->isVisible() && w->frameGeometry().contains(at) &&
               !w->geometry().contains(at);
    });
}

// Where a touch lands on the screen, x and y in CSS pixels from the canvas's
// corner; none while a menu or a dialog that asks first is open, which takes
// every touch as it comes, or before the window is on a screen.
std::optional<QPoint> touchAt(double x, double y) {
    if (!touched || !touched->screen()) return std::nullopt;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return std::nullopt;
    return onScreen(*touched, x, y);
}

bool onFrame(double x, double y) {
    const std::optional<QPoint> at = touchAt(x, y);
    return at && onAnotherWindowsFrame(*at);
}

// A touch on another window's frame is kept from Qt as a touch: it reaches
// the frame as the mouse (see routeTouches).
bool goesToWindow(double x, double y) {
    const std::optional<QPoint> at = touchAt(x, y);
    if (!at) return true;
    if (onAnotherWindowsFrame(*at)) return false;
    if (QApplication::topLevelAt(*at) != touched->window()) return true;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(touched);
    QAccessibleInterface* control = window ? window->childAt(at->x(), at->y()) : nullptr;
    return control && control->actionInterface();
}

// As a right click would be, it is held back while a menu or a dialog that
// asks first is open: one may have opened while the finger was down.
void longPress(double x, double y) {
    const std::optional<QPoint> at = touchAt(x, y);
    if (!at || onAnotherWindowsFrame(*at)) return;
    QContextMenuEvent event(QContextMenuEvent::Mouse, touched->mapFromGlobal(*at), *at);
    QCoreApplication::sendEvent(touched, &event);
}

void touchLost() {
    letGo(touched);
}

// A finger that moves on a list or a table scrolls it, as on every phone.
// Qt's own kinetic scrolling is left out of the page's Qt, and without it a
// drag only moves the selection. A finger that stays still taps as before.
class FingerScroll : public QObject {
  public:
    explicit FingerScroll(QAbstractScrollArea& area) : QObject(area.viewport()), area_(area) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        // A second quick touch comes as a double click, in place of a press.
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!press && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->pointingDevice()->type() != QInputDevice::DeviceType::TouchScreen) return false;
        const QPointF at = mouse->globalPosition();
        if (press) {
            from_ = at;
            start_ = {area_.horizontalScrollBar()->value(), area_.verticalScrollBar()->value()};
            dragging_ = false;
            return false;
        }
        if (!from_) return false;
        const QPointF moved = at - *from_;
        dragging_ = dragging_ || moved.manhattanLength() > kStillPx;
        if (dragging_) {
            area_.horizontalScrollBar()->setValue(start_.x() - int(moved.x()));
            area_.verticalScrollBar()->setValue(start_.y() - int(moved.y()));
        }
        if (type == QEvent::MouseButtonRelease) {
            from_.reset();
            if (!dragging_) return false;
            // The view's press ends away from every item, so that a scroll
            // never ends in a click on what came under the finger.
            QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-1, -1), mouse->globalPosition(),
                             mouse->button(), mouse->buttons(), mouse->modifiers(),
                             mouse->pointingDevice());
            dragging_ = false;
            QCoreApplication::sendEvent(area_.viewport(), &away);
            return true;
        }
        return dragging_;
    }

  private:
    static constexpr int kStillPx = 10;
    QAbstractScrollArea& area_;
    std::optional<QPointF> from_;
    QPoint start_;
    bool dragging_ = false;
};

// The browser scrolls a touch that nobody cancels; one that starts on the
// background is kept from Qt, which would cancel it, from start to end.
EM_JS(void, routeTouches, (), {
    const canvas = Module["qtContainerElements"][0];
    const area = canvas.parentElement;
    const kLongPressMs = 500;
    const kStillPx = 10;
    let background = null;
    // The touch that Qt makes its mouse: the first of a touch to the window.
    let pointer = null;
    const fromCanvas = (touch) => {
        const r = canvas.getBoundingClientRect();
        return [touch.clientX - r.left, touch.clientY - r.top];
    };
    const find = (list, id) => Array.from(list).find((t) => t.identifier === id);
    area.addEventListener("touchstart", (e) => {
        if (e.target !== canvas) return;
        // A touch whose end never came (the browser took it) is over.
        if (background && !find(e.touches, background.id)) {
            clearTimeout(background.timer);
            background = null;
        }
        if (background) { e.stopPropagation(); return; }
        const touch = e.changedTouches[0];
        if (e.touches.length > 1) return;
        if (Module["cartoucheryTouchGoesToWindow"](...fromCanvas(touch))) {
            pointer = touch.identifier;
            return;
        }
        e.stopPropagation();
        const start = { x: touch.clientX, y: touch.clientY };
        background = { id: touch.identifier, start, timer: setTimeout(() => {
            Module["cartoucheryLongPress"](...fromCanvas({ clientX: start.x, clientY: start.y }));
        }, kLongPressMs) };
    }, { capture: true });
    area.addEventListener("touchmove", (e) => {
        if (!background) return;
        e.stopPropagation();
        const touch = find(e.changedTouches, background.id);
        if (touch && Math.hypot(touch.clientX - background.start.x,
                                touch.clientY - background.start.y) > kStillPx)
            clearTimeout(background.timer);
    }, { capture: true });
    // Qt drops the end of a touch outside its window, and the release with
    // it: the window lets go of such a touch itself, and of one the browser
    // cancelled, so that no key stays down. Only the touch Qt made its
    // mouse holds a key; another finger's end leaves it be.
    const outside = (touch) => {
        const r = canvas.getBoundingClientRect();
        return touch.clientX < r.left || touch.clientX >= r.right || touch.clientY < r.top || touch.clientY >= r.bottom;
    };
    const end = (e) => {
        if (!background) {
            const held = pointer === null ? null : find(e.changedTouches, pointer);
            if (!held) return;
            pointer = null;
            if (e.type === "touchcancel" || outside(held)) Module["cartoucheryTouchLost"]();
            return;
        }
        e.stopPropagation();
        if (find(e.changedTouches, background.id)) {
            clearTimeout(background.timer);
            background = null;
        }
    };
    area.addEventListener("touchend", end, { capture: true });
    area.addEventListener("touchcancel", end, { capture: true });
    // A finger on another window's frame acts as the mouse there, which is
    // all that Qt 6.4 takes a frame's buttons from: a tap on the close
    // button of Keys and signs closes it. Its press and release reach Qt as
    // the mouse's, with the finger's own pointer, which Qt captures.
    let onFrame = null;
    const asMouse = (e, type) => new PointerEvent(type, {
        bubbles: true, cancelable: true, pointerId: e.pointerId, pointerType: "mouse", isPrimary: true,
        clientX: e.clientX, clientY: e.clientY, screenX: e.screenX, screenY: e.screenY,
        button: 0, buttons: type === "pointerdown" ? 1 : 0 });
    area.addEventListener("pointerdown", (e) => {
        if (e.target !== canvas || e.pointerType !== "touch" || !e.isPrimary) return;
        if (!Module["cartoucheryTouchOnFrame"](...fromCanvas(e))) return;
        onFrame = e.pointerId;
        e.stopPropagation();
        canvas.dispatchEvent(asMouse(e, "pointerdown"));
    }, { capture: true });
    const frameEnd = (e) => {
        if (e.pointerId !== onFrame) return;
        onFrame = null;
        e.stopPropagation();
        // A touch the browser took for a scroll lets go away from the buttons.
        const at = e.type === "pointerup" ? e : { pointerId: e.pointerId, clientX: -1, clientY: -1 };
        canvas.dispatchEvent(asMouse(at, "pointerup"));
    };
    area.addEventListener("pointerup", frameEnd, { capture: true });
    area.addEventListener("pointercancel", frameEnd, { capture: true });
});

} // namespace

void scrollByFinger(QWidget& window) {
    for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
        // A finger moves the view pixel by pixel, not a whole row at a time.
        if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
            view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        }
        area->viewport()->installEventFilter(new FingerScroll(*area));
    }
}

void routeTouch(QWidget& window) {
    if (!touched) routeTouches();
    touched = &window;
}

} // namespace toolkit::platform

EMSCRIPTEN_BINDINGS(cartoucheryTouch) {
    emscripten::function("cartoucheryTouchGoesToWindow", &toolkit::platform::goesToWindow);
    emscripten::function("cartoucheryLongPress", &toolkit::platform::longPress);
    emscripten::function("cartoucheryTouchLost", &toolkit::platform::touchLost);
    emscripten::function("cartoucheryTouchOnFrame", &toolkit::platform::onFrame);
}
