#include "platform.h"

#include "texts.h"
#include "touch_web.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include <emscripten.h>
#include <emscripten/val.h>

// The browser's own download: a link to a copy of the bytes, named for the
// download, clicked. The copy is let go a minute later, long after the
// browser has taken its own.
EM_JS(void, downloadBytes, (const char* bytes, int size, const char* name), {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)]));
    link.download = UTF8ToString(name);
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// The beep, which Qt leaves silent in the browser: a tenth of a second of a
// soft tone, as a desktop sounds it. The page may sound only once the
// visitor has pressed or typed something, which a refusal always follows.
EM_JS(void, soundBeep, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const audio = Module["cartoucheryAudio"] || (Module["cartoucheryAudio"] = new Context());
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = 880;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
});

// In the browser nothing may wait in a loop of its own: Qt's exec() cannot
// return there. The questions that must block (the name to save under, a
// failed save) are the browser's own prompt and alert, which do; the rest
// opens and returns.
namespace toolkit::platform {
namespace {

emscripten::val browserWindow() {
    return emscripten::val::global("window");
}

// In the browser no window manager hands the keys back when a window of the
// program's own closes: the program's window takes them again itself.
void keysBackWhenClosed(QWidget* shown, QWidget* owner) {
    if (owner) QObject::connect(shown, &QObject::destroyed, owner, [owner] { owner->activateWindow(); });
}

void alert(const QString& title, const QString& text) {
    browserWindow().call<void>("alert", (title + QStringLiteral("\n\n") + text).toStdString());
}

// Asks for a file name; a folder typed with it is dropped, since the browser
// decides where downloads go.
class BrowserSaveDialog : public CommonDialog {
  public:
    explicit BrowserSaveDialog(DialogOwner owner) : owner_(std::move(owner)) {}
    bool showSave() override {
        letGo(ownerWidget(owner_));
        QStringList extensions;
        for (const QString& type : qtFileTypes(filter))
            extensions << QLatin1Char('.') + fileTypeExtension(type);
        const QFileInfo start(fileName);
        const emscripten::val answer = browserWindow().call<emscripten::val>(
            "prompt",
            Texts::tr("Save the picture as (%1):")
                .arg(extensions.join(Texts::tr(" or ")))
                .toStdString(),
            start.fileName().toStdString());
        if (answer.isNull() || answer.isUndefined()) return false;
        QString name = QString::fromStdString(answer.as<std::string>()).trimmed();
        name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')),
                                 name.lastIndexOf(QLatin1Char('\\'))) + 1);
        // No name at all saves nothing, as Cancel does; asking again for
        // ever would leave the visitor only Cancel as a way out.
        if (name.isEmpty()) return false;
        // As the desktop's dialog does. Nothing is replaced here: the browser
        // downloads the file and keeps any earlier download beside it.
        fileName =
            completedName(QDir(start.path()).filePath(name), filterExtension(filter, filterIndex));
        return true;
    }

  private:
    DialogOwner owner_;
};

class BrowserMessageSink : public QtMessageSink {
  public:
    using QtMessageSink::QtMessageSink;
    // The screen is the page's window area, smaller than a desktop's: a
    // window of the program's own fits inside it, title bar and close box
    // included.
    void present(QWidget* window) override {
        // Only a dialog gets a title bar in the browser.
        window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        QtMessageSink::present(window);
        keysBackWhenClosed(window, owner());
        scrollByFinger(*window);
        // Its frame is known once the browser's side of it exists.
        QTimer::singleShot(0, window, [window] {
            const QScreen* screen = window->screen();
            if (!screen) return;
            const QRect area = screen->availableGeometry().marginsRemoved(
                window->windowHandle()->frameMargins());
            window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                    window->size().boundedTo(area.size()), area));
        });
    }
    void warn(const QString& title, const QString& text) override {
        letGo(owner());
        alert(title, text);
    }
    void beep() override {
        soundBeep();
    }
    void inform(const QString& title, const QString& text) override {
        auto* box = new QMessageBox(QMessageBox::Information, title, inLanguageDirection(text),
                                    QMessageBox::Ok, owner());
        box->setTextFormat(Qt::RichText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        keysBackWhenClosed(box, owner());
        box->open();
    }
};

} // namespace

void letGo(QWidget* window) {
    if (!window) return;
    QEvent letGo(letGoEvent());
    QCoreApplication::sendEvent(window, &letGo);
}

std::unique_ptr<CommonDialog> saveDialog(DialogOwner owner) {
    return std::make_unique<BrowserSaveDialog>(std::move(owner));
}

std::unique_ptr<MessageSink> messageSink(DialogOwner owner) {
    return std::make_unique<BrowserMessageSink>(std::move(owner));
}

void deliverFile(const QByteArray& bytes, const QString& path) {
    downloadBytes(bytes.constData(), int(bytes.size()), QFileInfo(path).fileName().toUtf8().constData());
}

QSize shownSize(QSize own) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || own.isEmpty()) return own;
    const QSize area = screen->geometry().size();
    const qreal scale = std::min({1.0, qreal(area.width()) / own.width(),
                                  qreal(area.height()) / own.height()});
    if (scale >= 1.0) return own;
    return QSize(int(std::floor(own.width() * scale)), int(std::floor(own.height() * scale)));
}

// The browser's Menu key reaches Qt as a key alone; on the desktop the
// window system makes it a request for the context menu, as this does.
class MenuKey : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Menu)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const QPoint centre = window->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, window->mapToGlobal(centre));
        QCoreApplication::sendEvent(window, &menu);
        return true;
    }
};

// Qt 6.4 on Android hands the window each key twice: as the browser gives
// it, and again with the key's name for its text ("Backspace"), which would
// run a command twice. The second goes, before any shortcut sees it.
class KeyNameEcho : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(e)->text();
        const bool name = text.size() > 1 && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
        if (!name) return false;
        e->accept(); // an accepted override keeps the shortcut from running
        return true;
    }
};

void placeWindow(QWidget& window, bool) {
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.installEventFilter(new MenuKey(&window));
    window.installEventFilter(new KeyNameEcho(&window));
    // The program stays whole after Quit: the browser still hands it what
    // follows (the release of the key that chose Quit), which a program
    // already taken down would meet as a fault. The page shows it ended.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The screen is the page's window area, which moves and changes size with
    // the page's layout (a phone turned on its side).
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->geometry().topLeft());
        QObject::connect(screen, &QScreen::geometryChanged, &window,
                         [&window](const QRect& area) {
                             window.move(area.topLeft());
                             windowChanged(window); // the mirror follows the window
                         });
    }
    routeTouch(window);
    // Quit leaves the page: it offers to start again.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                     [] { EM_ASM(dispatchEvent(new Event("cartouchery-ended"))); });
}

void popUpMenu(QMenu* menu, QPoint global) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A phone's screen may be narrower than the menu with its keys beside
    // each command; there the keys make way for the commands themselves.
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) action->setShortcutVisibleInContextMenu(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && menu->sizeHint().width() > screen->availableGeometry().width())
        for (QAction* action : actions) action->setShortcutVisibleInContextMenu(false);
    menu->popup(global);
}

// The page measures its start from navigation to this mark: set once the
// browser has drawn the frame that shows the window. The page's mirror of
// the window follows.
void windowPainted() {
    EM_ASM({
        requestAnimationFrame(() => setTimeout(() => {
            performance.mark("cartouchery-window-painted");
            dispatchEvent(new Event("cartouchery-window-painted"));
            Module["cartoucheryWindowOnScreen"]();
        }));
    });
}

void reportFatal(const QString& title, const QString& text) {
    alert(title, text);
}

QString shownPath(const QString& path) {
    return QFileInfo(path).fileName();
}

QString keptState() {
    // The address is the visitor's to type or a stranger's to link: only its
    // letters are taken, and few of them.
    constexpr int kMost = 64;
    const QString fragment = QUrl::fromPercentEncoding(QByteArray::fromStdString(
        browserWindow()["location"]["hash"].as<std::string>()));
    QString letters;
    for (const QChar c : fragment)
        if (letters.size() < kMost && c.isLetter() && c.unicode() < 128) letters += c.toUpper();
    return letters;
}

// Replaced, never pushed: the browser's Back leaves the page, not a letter.
// An address that says it already is left alone, as at most starts.
EM_JS(void, keepInAddress, (const char* hash), {
    const wanted = UTF8ToString(hash);
    if (location.hash === wanted) return;
    history.replaceState(history.state, "", wanted || location.pathname + location.search);
});

void keepState(const QString& keys) {
    keepInAddress((keys.isEmpty() ? QByteArray() : "#" + keys.toUtf8()).constData());
}

EM_JS(void, browserLanguages, (char* list, int size), {
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    stringToUTF8(wanted.join(","), list, size);
});

QStringList wantedLanguages() {
    char list[1024]; // language tags are short: a cut list loses only the least wanted
    browserLanguages(list, sizeof list);
    return QString::fromUtf8(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace toolkit::platform
