// Saving through Qt's real Save As dialog, typed into and confirmed by a
// timer as a user would: the file written is always the one the dialog
// checked, an existing file is replaced only after the dialog asked, and a
// name that cannot be saved is refused with a word. The stand-in dialog of
// the other tests completes a name exactly as this one does.
#include "qt_dialogs.h"
#include "support/modal_driver.h"
#include "support/session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

using namespace testing_support;

namespace {

QSettings programSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Cartouchery"),
                     QStringLiteral("cartouchery"));
}

std::unique_ptr<toolkit::CommonDialog> realDialog() {
    return std::make_unique<toolkit::QtCommonDialog>(std::make_shared<QPointer<QWidget>>());
}

class RealSaveAs : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::unique_ptr<ProgramUnderTest> program;
    ModalDriver driver;

    void SetUp() override {
        // The dialog starts in the folder of the last save: this one.
        programSettings().setValue(QStringLiteral("save/folder"), dir.path());
        program = std::make_unique<ProgramUnderTest>(realDialog);
        program->type("ANNA");
    }
    void TearDown() override {
        programSettings().clear();
        EXPECT_FALSE(driver.gaveUp) << "a window came up that the test did not expect";
    }

    QString path(const QString& name) { return dir.filePath(name); }
    void put(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Every file in the folder, with its first four bytes.
    std::map<QString, QByteArray> files() {
        std::map<QString, QByteArray> found;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(path(name));
            found[name] = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray("?");
        }
        return found;
    }
};

const QByteArray kOld = "old!";

struct Typed {
    const char* name;                   // typed into the dialog's name field
    const char* existing;               // there already, holding "old!"; or null
    QMessageBox::StandardButton answer; // to the dialog's replace question
    const char* written;                // the file written; null: none
    const char* magic;                  // its first bytes
    bool refused;                       // a message says why, and the dialog opens again
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << '"' << t.name << '"' << (t.existing ? " beside " : "") << (t.existing ? t.existing : "");
}

class TypedNames : public RealSaveAs, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedNames, WriteOnlyTheFileTheDialogChecked) {
    const Typed& t = GetParam();
    const QString name = QString::fromUtf8(t.name);
    if (t.existing) put(QString::fromUtf8(t.existing), kOld);
    driver.names = {name};
    driver.answers = {t.answer};
    program->click("Image32");

    std::map<QString, QByteArray> expected, found = files();
    if (t.existing) expected[QString::fromUtf8(t.existing)] = kOld;
    if (t.written) {
        expected[QString::fromUtf8(t.written)] = QByteArray(t.magic);
        found[QString::fromUtf8(t.written)].truncate(qsizetype(strlen(t.magic)));
    }
    EXPECT_EQ(found, expected) << "the files in the folder after the save, with their first bytes";

    const bool asked = t.answer != QMessageBox::NoButton;
    ASSERT_EQ(driver.boxes.size(), asked ? 1u : 0u) << "replace questions";
    if (asked) {
        EXPECT_TRUE(driver.boxes[0].contains(QString::fromUtf8(t.existing)))
            << driver.boxes[0].toStdString();
    }
    EXPECT_EQ(driver.keptSilently, std::vector<QString>())
        << "names the dialog kept without a word";

    if (!t.refused) {
        EXPECT_EQ(program->messages->texts, std::vector<QString>());
        return;
    }
    ASSERT_EQ(program->messages->texts.size(), 1u) << "one message says why";
    const QString& text = program->messages->texts[0];
    EXPECT_TRUE(text.contains(path(name) + QLatin1Char('\n')) &&
                text.contains(QStringLiteral("(.bmp)")) && text.contains(QStringLiteral("(.png)")))
        << "it names the file and both formats: " << text.toStdString();
    ASSERT_EQ(driver.dialogsStartedWith.size(), 2u) << "the dialog opens again";
    EXPECT_EQ(driver.dialogsStartedWith[1], name) << "on the name given";
}

INSTANTIATE_TEST_SUITE_P(
    RealSaveAs, TypedNames,
    ::testing::Values(Typed{"ANNA.", "ANNA..bmp", QMessageBox::NoButton, nullptr, "", true},
                      Typed{"ANNA.bmp.", "ANNA.bmp..bmp", QMessageBox::NoButton, nullptr, "", true},
                      Typed{"J.R.R.", "J.R.R..bmp", QMessageBox::NoButton, nullptr, "", true},
                      Typed{"bare", "bare.bmp", QMessageBox::No, nullptr, "", false},
                      Typed{"bare", "bare.bmp", QMessageBox::Yes, "bare.bmp", "BM", false},
                      Typed{"ANNA.PNG", nullptr, QMessageBox::NoButton, "ANNA.PNG", "\x89PNG",
                            false}),
    [](const auto& info) { return std::to_string(info.index); });

// Qt's dialog refuses a name longer than the folder takes without a word: its
// Save button greys out and Return does nothing.
struct TooLong {
    QString name;
    QString completed; // as the dialog adds the extension
    ModalDriver::Confirm confirm;
};

void PrintTo(const TooLong& t, std::ostream* os) {
    *os << t.completed.size() << " characters, " << t.completed.right(4).toStdString() << ", by "
        << (t.confirm == ModalDriver::Confirm::Return ? "Return" : "the Save button");
}

class TooLongNames : public RealSaveAs, public ::testing::WithParamInterface<TooLong> {};

TEST_P(TooLongNames, AreRefusedWithTheReason) {
    const TooLong& t = GetParam();
    driver.names = {t.name};
    driver.confirm = t.confirm;
    program->click("Image32");
    EXPECT_EQ(files(), (std::map<QString, QByteArray>())) << "nothing is written";
    EXPECT_EQ(driver.keptSilently, std::vector<QString>()) << "names kept without a word";
    ASSERT_EQ(program->messages->texts.size(), 1u) << "one message says why";
    const QString& text = program->messages->texts[0];
    // The name, then the system's own words for why, in its language.
    const QString reason = text.section(path(t.completed) + QStringLiteral("\n\n"), 1);
    EXPECT_FALSE(reason.trimmed().isEmpty())
        << "it names the file and the reason: " << text.toStdString();
#ifdef Q_OS_UNIX
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
#endif
    ASSERT_EQ(driver.dialogsStartedWith.size(), 2u) << "the dialog opens again";
    EXPECT_EQ(driver.dialogsStartedWith[1], t.completed) << "on the name given";
}

INSTANTIATE_TEST_SUITE_P(RealSaveAs, TooLongNames,
                         ::testing::Values(TooLong{QString(300, QLatin1Char('A')),
                                                   QString(300, QLatin1Char('A')) + ".bmp",
                                                   ModalDriver::Confirm::Return},
                                           TooLong{QString(300, QLatin1Char('A')),
                                                   QString(300, QLatin1Char('A')) + ".bmp",
                                                   ModalDriver::Confirm::SaveButton},
                                           TooLong{QString(252, QLatin1Char('B')) + ".png",
                                                   QString(252, QLatin1Char('B')) + ".png",
                                                   ModalDriver::Confirm::Return}),
                         [](const auto& info) { return std::to_string(info.index); });

// The real message box shows such a name whole, however long: a box breaks
// its lines only between words and after a slash.
TEST(RealMessageBox, ShowsATooLongNameWhole) {
    const QString name = QString(300, QLatin1Char('A')) + QStringLiteral(".bmp");
    QString shown;
    int wanted = 0, given = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text().remove(QChar(0x200B)); // invisible places to break
            wanted = label->minimumSizeHint().width();
            given = label->width();
        }
        box->close();
    });
    toolkit::QtMessageSink(std::make_shared<QPointer<QWidget>>())
        .warn(QStringLiteral("The Cartouchery"),
              QStringLiteral("The picture could not be saved as\n/x/") + name +
                  QStringLiteral("\n\nFile name too long"));
    EXPECT_TRUE(shown.contains(QStringLiteral("/x/") + name)) << shown.toStdString();
    EXPECT_LE(wanted, given) << "pixels the box's text needs at the least, and has";
}

// The stand-in dialog of the other tests returns what the real one returns
// for the same name typed with the same file type chosen.
TEST(StandInSaveAs, CompletesANameAsTheRealDialogDoes) {
    QTemporaryDir dir;
    ProgramUnderTest program; // for its stand-in, with the program's file types
    FakeDialog& fake = *program.dialog;
    toolkit::QtCommonDialog real(std::make_shared<QPointer<QWidget>>());
    real.filter = fake.filter;
    for (const char* typed : {"bare", "a b", "ANNA.", "J.R.R", ".hidden", "ANNA.PNG", "x.tar.gz"})
        for (int type : {0, 1}) {
            const QString name = QString::fromUtf8(typed);
            ModalDriver driver;
            driver.names = {name};
            real.fileName = dir.filePath(QStringLiteral("start.bmp"));
            real.filterIndex = type;
            ASSERT_TRUE(real.showSave()) << typed;
            fake.answers = {dir.filePath(name)};
            fake.types = {type};
            ASSERT_TRUE(fake.showSave());
            EXPECT_EQ(fake.fileName, real.fileName) << '"' << typed << "\" with file type " << type;
        }
}

} // namespace
