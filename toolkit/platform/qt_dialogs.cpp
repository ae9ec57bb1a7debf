#include "qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace toolkit {
namespace {

QWidget* ownerWidget(const DialogOwner& owner) {
    return owner ? owner->data() : nullptr;
}

// The longest file name the folder takes, as Qt's dialog reckons it; -1 where
// it cannot tell.
long longestName(const QString& folder) {
#if defined(Q_OS_WIN)
    DWORD longest = 0;
    const QString drive = QDir::toNativeSeparators(folder).left(3);
    if (!::GetVolumeInformationW(reinterpret_cast<const wchar_t*>(drive.utf16()), nullptr, 0,
                                 nullptr, &longest, nullptr, nullptr, 0))
        return -1;
    return long(longest);
#elif defined(Q_OS_UNIX)
    return ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
#else
    Q_UNUSED(folder);
    return -1;
#endif
}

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

// Qt's dialog refuses a new name longer than its folder takes without a
// word: its Save button greys out and Return does nothing. Such a name is let
// through instead, so that the save fails and says why, as every save that
// cannot be made does. A name that exists meets Qt's replace question as
// ever: one that long never does.
class SaveAsDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (nameTooLong())
            QDialog::accept();
        else
            QFileDialog::accept();
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        // Qt's widgets exist once it shows, unless the system's dialog shows instead.
        const auto* buttons = findChild<QDialogButtonBox*>();
        if (QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr) {
            save->installEventFilter(this);
            keepEnabled(save);
        }
    }
    // Qt greys the Save button out again whenever it looks at the name.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) keepEnabled(qobject_cast<QWidget*>(watched));
        return QFileDialog::eventFilter(watched, event);
    }

  private:
    void keepEnabled(QWidget* save) {
        if (save && !save->isEnabled() && nameTooLong()) save->setEnabled(true);
    }
    bool nameTooLong() const {
        const QStringList files = selectedFiles();
        if (files.size() != 1) return false;
        const QFileInfo name(files.first());
        const long longest = longestName(name.path());
        return !name.exists() && longest >= 0 && name.fileName().size() > longest;
    }
};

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

bool QtCommonDialog::showSave() {
    const QStringList types = qtFileTypes(filter);
    SaveAsDialog dialog(ownerWidget(owner_));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(types);
    if (!types.isEmpty()) {
        const QString& type = types[std::clamp<qsizetype>(filterIndex, 0, types.size() - 1)];
        dialog.selectNameFilter(type);
        dialog.setDefaultSuffix(fileTypeExtension(type));
    }
#ifndef Q_OS_WIN
    // Qt adds the default suffix to a Linux desktop's own dialog's answer
    // (GTK's, the portal's) only after that dialog has asked about
    // replacing: "anna" would be checked and "anna.bmp" replaced. Qt's own
    // dialog adds it first. Windows' dialog checks the completed name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    // A name typed without an extension gets the chosen type's; the dialog
    // adds it before it asks whether to replace an existing file.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& type) { dialog.setDefaultSuffix(fileTypeExtension(type)); });
    if (!fileName.isEmpty()) {
        const QFileInfo start(fileName);
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName = dialog.selectedFiles().first();
    filterIndex = int(std::max<qsizetype>(0, types.indexOf(dialog.selectedNameFilter())));
    return true;
}

QWidget* QtMessageSink::owner() const {
    return ownerWidget(owner_);
}

void QtMessageSink::warn(const QString& title, const QString& text) {
    QMessageBox::warning(owner(), title, breakableAnywhere(text));
}

void QtMessageSink::inform(const QString& title, const QString& text) {
    QMessageBox::about(owner(), title, text);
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
