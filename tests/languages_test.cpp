// The user's language: the program's texts in German, French, Spanish and
// Arabic, Qt's own for its dialogs, a window that never mirrors; and the
// signs' code points, checked against Unicode's own names for them.
#include "compose/letter_keys.h"
#include "form_window.h"
#include "support/session.h"
#include "translations.h"

#include <QAbstractButton>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace testing_support;

namespace {

struct Language {
    const char* locale;
    const char* quit;     // the menu's Quit
    const char* tip;      // the tooltip of F
    const char* empty;    // the empty strip, as read out
    const char* twoSigns; // the strip after A and B, as read out
    const char* qtCancel; // Qt's own Cancel button
};

void PrintTo(const Language& l, std::ostream* os) {
    *os << l.locale;
}

class Languages : public ::testing::TestWithParam<Language> {
  protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(Languages, TheProgramAndQtSpeakTheUsersLanguage) {
    const Language& l = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(l.locale)));
    const toolkit::Translations translations(QStringLiteral("cartouchery"));
    ProgramUnderTest program;
    QString quit;
    for (const toolkit::Command& c : program.session->events().commands())
        quit = c.text; // the last one
    EXPECT_EQ(quit, QString::fromUtf8(l.quit));
    EXPECT_EQ(QString::fromStdString(program.control("Image9").toolTip), QString::fromUtf8(l.tip));
    EXPECT_EQ(QString::fromStdString(program.control("Frame2").accessibleText()),
              QString::fromUtf8(l.empty));
    program.type("AB");
    EXPECT_EQ(QString::fromStdString(program.control("Frame2").accessibleText()),
              QString::fromUtf8(l.twoSigns));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(l.qtCancel))
        << "Qt's own translation for " << l.locale;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Languages,
    ::testing::Values(
        Language{"de_DE", "Beenden", "F: Hornviper", "leer", "Geier, Fuß", "Abbrechen"},
        Language{"fr_FR", "Quitter", "F : vipère à cornes", "vide", "vautour, pied", "Annuler"},
        Language{"es_ES", "Salir", "F: víbora cornuda", "vacía", "buitre, pie", "Cancelar"},
        Language{"ar_EG", "إنهاء", "F: أفعى مقرنة", "فارغ", "نسر، قدم", "ألغِ"}),
    [](const auto& info) { return std::string(info.param.locale); });

// The first of the user's languages that the program speaks, as the page
// chooses its own texts: English first keeps the program English, though a
// translation for a later language is there.
TEST(Languages, TheFirstOfTheUsersLanguagesThatTheProgramSpeaksIsChosen) {
    const QStringList translated{"de", "fr", "es", "ar"};
    const struct {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{"en-US", "de"}, "en"},
        {{"de-CH", "en"}, "de"},
        {{"pt-BR", "fr-FR", "en"}, "fr"},
        {{"ar_EG"}, "ar"},
        {{"ES"}, "es"},
        {{"pt-BR", "ja"}, "en"},
        {{}, "en"},
        {{"C"}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolkit::Translations::chosenLanguage(
                      c.wanted, [&](const QString& l) { return translated.contains(l); }),
                  QLatin1String(c.chosen))
            << "for " << c.wanted.join(QLatin1Char(',')).toStdString();
}

TEST(Languages, TheWindowNeverMirrorsInARightToLeftLanguage) {
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    const toolkit::Translations translations(QStringLiteral("cartouchery"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft); // as Qt's Arabic sets it
    ProgramUnderTest program;
    toolkit::FormWindow window(program.form(), program.session->events());
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    program.click("Image2");
    program.click("Image5");
    EXPECT_TRUE(program.control("Image3", 0).rectInWindow().left() <
                program.control("Image3", 1).rectInWindow().left())
        << "the strip reads left to right";
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(QLocale::c());
}

// The menu reads in the language's direction, though the window never
// mirrors, and draws every text whole: no text pixel reaches either side of
// an item, so none is cut off at the menu's edge.
TEST(Languages, TheMenuReadsInTheLanguagesDirectionAndShowsEveryTextWhole) {
    for (const auto& [locale, direction] : {std::pair{"en_US", Qt::LeftToRight},
                                            std::pair{"ar_EG", Qt::RightToLeft}}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const toolkit::Translations translations(QStringLiteral("cartouchery"));
        QGuiApplication::setLayoutDirection(direction); // as Qt's translation sets it
        ProgramUnderTest program;
        toolkit::FormWindow window(program.form(), program.session->events());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bool opened = false;
        QTimer::singleShot(50, &window, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            opened = true;
            // Closed whatever the check finds: an open menu would hold the test.
            const auto closeMenu = qScopeGuard([menu] { menu->close(); });
            EXPECT_EQ(menu->layoutDirection(), direction) << locale;
            const QImage shown = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int margin = 3; // beside the frame, where no text may reach
            // The outermost line is the menu's frame, whatever the style says.
            const int frame = std::max(
                1, menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu));
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                const QRect item = menu->actionGeometry(action).intersected(
                    shown.rect().marginsRemoved(QMargins(frame, frame, frame, frame)));
                // Text covers little of its own line: the colour seen most there is the ground.
                std::map<QRgb, int> seen;
                for (int x = 0; x < shown.width(); ++x)
                    ++seen[shown.pixel(x, item.center().y())];
                const QRgb background =
                    std::max_element(seen.begin(), seen.end(), [](auto& l, auto& r) {
                        return l.second < r.second;
                    })->first;
                for (int y = item.top(); y <= item.bottom(); ++y)
                    for (int x : {frame, frame + 1, frame + 2, shown.width() - frame - margin,
                                  shown.width() - frame - 2, shown.width() - frame - 1})
                        ASSERT_EQ(shown.pixel(x, y), background)
                            << locale << ": a text pixel at the edge of the menu, x " << x
                            << " y " << y << " in \"" << action->text().toStdString() << "\" ("
                            << action->shortcut().toString().toStdString() << "), "
                            << shown.width() << " pixels wide";
            }
        });
        window.showMenu(window.mapToGlobal(window.rect().center()));
        EXPECT_TRUE(opened) << "the menu opened in " << locale;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }
}

// Each key's code points are the signs Unicode names by its Gardiner codes:
// "G1" is EGYPTIAN HIEROGLYPH G001, "M17A" is M017A, "Aa1" would be AA001.
TEST(SignText, EachKeysCodePointsAreTheSignsUnicodeNamesByItsGardinerCodes) {
    QFile data(QStringLiteral(CARTOUCHERY_UNICODE_DATA));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly))
        << CARTOUCHERY_UNICODE_DATA << " is missing (Debian: unicode-data)";
    std::map<char32_t, QString> names;
    while (!data.atEnd()) {
        const QList<QByteArray> fields = data.readLine().split(';');
        if (fields.size() > 1 && fields[1].startsWith("EGYPTIAN HIEROGLYPH "))
            names[char32_t(fields[0].toUInt(nullptr, 16))] = QString::fromLatin1(fields[1]);
    }
    ASSERT_GT(names.size(), 1000u);
    for (const compose::LetterKey& key : compose::kLetterKeys) {
        const QStringList codes = QString::fromLatin1(key.gardiner).split(QLatin1Char(' '));
        ASSERT_EQ(size_t(codes.size()), key.unicode.size())
            << key.letter << ": a code point a sign";
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // G1 -> G001: the letters, then the number in three digits, then any suffix.
            const QString& code = codes[i];
            qsizetype digits = 0;
            while (!code[digits].isDigit())
                ++digits;
            qsizetype end = digits;
            while (end < code.size() && code[end].isDigit())
                ++end;
            const QString expected =
                QStringLiteral("EGYPTIAN HIEROGLYPH ") + code.left(digits).toUpper() +
                code.mid(digits, end - digits).rightJustified(3, QLatin1Char('0')) + code.mid(end);
            EXPECT_EQ(names[key.unicode[size_t(i)]], expected)
                << key.letter << " (" << key.sign << "): U+" << std::hex
                << uint32_t(key.unicode[size_t(i)]);
        }
    }
}

} // namespace
