// The page's mirror of the program's window: a page element for each control
// that the window's accessibility interface lists (a button for each key and
// button, a live text for the strip), laid over the window where the control
// is drawn, and a row of page buttons for the commands shown beside it. The
// browser's accessibility tree, and so every screen reader, reads the page;
// Qt 6.4 has no bridge of its own there. A press on a mirrored button goes
// through the accessibility interface's press action, the path AT-SPI takes
// on the desktop; a command button triggers its action, as the menu does.
#include "platform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace toolkit::platform {
namespace {

QPointer<QWidget> mirrored;
QList<QPointer<QAction>> commands;
// The mirror is made once the window's first frame is on the screen: that
// frame does not wait for elements only a screen reader reads.
bool onScreen = false;

// Draws nothing: the window beneath shows each control. The page elements
// are only there to be read, found and pressed.
EM_JS(void, mirrorControls, (const char* json), {
    const controls = JSON.parse(UTF8ToString(json));
    const canvas = Module["qtContainerElements"][0];
    let layer = canvas.parentElement.querySelector(":scope > .mirror");
    if (!layer) {
        layer = document.createElement("div");
        layer.className = "mirror";
        canvas.after(layer);
    }
    const set = (element, name, value) => {
        if (value === "") element.removeAttribute(name);
        else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
    };
    const before = Array.from(layer.children);
    const elements = controls.map((control, index) => {
        let element = before.find((e) => e.dataset.index === String(index));
        const tag = control.button ? "BUTTON" : "DIV";
        if (!element || element.tagName !== tag) {
            const made = document.createElement(tag);
            made.dataset.index = index;
            if (control.button) {
                made.type = "button";
                made.tabIndex = -1;
                // The keys go back to the program, as from the command
                // buttons: a screen reader may have put the focus here.
                made.addEventListener("click", () => {
                    Module["cartoucheryPress"](index);
                    canvas.focus({ preventScroll: true });
                });
            } else {
                // Read out whenever it changes, whole.
                made.setAttribute("aria-live", "polite");
                made.setAttribute("aria-atomic", "true");
            }
            if (element) element.replaceWith(made);
            else layer.appendChild(made);
            element = made;
        }
        if (control.button) set(element, "aria-label", control.name);
        else if (element.textContent !== control.name) element.textContent = control.name;
        set(element, "aria-description", control.description);
        element.hidden = control.hidden;
        element.style.left = control.x + "px";
        element.style.top = control.y + "px";
        element.style.width = control.width + "px";
        element.style.height = control.height + "px";
        return element;
    });
    for (const left of before)
        if (!elements.includes(left)) left.remove();
    // Read in the order the eye takes: row by row from the top, each row from
    // the left (the strip, the keys, Save, Clear), whatever order the window
    // lists them in. Two controls side by side share most of their height,
    // though their tops may differ by a pixel. Only what is out of place moves.
    const sideBySide = (a, b) => Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y) >
                                 Math.min(a.height, b.height) / 2;
    const order = elements.map((element, index) => index).sort((a, b) => {
        const [one, other] = [controls[a], controls[b]];
        return sideBySide(one, other) ? one.x - other.x : one.y - other.y;
    });
    order.forEach((index, place) => {
        if (layer.children[place] !== elements[index]) layer.insertBefore(elements[index], layer.children[place]);
    });
});

EM_JS(void, showCommandButtons, (const char* json), {
    const shown = JSON.parse(UTF8ToString(json));
    const area = Module["qtContainerElements"][0].parentElement;
    let row = area.parentElement.querySelector(":scope > .commands");
    if (!row) {
        row = document.createElement("div");
        row.className = "commands";
        row.setAttribute("role", "toolbar");
        area.after(row);
    }
    row.setAttribute("aria-label", shown.label);
    shown.commands.forEach((command, index) => {
        let button = row.children[index];
        if (!button) {
            button = document.createElement("button");
            button.type = "button";
            // The keys go back to the program, so that typing goes on there.
            button.addEventListener("click", () => {
                Module["cartoucheryCommand"](index);
                Module["qtContainerElements"][0].focus({ preventScroll: true });
            });
            row.appendChild(button);
        }
        if (button.textContent !== command.text) button.textContent = command.text;
        button.disabled = !command.enabled;
        if (command.keys) button.title = command.keys;
        else button.removeAttribute("title");
    });
    while (row.children.length > shown.commands.length) row.lastElementChild.remove();
});

QJsonObject mirrorOf(QAccessibleInterface& control, QPoint origin) {
    const QRect r = control.rect().translated(-origin);
    return {{QStringLiteral("button"), control.actionInterface() != nullptr},
            {QStringLiteral("name"), control.text(QAccessible::Name)},
            {QStringLiteral("description"), control.text(QAccessible::Description)},
            {QStringLiteral("hidden"), bool(control.state().invisible)},
            {QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()}};
}

// None once the window has closed: the program has ended.
void showCommands() {
    QJsonArray shown;
    for (const QPointer<QAction>& action : commands) {
        if (!action || !mirrored || !mirrored->isVisible()) continue;
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        shown.append(QJsonObject{
            {QStringLiteral("text"), text},
            {QStringLiteral("enabled"), action->isEnabled()},
            {QStringLiteral("keys"), action->shortcut().toString(QKeySequence::NativeText)}});
    }
    const QJsonObject all{{QStringLiteral("label"), mirrored ? mirrored->windowTitle() : QString()},
                          {QStringLiteral("commands"), shown}};
    showCommandButtons(QJsonDocument(all).toJson(QJsonDocument::Compact).constData());
}

// A press from the page: what the window's own accessibility interface does
// for a screen reader on the desktop, refusals and beeps included.
void press(int index) {
    QAccessibleInterface* window = mirrored ? QAccessible::queryAccessibleInterface(mirrored) : nullptr;
    QAccessibleInterface* control = window ? window->child(index) : nullptr;
    if (QAccessibleActionInterface* action = control ? control->actionInterface() : nullptr)
        action->doAction(QAccessibleActionInterface::pressAction());
}

// As from the menu; a dialog that asks first keeps the page's buttons from the
// window as it keeps the mouse, and the open menu gives way.
void runCommand(int index) {
    if (index < 0 || index >= commands.size() || !commands[index]) return;
    if (QApplication::activeModalWidget()) return;
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    commands[index]->trigger();
}

} // namespace

void windowChanged(QWidget& window) {
    mirrored = &window;
    if (!onScreen) return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    if (!accessible || !window.screen()) return;
    const QPoint origin = window.screen()->geometry().topLeft();
    QJsonArray controls;
    // A closed window, or one not yet shown, has nothing to press.
    for (int i = 0; window.isVisible() && i < accessible->childCount(); ++i)
        if (QAccessibleInterface* control = accessible->child(i))
            controls.append(mirrorOf(*control, origin));
    mirrorControls(QJsonDocument(controls).toJson(QJsonDocument::Compact).constData());
    showCommands();
}

// Their texts and states are shown again with every change of the window,
// after which the window has enabled each command that can run.
void showCommandsBeside(QWidget& window, const QList<QAction*>& actions) {
    mirrored = &window;
    commands.clear();
    for (QAction* action : actions) commands << action;
    showCommands();
}

namespace {

void windowOnScreen() {
    onScreen = true;
    if (mirrored) windowChanged(*mirrored);
}

} // namespace

} // namespace toolkit::platform

EMSCRIPTEN_BINDINGS(cartoucheryPageMirror) {
    emscripten::function("cartoucheryWindowOnScreen", &toolkit::platform::windowOnScreen);
    emscripten::function("cartoucheryPress", &toolkit::platform::press);
    emscripten::function("cartoucheryCommand", &toolkit::platform::runCommand);
}
