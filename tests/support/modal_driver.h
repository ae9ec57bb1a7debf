// Drives Qt's real modal dialogs as a user does: into each file dialog that
// comes up it types the next name and presses Return, answers each message
// box with the next answer, and cancels a file dialog once the names have run
// out. It looks at the top modal window every few milliseconds and acts
// through queued calls, so that a box opened by its own key press is answered
// while that key press is still being handled.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <vector>

namespace testing_support {

class ModalDriver : public QObject {
  public:
    // Starts looking; it stops when it is destroyed.
    ModalDriver();

    std::deque<QString> names;
    // How each name is confirmed: Return in the name field, or a click on
    // the dialog's Save button.
    enum class Confirm { Return, SaveButton } confirm = Confirm::Return;
    std::deque<QMessageBox::StandardButton> answers;

    // What it met: each file dialog's name field as the dialog came up, and
    // the text of each message box.
    std::vector<QString> dialogsStartedWith;
    std::vector<QString> boxes;
    // A file dialog still open after its name was typed and no box came up:
    // the name it kept without a word.
    std::vector<QString> keptSilently;
    // True when it had to close a window it was not told how to answer.
    bool gaveUp = false;

  private:
    void look();

    QTimer timer_;
    int ticks_ = 0;
    QString typed_; // the name typed into the dialog now open, if any
};

} // namespace testing_support
