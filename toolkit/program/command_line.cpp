#include "command_line.h"

#include "texts.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace toolkit {
namespace {

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
}

// The program's own options: Qt's are never listed here, Qt takes them out
// itself, so that every one Qt and its platform plugin know passes through.
struct Usage {
    explicit Usage(const Project& project) {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(Texts::tr(project.description));
    }
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
};

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv, const Project& project) {
    if (argc < 2) return std::nullopt; // nothing to read: start at once
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(project.name);
    QCoreApplication::setApplicationVersion(project.version);
    const Translations translations(project.name);

    Usage usage(project);
    // Qt's options are still among the arguments and unknown here; they do not
    // stop the answer, and the application refuses what is left later.
    usage.parser.parse(QCoreApplication::arguments());
    if (usage.parser.isSet(usage.help)) {
        print(stdout, usage.parser.helpText());
        return 0;
    }
    if (usage.parser.isSet(usage.version)) {
        print(stdout, project.name + QLatin1Char(' ') + project.version + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseLeftOptions(const Project& project) {
    // What the application left in argv (on Windows, from the wide command
    // line).
    const QStringList left = QCoreApplication::arguments();
    if (left.size() < 2) return std::nullopt;
    Usage usage(project);
    if (!usage.parser.parse(left)) {
        print(stderr, usage.parser.errorText() + QStringLiteral("\n\n") + usage.parser.helpText());
        return 2;
    }
    // Only the application knows Qt's own options, which --help-all lists
    // too; Qt prints them and ends the program.
    if (usage.parser.isSet(QStringLiteral("help-all"))) usage.parser.process(left);
    if (const QStringList files = usage.parser.positionalArguments(); !files.isEmpty()) {
        print(stderr,
              Texts::tr("%1 opens no files: %2").arg(project.name, files.join(QLatin1Char(' '))) +
                  QStringLiteral("\n\n") + usage.parser.helpText());
        return 2;
    }
    return std::nullopt;
}

} // namespace toolkit
