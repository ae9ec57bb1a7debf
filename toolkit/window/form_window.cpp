#include "form_window.h"

#include "form_accessibility.h"
#include "platform.h"
#include "rendering.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <cmath>

namespace toolkit {

FormWindow::FormWindow(Form& form, EventRouter& events) : form_(form), events_(events) {
    setWindowTitle(form.caption());
    if (!form.icon().isNull()) setWindowIcon(QIcon(QPixmap::fromImage(form.icon())));
    // A fixed-size window with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Before anything asks the window for its accessibility interface, which
    // is made once.
    installFormAccessibility();
    fit();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &FormWindow::fit);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window is a fixed picture that reads left to right in every
    // language; menus and dialogs follow the language.
    setLayoutDirection(Qt::LeftToRight);
    for (const Command& command : events.commands()) {
        auto* action = new QAction(command.text, this);
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, run = command.run] {
            run();
            changed();
        });
        addAction(action);
        commands_.push_back({action, &command});
    }
    offerCommands();
    QList<QAction*> beside;
    for (const Offered& offered : commands_)
        if (offered.command->beside) beside << offered.action;
    platform::showCommandsBeside(*this, beside);
}

void FormWindow::fit() {
    const QSize shown = platform::shownSize(form_.clientSize());
    if (shown == minimumSize() && shown == maximumSize()) return;
    setFixedSize(shown);
    update();
    platform::windowChanged(*this);
}

QPoint FormWindow::formPoint(QPointF shown) const {
    const QSize own = form_.clientSize();
    if (size() == own) return shown.toPoint();
    return QPoint(int(std::floor(shown.x() * own.width() / width())),
                  int(std::floor(shown.y() * own.height() / height())));
}

QRect FormWindow::shownRect(const QRect& inForm) const {
    const QSize own = form_.clientSize();
    if (size() == own) return inForm;
    const qreal x = qreal(width()) / own.width(), y = qreal(height()) / own.height();
    return QRectF(inForm.x() * x, inForm.y() * y, inForm.width() * x, inForm.height() * y)
        .toAlignedRect();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == platform::letGoEvent()) {
        letGo();
        return true;
    }
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    const Control& over = controlAt(form_, formPoint(help->pos()));
    if (over.toolTip.empty()) {
        QToolTip::hideText();
        e->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(over.toolTip), this,
                           shownRect(over.rectInWindow()));
    }
    return true;
}

QChar typedLetter(const QString& text) {
    const QString base = text.normalized(QString::NormalizationForm_D);
    if (base.isEmpty()) return {};
    // One letter, its accents apart: a longer text is a key's name, which a
    // browser may give as the text of Escape or Enter.
    if (!std::all_of(base.begin() + 1, base.end(),
                     [](QChar c) { return c.category() == QChar::Mark_NonSpacing; }))
        return {};
    const QChar c = base.front().toUpper();
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c : QChar();
}

namespace {

// What tells a keyboard's keys apart, so that a release finds its press.
int keyOf(const QKeyEvent& e, QChar letter) {
    return e.key() ? e.key() : letter.unicode();
}

} // namespace

void FormWindow::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    if (e->key() == Qt::Key_F10 && m == Qt::ShiftModifier) {
        showMenu(mapToGlobal(rect().center()));
        return;
    }
    // Ctrl or Alt alone, or the Meta key, make a shortcut, not a letter; both
    // together are AltGr on Windows, which types.
    const bool shortcut =
        bool(m & Qt::ControlModifier) != bool(m & Qt::AltModifier) || (m & Qt::MetaModifier);
    const QChar letter = shortcut ? QChar() : typedLetter(e->text());
    if (letter.isNull()) return QWidget::keyPressEvent(e);
    // A held key repeats; the press it began has written its letter.
    if (!e->isAutoRepeat() && events_.keyPress(letter, keyOf(*e, letter))) changed();
}

void FormWindow::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    events_.keyRelease(keyOf(*e, typedLetter(e->text())));
    changed();
}

// A right click on a key or button is a press like any other; elsewhere, and
// from the keyboard, it opens the menu.
void FormWindow::contextMenuEvent(QContextMenuEvent* e) {
    if (e->reason() == QContextMenuEvent::Mouse &&
        events_.handles(controlAt(form_, formPoint(e->pos()))))
        return;
    showMenu(e->reason() == QContextMenuEvent::Mouse ? e->globalPos()
                                                     : mapToGlobal(rect().center()));
}

void FormWindow::showMenu(QPoint global) {
    auto* menu = new QMenu(this);
    // A menu takes its direction from its parent, and this window never
    // mirrors; the menu reads in the language's direction, or its right to
    // left texts run off an edge.
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    for (const Offered& offered : commands_) {
        menu->addAction(offered.action);
        if (offered.command->endsGroup) menu->addSeparator();
    }
    platform::popUpMenu(menu, global);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!painted_) {
        painted_ = true;
        platform::windowPainted();
    }
    QPainter p(this);
    const QSize own = form_.clientSize();
    if (devicePixelRatioF() == 1.0 && size() == own) {
        renderForm(p, form_);
        return;
    }
    // The pictures are pixel art: at any other ratio each window pixel becomes
    // a block of whole device pixels, never a blend of two neighbours.
    if (frame_.size() != own) frame_ = QImage(own, QImage::Format_ARGB32_Premultiplied);
    QPainter fp(&frame_);
    renderForm(fp, form_);
    fp.end();
    if (size() == own) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(rect(), frame_);
        return;
    }
    // Shown smaller (a phone), a window pixel covers a fraction of device
    // pixels. Enlarged in whole blocks to the next multiple above that, then
    // scaled down smoothly, each pixel stays a sharp block blended only at
    // its edges: as sharp as the screen allows, never a blurred small picture.
    const int times = int(std::ceil(width() * devicePixelRatioF() / own.width()));
    enlarged_ = frame_.scaled(own * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(rect(), enlarged_);
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    events_.buttonsDown(e->buttons() & ~e->button());
    events_.press(formPoint(e->position()), e->button());
    changed();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    events_.release(formPoint(e->position()), e->button());
    changed();
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    events_.buttonsDown(e->buttons() & ~e->button());
    events_.doubleClick(formPoint(e->position()), e->button());
    changed();
}

void FormWindow::activate(Control& control) {
    // A modal dialog (Save As) or the open menu keeps the mouse from the
    // window; assistive technology gets no way past them either. The check is
    // made when the click runs, since it may have been queued before the
    // dialog opened.
    if (heldBack()) return;
    events_.click(control);
    changed();
}

bool FormWindow::heldBack() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return (modal && modal->window() != window()) || QApplication::activePopupWidget();
}

void FormWindow::letGo() {
    events_.cancelCapture();
    changed();
}

// Every window that opens over this one is its child: the menu, the dialogs
// and help all take it as their owner.
void FormWindow::childEvent(QChildEvent* e) {
    if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
    QWidget::childEvent(e);
}

// A window shown over this one takes the keyboard and the mouse; a tooltip
// takes neither.
bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show) {
        const auto* shown = static_cast<QWidget*>(watched);
        if (shown->isWindow() && shown->windowType() != Qt::ToolTip) letGo();
    }
    return QWidget::eventFilter(watched, e);
}

void FormWindow::type(const QString& keys) {
    if (keys.isEmpty()) return;
    for (const QChar key : keys) {
        const QChar letter = typedLetter(key);
        if (letter.isNull() || !events_.keyPress(letter, letter.unicode())) continue;
        events_.keyRelease(letter.unicode());
    }
    changed();
}

void FormWindow::changed() {
    update();
    announceAccessibleChanges(*this);
    offerCommands();
    platform::windowChanged(*this);
    if (whenChanged) whenChanged();
}

void FormWindow::offerCommands() {
    for (const Offered& offered : commands_)
        offered.action->setEnabled(!offered.command->enabled || offered.command->enabled());
}

// Another window taking the activation, or this one hiding, takes the mouse
// with it: the release of a held button would never arrive.
void FormWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) letGo();
    QWidget::changeEvent(e);
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    platform::windowChanged(*this);
}

// Placed after it shows (a frame taken away, the page's window area): the
// page's mirror of the window goes where the window now is.
void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    platform::windowChanged(*this);
}

void FormWindow::hideEvent(QHideEvent* e) {
    events_.cancelCapture();
    QWidget::hideEvent(e);
}

} // namespace toolkit
