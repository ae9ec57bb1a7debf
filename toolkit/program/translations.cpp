#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace toolkit {

QString Translations::chosenLanguage(const QStringList& wanted, const QStringList& translated) {
    for (const QString& tag : wanted) {
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || translated.contains(language)) return language;
    }
    return QStringLiteral("en");
}

Translations::Translations(const QString& program) {
    // Chosen once, as the page chooses its own texts: a visitor who asks for
    // English first and German second reads English throughout, and English
    // needs no file looked for at all (each look is a file system call, which
    // the browser makes slowly).
    const QString prefix = program + QLatin1Char('_');
    QStringList translated;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({prefix + QLatin1String("*.qm")}))
        translated << file.mid(prefix.size()).chopped(3);
    const QString language = chosenLanguage(QLocale().uiLanguages(), translated);
    if (language == QLatin1String("en")) return;
    // Tried in this order, so that the browser, which has them compiled in,
    // never looks for Qt's folder.
    const auto loadQt = [this, &language](const QString& folder) {
        return qt_.load(QStringLiteral("qtbase_") + language, folder);
    };
    if (loadQt(QStringLiteral(":/i18n")) ||
        loadQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        loadQt(QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(&qt_);
    if (own_.load(prefix + language, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&own_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
}

} // namespace toolkit
