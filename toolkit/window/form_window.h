// The native window that shows a form and feeds it mouse and key events,
// and offers the program's commands by their keys and in a context menu.
#pragma once

#include "events.h"
#include "form.h"

#include <QWidget>

#include <functional>

#include <vector>

class QAction;

namespace toolkit {

class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(Form& form, EventRouter& events);

    Form& form() { return form_; }
    // A click asked for by assistive technology: the same path as the mouse's,
    // and like the mouse's it does nothing while a modal dialog or the menu
    // is open.
    void activate(Control& control);
    bool heldBack() const;
    // The context menu, listing every command with its keys.
    void showMenu(QPoint global);
    // Lets go of every held key and of the mouse: whatever opens over the
    // window (the menu, a dialog, help) takes the keyboard and the mouse, and
    // their releases never come here. Each of the program's own windows does
    // this as it shows; what the platform opens outside Qt sends the window
    // its letGoEvent first.
    void letGo();
    // Keys typed as if on the keyboard, one press and release each: how the
    // window gets back what it held when it was last left (the web page's
    // address keeps it).
    void type(const QString& keys);
    // Runs after every change the window shows, once its effects are drawn.
    std::function<void()> whenChanged;

    // Where the window is shown smaller than its form (on a phone), these
    // map between the two; at its own size they change nothing. Every
    // position that comes in and every rectangle that goes out passes here.
    QPoint formPoint(QPointF shown) const;
    QRect shownRect(const QRect& inForm) const;

  protected:
    bool event(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // After handlers ran: repaint, tell assistive technology what changed,
    // and offer the commands that can run now.
    void changed();
    // Enables each command that can run now.
    void offerCommands();
    // Takes the size the platform shows the window at, now and whenever
    // the screen changes.
    void fit();

    Form& form_;
    EventRouter& events_;
    // At a device pixel ratio above 1 the form is rendered here at its own
    // size, then scaled pixel for pixel; made once, not per paint.
    QImage frame_;
    // Shown smaller than its own size, the frame enlarged pixel for pixel
    // before it is scaled down smoothly.
    QImage enlarged_;
    bool painted_ = false;
    struct Offered {
        QAction* action;
        const Command* command;
    };
    std::vector<Offered> commands_;
};

// The letter A to Z that a key's text types, whatever its case or accents (É,
// È and Ê type E, Ñ types N); null for anything else.
QChar typedLetter(const QString& text);

} // namespace toolkit
