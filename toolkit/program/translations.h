// The user's language: Qt's own translations (dialog buttons, the replace
// question) and the program's, for that one language only.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

namespace toolkit {

class Translations {
  public:
    // Installs them for as long as this lives. Qt's come from Qt's folder,
    // from a "translations" folder beside the program (as Windows has it), or
    // compiled in as :/i18n/qtbase_LANGUAGE.qm (as the browser has them); the
    // program's are compiled in, as :/i18n/PROGRAM_LANGUAGE.qm.
    explicit Translations(const QString& program);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The first of the user's languages ("de-CH", "en") that the program
    // speaks: English, in which it is written, or one of its translations
    // ("de", "fr"); English where it speaks none of them.
    static QString chosenLanguage(const QStringList& wanted,
                                  const std::function<bool(const QString&)>& translated);

  private:
    QTranslator qt_, own_;
};

} // namespace toolkit
