// The Save As dialog and message boxes of the platform, through Qt, and the
// file types as Qt's dialogs write them.
#pragma once

#include "common_dialog.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace toolkit {

// The window the dialogs belong to: set once the program's window exists, so
// a dialog centres on it and blocks it, whatever window happens to be active.
using DialogOwner = std::shared_ptr<QPointer<QWidget>>;

// The program's window, once it exists.
inline QWidget* ownerWidget(const DialogOwner& owner) {
    return owner ? owner->data() : nullptr;
}

// Qt's own Save As dialog, on the desktop only (qt_save_dialog.cpp): the
// browser asks through its own prompt, and its Qt carries no file dialog.
class QtCommonDialog : public CommonDialog {
  public:
    explicit QtCommonDialog(DialogOwner owner) : owner_(std::move(owner)) {}
    bool showSave() override;

  private:
    DialogOwner owner_;
};

class QtMessageSink : public MessageSink {
  public:
    explicit QtMessageSink(DialogOwner owner) : owner_(std::move(owner)) {}
    void warn(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    void present(QWidget* window) override;
    void beep() override;

  protected:
    // The program's window, once it exists.
    QWidget* owner() const;
    // A rich text's paragraphs take their direction from their first letter,
    // so in Arabic one that begins with the program's Latin name read left to
    // right, and its heading stood on the left: all read in the language's.
    static QString inLanguageDirection(const QString& richText);

  private:
    DialogOwner owner_;
};

// "picture (*.bmp)|*.bmp" in the form Qt's file dialogs take: one entry a
// file type, or all of them joined by ";;".
QStringList qtFileTypes(const QString& filter);
QString qtFilter(const QString& filter);
// "bmp" for "picture (*.bmp)": the extension of a type's first pattern.
QString fileTypeExtension(const QString& type);
// The extension of the filter's file type at that index (the nearest one
// where the index is out of range); empty for an empty filter.
QString filterExtension(const QString& filter, int index);
// The name as Qt's Save As dialog completes it: a name with no dot at all
// gets the extension, any other is kept as typed ("ANNA." stays "ANNA.").
QString completedName(const QString& path, const QString& extension);

} // namespace toolkit
