#include "qt_dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace toolkit {
namespace {

// A box breaks its lines only between words and after a slash, so a very
// long file name ran off its edge: a long run of other characters gets an
// invisible place to break (a zero-width space) every so often.
QString breakableAnywhere(const QString& text) {
    constexpr int kRun = 40;
    QString broken;
    int run = 0;
    for (const QChar c : text) {
        broken += c;
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            run = 0;
        else if (++run >= kRun && !c.isHighSurrogate()) {
            broken += QChar(0x200B);
            run = 0;
        }
    }
    return broken;
}

} // namespace

QStringList qtFileTypes(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList types;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of each entry.
        types << (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'))
                      ? description
                      : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return types;
}

QString qtFilter(const QString& filter) {
    return qtFileTypes(filter).join(QStringLiteral(";;"));
}

QString fileTypeExtension(const QString& type) {
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
    return firstPattern.match(type).captured(1);
}

QString filterExtension(const QString& filter, int index) {
    const QStringList types = qtFileTypes(filter);
    if (types.isEmpty()) return {};
    return fileTypeExtension(types[std::clamp<qsizetype>(index, 0, types.size() - 1)]);
}

QString completedName(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    if (extension.isEmpty() || info.isDir() || info.fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

QWidget* QtMessageSink::owner() const {
    return ownerWidget(owner_);
}

void QtMessageSink::warn(const QString& title, const QString& text) {
    QMessageBox::warning(owner(), title, breakableAnywhere(text));
}

void QtMessageSink::inform(const QString& title, const QString& text) {
    QMessageBox::about(owner(), title, inLanguageDirection(text));
}

QString QtMessageSink::inLanguageDirection(const QString& richText) {
    if (!QGuiApplication::isRightToLeft()) return richText;
    return QStringLiteral("<div dir=\"rtl\">%1</div>").arg(richText);
}

void QtMessageSink::present(QWidget* window) {
    QWidget* owner = this->owner();
    window->setParent(owner, window->windowFlags() | Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (owner) // beside the program's window, as a dialog would be
        window->move(owner->geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

void QtMessageSink::beep() {
    QApplication::beep();
}

} // namespace toolkit
