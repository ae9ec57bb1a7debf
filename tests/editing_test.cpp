// Typing, taking back, copying and the window's menu, through real key events
// on the real window: what a keyboard user gets beside the mouse.
#include "compose/letter_keys.h"
#include "compose/strip_history.h"
#include "form_window.h"
#include "output/copying.h"
#include "support/expected_strip.h"
#include "support/pixels.h"
#include "support/session.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

// The window shows the program's form and gets its events from the session. SetUp waits until the
// window is active so the simulated keys reach it.
class Keyboard : public ::testing::Test {
  protected:
    ProgramUnderTest program;
    // Members are built in declaration order, so program exists before the window takes its form
    // and events.
    toolkit::FormWindow window{program.form(), program.session->events()};

    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Reads the form's slot strip as letters, so the tests check what the strip holds rather than
    // the screen.
    QString letters() { return compose::writtenLetters(compose::slotStrip(program.form())); }
    // Sends one key press straight to the window; repeat marks it as an auto-repeat.
    void down(int key, const QString& text, Qt::KeyboardModifiers m = {}, bool repeat = false) {
        QTest::simulateEvent(&window, true, key, m, text, repeat);
    }
    void up(int key, const QString& text, Qt::KeyboardModifiers m = {}) {
        QTest::simulateEvent(&window, false, key, m, text, false);
    }
    void type(const QString& text) {
        for (QChar c : text) {
            // A letter maps to Qt::Key_A plus its distance from 'A' after upper-casing, so 'h'
            // gives Key_H. Any other character uses its own code as the key.
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
            down(key, QString(c));
            up(key, QString(c));
        }
    }
    // Clicks only the first key combination of the sequence, with its modifiers.
    void keys(const QKeySequence& sequence) {
        const QKeyCombination k = sequence[0];
        QTest::keyClick(&window, k.key(), k.keyboardModifiers());
    }
};

// What typing each text writes, whatever the case, accents or layout.
struct Typed {
    const char* text; // UTF-8
    const char* writes;
};

// Lets gtest print a parameter as its quoted text.
void PrintTo(const Typed& t, std::ostream* os) {
    *os << '"' << t.text << '"';
}

class Typing : public Keyboard, public ::testing::WithParamInterface<Typed> {};

TEST_P(Typing, WritesTheBaseLettersAndNothingElse) {
    const QString text = QString::fromUtf8(GetParam().text);
    for (QChar c : text) {
        // The key code is Key_unknown plus the character, never a letter key, so the letters
        // written below can only come from the event text.
        down(Qt::Key_unknown + c.unicode(), QString(c)); // each character its own key
        up(Qt::Key_unknown + c.unicode(), QString(c));
    }
    EXPECT_EQ(letters(), QString::fromLatin1(GetParam().writes)) << GetParam().text;
    EXPECT_EQ(program.messages->beeps, 0);
}

// Accented letters write their base letter, while digits, punctuation, spaces and ß write nothing.
// Each test is named by its case index.
INSTANTIATE_TEST_SUITE_P(Keyboard, Typing,
                         ::testing::Values(Typed{"anna", "ANNA"}, Typed{"OTTO", "OTTO"},
                                           Typed{"ÉÈÊé", "EEEE"}, Typed{"Ünñå", "UNNA"},
                                           Typed{"1-2 .,ß", ""}, Typed{"b3c", "BC"}),
                         [](const auto& info) { return std::to_string(info.index); });

// A browser may give a key's name as its text; only a text that is one
// letter, accents apart, writes.
TEST_F(Keyboard, AKeyWhoseTextIsItsNameWritesNothing) {
    const struct {
        int key;
        const char* text; // UTF-8
        const char* then;
    } keys[] = {{Qt::Key_Escape, "Escape", ""},   {Qt::Key_Return, "Enter", ""},
                {Qt::Key_Up, "ArrowUp", ""},      {Qt::Key_Home, "Home", ""},
                {Qt::Key_E, "e\u0301", "E"},      {Qt::Key_unknown, "ab", "E"}};
    // The strip keeps what earlier entries wrote. Named keys leave it empty, e with a combining
    // accent writes E, and two-letter text adds nothing.
    for (const auto& k : keys) {
        down(k.key, QString::fromUtf8(k.text));
        up(k.key, QString::fromUtf8(k.text));
        EXPECT_EQ(letters(), QString::fromLatin1(k.then)) << k.text;
    }
}

// Image5 is the B key and Image2 the A key. Per the messages below, Image1 members 1 and 50 are
// B's up and pressed faces, and 0 and 51 are A's.
TEST_F(Keyboard, AKeyWritesOnItsPressShowsItsFaceWhileHeldAndRepeatsNothing) {
    toolkit::Control& b = program.control("Image5");
    down(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(letters(), QStringLiteral("B")) << "written on the press";
    EXPECT_EQ(b.picture, program.control("Image1", 50).picture) << "B shows its pressed face";
    // Five presses with the repeat flag set arrive while B is held, and none of them writes.
    for (int i = 0; i < 5; ++i)
        down(Qt::Key_B, QStringLiteral("b"), {}, true);
    EXPECT_EQ(letters(), QStringLiteral("B")) << "auto-repeat writes nothing more";
    down(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(letters(), QStringLiteral("BA")) << "a second key while the first is held";
    up(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(b.picture, program.control("Image1", 1).picture) << "B is up again";
    EXPECT_EQ(program.control("Image2").picture, program.control("Image1", 51).picture)
        << "A is still held";
    up(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(program.control("Image2").picture, program.control("Image1", 0).picture);
}

// A second program clicks the same five keys that "hanna" types, and every slot must match in
// visibility and place.
TEST_F(Keyboard, TypingFillsTheSameSlotsAndPicturesAsClicking) {
    ProgramUnderTest clicked;
    for (const char* control : {"Image11", "Image2", "Image17", "Image17", "Image2"})
        clicked.click(control);
    type(QStringLiteral("hanna"));
    for (int i = 0; i < compose::kSlotCount; ++i) {
        EXPECT_EQ(program.control("Image3", i).visible, clicked.control("Image3", i).visible) << i;
        EXPECT_EQ(program.control("Image3", i).rectInWindow(),
                  clicked.control("Image3", i).rectInWindow())
            << i;
    }
}

// Ten letters fill the strip, so the eleventh, R, is refused with one beep, and Frame2's
// accessible text then reports the strip as full.
TEST_F(Keyboard, TheEleventhLetterIsRefusedWithABeep) {
    type(QStringLiteral("christopher"));
    EXPECT_EQ(letters(), QStringLiteral("CHRISTOPHE"));
    EXPECT_EQ(program.messages->beeps, 1);
    EXPECT_EQ(program.control("Frame2").accessibleText().substr(0, 5), "baske");
    EXPECT_TRUE(program.control("Frame2").accessibleText().ends_with("; full"));
}

// Each step: keys pressed, then the letters the strip holds.
TEST_F(Keyboard, BackspaceUndoRedoAndDeleteStepThroughEveryChange) {
    type(QStringLiteral("anna"));
    struct Step {
        QKeySequence keys;
        const char* then;
    };
    // Each step acts on the strip left by the step before. Delete empties it in one step that a
    // single Undo takes back.
    const Step steps[] = {
        {QKeySequence(Qt::Key_Backspace), "ANN"},
        {QKeySequence::Undo, "ANNA"},
        {QKeySequence::Undo, "ANN"},
        {QKeySequence::Redo, "ANNA"},
        {QKeySequence::Delete, ""},
        {QKeySequence::Undo, "ANNA"},
        {QKeySequence::Redo, ""},
        {QKeySequence::Undo, "ANNA"},
    };
    for (const Step& s : steps) {
        keys(s.keys);
        EXPECT_EQ(letters(), QString::fromLatin1(s.then))
            << "after " << s.keys.toString().toStdString();
    }
    // Clear enters the same history, so the Undo below brings back all four letters.
    program.click("Image33"); // the Clear button
    EXPECT_EQ(letters(), QString());
    keys(QKeySequence::Undo);
    EXPECT_EQ(letters(), QStringLiteral("ANNA")) << "Clear is never final";
    // The window after the undo must match, pixel for pixel, a fresh program that clicked A N N A,
    // so the pictures come back along with the letters.
    QImage shown = window.grab().toImage();
    ProgramUnderTest fresh;
    for (const char* control : {"Image2", "Image17", "Image17", "Image2"})
        fresh.click(control);
    toolkit::FormWindow other(fresh.form(), fresh.session->events());
    EXPECT_TRUE(samePixels(shown.convertToFormat(QImage::Format_ARGB32),
                           other.grab().toImage().convertToFormat(QImage::Format_ARGB32),
                           "the window after the undo"))
        << "an undone Clear shows the strip as it was";
}

TEST_F(Keyboard, KeysThatWriteNothingChangeNothing) {
    type(QStringLiteral("ab"));
    const QImage before = window.grab().toImage();
    // Paste, Tab, Escape, Return, Ctrl+B and Ctrl+D must leave both the letters and every pixel as
    // they were.
    for (const QKeySequence& k : {QKeySequence(QKeySequence::Paste), QKeySequence(Qt::Key_Tab),
                                  QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return),
                                  QKeySequence(Qt::CTRL | Qt::Key_B),
                                  QKeySequence(Qt::CTRL | Qt::Key_D)})
        keys(k);
    EXPECT_EQ(letters(), QStringLiteral("AB"));
    EXPECT_EQ(window.grab().toImage(), before) << "no pixel changed";
}

TEST_F(Keyboard, CopyOffersThePictureSaveWritesAndTheSignsAsUnicode) {
    // The clipboard first holds other text, so the checks below only pass if Copy replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's"));
    type(QStringLiteral("ptolemy"));
    keys(QKeySequence::Copy);
    const QMimeData* offer = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offer, nullptr);
    // P stool, T bread loaf, O quail chick, L mouth, E and Y two reed leaves, M owl.
    EXPECT_EQ(offer->text(), QString::fromUcs4(U"\U000132AA\U000133CF\U00013171\U0001308B"
                                               U"\U000131CC\U00013153\U000131CC"));
    const QImage picture = qvariant_cast<QImage>(offer->imageData());
    // Seven signs give a 567 by 53 picture, which is compared with the strip expectedStrip draws
    // for the same letters.
    ASSERT_EQ(picture.size(), QSize(567, 53));
    EXPECT_TRUE(samePixels(picture.convertToFormat(QImage::Format_ARGB32),
                           expectedStrip(program.glyphsOf("PTOLEMY")), "the copied picture"));
}

TEST_F(Keyboard, AGroupOfTwoSignsCopiesAsTwoCodePoints) {
    // Typing two letters gives four code points, two for each letter.
    type(QStringLiteral("qu"));
    EXPECT_EQ(output::stripUnicode(compose::slotStrip(program.form())),
              QString::fromUcs4(U"\U000131CB\U00013171\U000131CB\U00013171"));
}

// The menu, opened with the mouse outside the keys and buttons, or from the
// keyboard; a right click on a key stays a press of that key.
TEST_F(Keyboard, TheMenuListsEveryCommandWithItsKeys) {
    QStringList seen;
    // Arms the timer before the menu opens, because the popup blocks until it closes. The timer
    // records each action that is not a separator as text, a bar and its shortcut, then closes the
    // menu so the blocking call returns.
    auto readMenu = [&] {
        QTimer::singleShot(50, &window, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    if (!a->isSeparator())
                        seen << a->text() + QLatin1Char('|') +
                                    a->shortcut().toString(QKeySequence::PortableText);
                menu->close();
            }
        });
    };
    readMenu();
    // The point (5, 90) lies in a margin outside every key and button.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(5, 90)); // the title's margin
    if (seen.isEmpty()) { // platforms that open context menus on release
        readMenu();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 90),
                                window.mapToGlobal(QPoint(5, 90)));
        QApplication::sendEvent(&window, &event);
    }
    const QString undo = QKeySequence(QKeySequence::Undo).toString(QKeySequence::PortableText);
    // Nine commands: Undo comes first with the platform's undo keys, the third is Backspace, and
    // Quit comes last.
    EXPECT_EQ(seen.size(), 9) << seen.join(QStringLiteral("; ")).toStdString();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen[0], QStringLiteral("Undo|") + undo);
    EXPECT_EQ(seen[2], QStringLiteral("Remove the last sign|Backspace"));
    EXPECT_EQ(seen.last().section(QLatin1Char('|'), 0, 0), QStringLiteral("Quit"));

    seen.clear();
    readMenu();
    // A context-menu event at B's centre must open nothing. The wait lets the armed timer fire and
    // find no popup.
    QContextMenuEvent onKey(QContextMenuEvent::Mouse,
                            program.control("Image5").rectInWindow().center(),
                            window.mapToGlobal(program.control("Image5").rectInWindow().center()));
    QApplication::sendEvent(&window, &onKey);
    QTest::qWait(100);
    EXPECT_TRUE(seen.isEmpty()) << "no menu over the key B";

    readMenu();
    // Shift+F10 opens the same menu from the keyboard, and the timer armed just before it reads
    // the menu.
    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(seen.size(), 9) << "Shift+F10 opens it";
}

// Whatever opens over the window takes the keyboard and the mouse: a key or
// button held as it opens comes up at once, since its release goes to what
// opened, and the next press of that key writes.
TEST_F(Keyboard, AKeyOrButtonHeldAsSomethingOpensOverTheWindowComesUp) {
    struct Opener {
        const char* what;
        std::function<void()> open; // returns once what it opened has closed
    };
    const Opener openers[] = {
        {"Shift+F10",
         [&] { QTest::keyClick(window.windowHandle(), Qt::Key_F10, Qt::ShiftModifier); }},
        // The window system turns the Menu key into this event.
        {"the Menu key",
         [&] {
             QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 90),
                                     window.mapToGlobal(QPoint(5, 90)));
             QApplication::sendEvent(&window, &event);
         }},
        {"a right click outside the keys",
         [&] {
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 90),
                                     window.mapToGlobal(QPoint(5, 90)));
             QApplication::sendEvent(&window, &event);
         }},
        {"a modal dialog",
         [&] {
             QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok,
                             &window);
             box.exec();
         }},
    };
    toolkit::Control& a = program.control("Image2");
    toolkit::Control& z = program.control("Image29");
    // For each opener the strip is cleared, A is held down and the mouse is pressed on Z, and then
    // something opens over the window.
    for (const Opener& opener : openers) {
        program.click("Image33"); // the Clear button
        down(Qt::Key_A, QStringLiteral("a"));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {},
                          z.rectInWindow().center());
        bool opened = false;
        // Runs inside the opener's blocking loop. It checks that A and Z already show their up
        // faces (Image1 members 0 and 25), sends the releases to what opened, and closes it.
        QTimer::singleShot(50, &window, [&] {
            QWidget* over = QApplication::activePopupWidget();
            if (!over) over = QApplication::activeModalWidget();
            if (!over) return;
            opened = true;
            EXPECT_EQ(a.picture, program.control("Image1", 0).picture)
                << "A shows its up face under " << opener.what;
            EXPECT_EQ(z.picture, program.control("Image1", 25).picture)
                << "Z shows its up face under " << opener.what;
            // The releases go to what opened.
            QTest::simulateEvent(over, false, Qt::Key_A, {}, QStringLiteral("a"), false);
            QTest::mouseRelease(over, Qt::LeftButton);
            over->close();
        });
        opener.open();
        QTest::qWait(100);
        ASSERT_TRUE(opened) << opener.what << " opened nothing";
        // The held A wrote once on its press. Because the window then treated A as up, the next
        // press of A writes again, which gives AAB.
        type(QStringLiteral("ab"));
        EXPECT_EQ(letters(), QStringLiteral("AAB")) << "after " << opener.what;
        EXPECT_EQ(a.picture, program.control("Image1", 0).picture) << "after " << opener.what;
    }
}

// F1 adds a help window to program.messages, and its label mentions ten signs. Each key's tooltip
// pairs its letter with the name of its sign.
TEST_F(Keyboard, HelpShowsEveryLetterWithItsSignAndEachKeyNamesItsSign) {
    keys(QKeySequence::HelpContents);
    ASSERT_EQ(program.messages->windows.size(), 1u) << "F1 shows Keys and signs";
    QWidget& help = *program.messages->windows[0];
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Keys and signs"));
    const QString all = help.findChild<QLabel*>() ? help.findChild<QLabel*>()->text() : QString();
    EXPECT_TRUE(all.contains(QStringLiteral("ten signs"))) << all.toStdString();
    EXPECT_EQ(program.control("Image9").toolTip, "F: horned viper");
    EXPECT_EQ(program.control("Image2").toolTip, "A: vulture");
}

TEST_F(Keyboard, EscapeClosesKeysAndSigns) {
    keys(QKeySequence::HelpContents);
    ASSERT_EQ(program.messages->windows.size(), 1u) << "F1 shows Keys and signs";
    QWidget& help = *program.messages->windows[0];
    // Showing and activating the help window lets the Escape key below reach it.
    help.show();
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible()) << "Escape closes Keys and signs";
}

} // namespace
