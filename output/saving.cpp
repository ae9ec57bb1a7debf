/*
 * Saves the strip as a picture. The canvas is recomposed from the blank and the visible slots, the
 * dialog is given a suggested path, and the loop keeps showing the dialog until the user cancels
 * or a write succeeds. The format comes from the extension of the chosen name, not from the
 * dialog's filter. The folder of a successful save is kept in settings and used as the next
 * suggestion. The button and the Save command share one click handler, which holds controls looked
 * up once when it is bound.
 */
#include "saving.h"

#include "operations.h"
#include "platform.h"
#include "texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace output {
namespace {

const char* const kFolderKey = "save/folder";

// An INI file in the user's settings folder on every platform.
QSettings settings() {
    // The organisation and application names fix where the file lives; changing them loses the
    // remembered folder.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Cartouchery"),
                     QStringLiteral("cartouchery"));
}

// The file type chosen in the dialog; the first where none is.
const FileType& chosenType(const toolkit::CommonDialog& dialog) {
    // A filter index outside the list clamps to an end: -1 gives bmp and 5 gives png.
    return kFileTypes[size_t(std::clamp<int>(dialog.filterIndex, 0, int(kFileTypes.size()) - 1))];
}

QString withExtension(const QString& name, const FileType& type) {
    return name + QLatin1Char('.') + QLatin1String(type.extension);
}

const FileType* typeOf(const QString& path) {
    // The comparison ignores case, so NAME.PNG is taken as PNG; a name with no suffix, or one
    // ending in a dot, yields null.
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const FileType& type : kFileTypes)
        if (extension == QLatin1String(type.extension)) return &type;
    return nullptr;
}

} // namespace

SaveControls saveControls(toolkit::Form& form) {
    // These are pointers into the form, which must outlive every handler that holds them; the
    // caption is copied once, at bind time.
    return {compose::slotStrip(form),      &form.control("Picture1"), &form.control("Picture2"),
            &form.dialog("CommonDialog1"), &form.messages(),          form.caption()};
}

void composeStrip(const SaveControls& save) {
    // Painting the blank first means slots hidden since the last compose leave no trace on the
    // canvas.
    toolkit::paintPicture(*save.canvas, save.blank->picture, 0, 0);
    // Slot i is drawn at kSlotPlaces[i]; for example, slot 2 lands 3.0 cm across and 0.2 cm down.
    for (size_t i = 0; i < save.strip.size(); ++i)
        if (save.strip[i]->visible)
            toolkit::paintPicture(*save.canvas, save.strip[i]->picture, kSlotPlaces[i].x,
                                  kSlotPlaces[i].y);
}

QString suggestedPath(const SaveControls& save) {
    QString folder = settings().value(QLatin1String(kFolderKey)).toString();
    // If the remembered folder no longer exists, the suggestion falls back to Pictures and then to
    // the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QString name = compose::writtenLetters(save.strip);
    if (name.isEmpty()) name = QStringLiteral("name");
    // For example, the letters NEB with the bmp filter give NEB.bmp inside the chosen folder.
    return QDir(folder).filePath(withExtension(name, chosenType(*save.dialog)));
}

void saveStrip(const SaveControls& save) {
    composeStrip(save);
    toolkit::CommonDialog& dialog = *save.dialog;
    dialog.fileName = suggestedPath(save);
    // A cancel leaves the loop and ends the save quietly; the canvas keeps what was composed.
    while (dialog.showSave()) {
        // Exactly the name the dialog checked before it let it through: any
        // change made here would reach a file nobody was asked about. A name
        // ending in a dot ("J.R.R.") has an empty extension, so it is refused
        // like any other that is neither type.
        const QString path = dialog.fileName;
        const FileType* type = typeOf(path);
        if (!type) {
            save.messages->warn(
                save.caption,
                Texts::tr("The picture could not be saved as\n%1\n\nIt can be saved as a "
                          "bitmap (.bmp) or as a PNG picture (.png).")
                    .arg(toolkit::platform::shownPath(path)));
            // The loop shows the dialog again, with fileName still holding the refused name.
            continue;
        }
        try {
            toolkit::savePicture(toolkit::image(*save.canvas), path, type->format);
            // The folder is remembered only once the write has returned without throwing.
            settings().setValue(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
            return;
        } catch (const toolkit::SaveError& e) {
            // A failed write is reported along with its reason, and the loop offers the dialog
            // again.
            save.messages->warn(
                save.caption,
                Texts::tr("The picture could not be saved as\n%1\n\n%2")
                    .arg(toolkit::platform::shownPath(path), e.reason()));
        }
    }
}

void bindSave(toolkit::Form& form, toolkit::EventRouter& events) {
    toolkit::Control& button = form.control("Image32");
    button.accessibleName = Texts::tr("Save").toStdString();
    button.accessibleDescription = Texts::tr("saves the strip as a picture").toStdString();
    // The button and the command share one handler, so both compose and save in the same way.
    const auto click = [save = saveControls(form)] { saveStrip(save); };
    events.bind(button, {.click = click});
    events.addCommand({Texts::tr("Save…"), QKeySequence::keyBindings(QKeySequence::Save), click,
                       {}, false, true});
}

} // namespace output
