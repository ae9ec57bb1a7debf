#include "modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace testing_support {
namespace {

// Enough for any dialog this program shows; a test that reaches it has
// met a window nobody answers.
constexpr int kPatience = 500;
constexpr int kTickMs = 20;

// Runs f on the next turn of the event loop, unless w is gone by then.
template <typename F> void soon(QWidget* w, F f) {
    QTimer::singleShot(0, w, [w = QPointer<QWidget>(w), f] {
        if (w) f(w.data());
    });
}

} // namespace

ModalDriver::ModalDriver() {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start();
}

void ModalDriver::look() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) return;
    if (++ticks_ > kPatience) {
        gaveUp = true;
        top->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
        if (box->property("driven").toBool()) return; // its answer is on the way
        box->setProperty("driven", true);
        boxes.push_back(box->text());
        typed_.clear(); // the box speaks for the name typed
        const QMessageBox::StandardButton answer =
            answers.empty() ? QMessageBox::NoButton : answers.front();
        if (!answers.empty()) answers.pop_front();
        soon(box, [answer](QWidget* w) {
            auto* b = static_cast<QMessageBox*>(w);
            if (QAbstractButton* button = b->button(answer))
                button->click();
            else
                b->reject();
        });
        return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(top);
    if (!dialog) return;
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        gaveUp = true; // not Qt's own widgets: nothing to type into
        dialog->reject();
        return;
    }
    // One stack object may hold one dialog after another: a mark tells a new
    // one from the one already driven.
    if (!dialog->property("driven").toBool()) {
        dialog->setProperty("driven", true);
        dialogsStartedWith.push_back(edit->text());
        typed_.clear();
    } else if (dialog->property("pending").toBool()) {
        return;
    } else if (!typed_.isEmpty()) {
        keptSilently.push_back(typed_);
        typed_.clear();
    }
    dialog->setProperty("pending", true);
    if (names.empty()) {
        soon(dialog, [](QWidget* w) { static_cast<QFileDialog*>(w)->reject(); });
        return;
    }
    const QString name = names.front();
    names.pop_front();
    typed_ = name;
    soon(edit, [name, dialog, confirm = confirm](QWidget* w) {
        auto* e = static_cast<QLineEdit*>(w);
        e->setText(name);
        dialog->setProperty("pending", false);
        if (confirm == Confirm::Return) {
            QTest::keyClick(e, Qt::Key_Return);
        } else if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
            if (QPushButton* save = buttons->button(QDialogButtonBox::Save))
                QTest::mouseClick(save, Qt::LeftButton); // a greyed button takes no click
        }
    });
}

} // namespace testing_support
