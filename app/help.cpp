#include "help.h"

#include "letter_keys.h"
#include "texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace app {
namespace {

constexpr int kNameColumn = 2;

QTableWidget* signTable(toolkit::Form& form) {
    auto* table = new QTableWidget(int(compose::kLetterKeys.size()), 4);
    table->setHorizontalHeaderLabels(
        {Texts::tr("Letter"), Texts::tr("Sign"), Texts::tr("Name"), Texts::tr("Gardiner code")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    int row = 0;
    for (const compose::LetterKey& key : compose::kLetterKeys) {
        const toolkit::Picture& glyph = form.control("Image4", key.glyph).picture;
        auto* sign = new QTableWidgetItem;
        sign->setData(Qt::DecorationRole, QPixmap::fromImage(*glyph));
        sign->setData(Qt::AccessibleTextRole, compose::signName(key));
        table->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(key.letter)));
        table->setItem(row, 1, sign);
        table->setItem(row, kNameColumn, new QTableWidgetItem(compose::signName(key)));
        table->setItem(row, 3, new QTableWidgetItem(QString::fromLatin1(key.gardiner)));
        ++row;
    }
    table->resizeColumnsToContents();
    // Every row as tall as the tallest sign, so the signs stand in an even column.
    table->resizeRowsToContents();
    int tallest = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        tallest = std::max(tallest, table->rowHeight(r));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(tallest);
    table->setCurrentCell(-1, -1);
    return table;
}

// The width that shows every column whole, each name on one line.
int wholeWidth(const QTableWidget& table) {
    int wide = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table.columnCount(); ++c)
        wide += table.columnWidth(c);
    return wide;
}

// Where the window is narrower than the whole table (the browser's window
// area, a language of long words), the names take the width that is left
// and wrap: the table never scrolls sideways, and no column is cut off.
void wrapNames(QTableWidget& table) {
    QHeaderView* header = table.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
}

QString keysText(const toolkit::EventRouter& events) {
    // Qt lays a table's columns out left to right in every language: in one
    // that reads from the right, the table stands at the right with its
    // cells in mirrored order, so that each command comes first.
    const bool fromRight = QGuiApplication::isRightToLeft();
    QString rows;
    for (const toolkit::Command& command : events.commands()) {
        // The first key is the platform's usual one; the others are spares.
        const QString key = command.keys.isEmpty()
                                ? QString()
                                : command.keys.first().toString(QKeySequence::NativeText);
        const QString text = command.text.toHtmlEscaped();
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(fromRight ? key.toHtmlEscaped() : text,
                         fromRight ? text : key.toHtmlEscaped());
    }
    return QStringLiteral("<p>%1</p><table cellspacing=\"4\" align=\"%4\">%2</table><p>%3</p>")
        .arg(Texts::tr("Type a letter, or click its key, to write its sign. The keys:")
                 .toHtmlEscaped(),
             rows,
             Texts::tr("The strip shows ten signs; a letter beyond them is refused with a beep.")
                 .toHtmlEscaped(),
             fromRight ? QStringLiteral("right") : QStringLiteral("left"));
}

} // namespace

QWidget* keysAndSigns(toolkit::Form& form, const toolkit::EventRouter& events) {
    auto* window = new QWidget;
    window->setWindowTitle(Texts::tr("Keys and signs"));
    window->setObjectName(QStringLiteral("keysAndSigns"));
    auto* layout = new QVBoxLayout(window);
    QTableWidget* table = signTable(form);
    const QMargins margins = layout->contentsMargins();
    const int wide = wholeWidth(*table) + margins.left() + margins.right();
    wrapNames(*table);
    layout->addWidget(table, 1);
    auto* keys = new QLabel(keysText(events));
    keys->setWordWrap(true);
    layout->addWidget(keys);
    window->resize(std::max(480, wide), 640);
    // Escape closes it, as it closes a dialog.
    QObject::connect(new QShortcut(QKeySequence::Cancel, window), &QShortcut::activated, window,
                     &QWidget::close);
    return window;
}

QString aboutText() {
    return Texts::tr("<h3>The Cartouchery %1</h3>"
                     "<p>Writes a name in Egyptian hieroglyphs.</p>"
                     "<p>The Cartouchery is free software under the MIT licence.</p>"
                     "<p>It uses Qt %2 under the GNU Lesser General Public License 3.0.</p>"
                     "<p>Its signs and letters are drawn from the Noto fonts, under the SIL Open "
                     "Font License 1.1.</p>"
                     "<p>The licence texts come with the program.</p>")
        .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()));
}

void bindHelp(toolkit::Form& form, toolkit::EventRouter& events) {
    events.addCommand({Texts::tr("Keys and signs"),
                       QKeySequence::keyBindings(QKeySequence::HelpContents),
                       [&form, &events] { form.messages().present(keysAndSigns(form, events)); },
                       {},
                       false,
                       true});
    events.addCommand(
        {Texts::tr("About The Cartouchery"),
         {},
         [&form] { form.messages().inform(Texts::tr("About The Cartouchery"), aboutText()); },
         {},
         true});
    events.addCommand({Texts::tr("Quit"), QKeySequence::keyBindings(QKeySequence::Quit),
                       [] { QApplication::closeAllWindows(); }});
}

} // namespace app
