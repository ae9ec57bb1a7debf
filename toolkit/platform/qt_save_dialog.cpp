// The desktop's Save As dialog: Qt's own, as a desktop user knows it. The
// browser asks through its own prompt instead, and its Qt need not carry a
// file dialog at all.
#include "qt_dialogs.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace toolkit {
namespace {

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

} // namespace toolkit
