#include "translations.h"

#include "platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>

namespace toolkit {

QString Translations::chosenLanguage(const QStringList& wanted,
                                     const std::function<bool(const QString&)>& translated) {
    for (const QString& tag : wanted) {
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || translated(language)) return language;
    }
    return QStringLiteral("en");
}

Translations::Translations(const QString& program) {
    // Chosen once, as the page chooses its own texts: a visitor who asks for
    // English first and German second reads English throughout, and English
    // needs no file looked for at all (each look is a file system call, which
    // the browser makes slowly).
    const QString prefix = program + QLatin1Char('_');
    const QString language =
        chosenLanguage(platform::wantedLanguages(), [&prefix](const QString& language) {
            return QResource(QStringLiteral(":/i18n/") + prefix + language + QStringLiteral(".qm"))
                .isValid();
        });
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
    else if (QLocale(language).textDirection() == Qt::RightToLeft)
        // Qt's own translation says the direction; without it, Arabic menus
        // would read left to right and run off an edge.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    if (own_.load(prefix + language, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&own_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
}

} // namespace toolkit
