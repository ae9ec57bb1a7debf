// A save that failed, with the system's reason, which the user is told.
#pragma once

#include <QString>

#include <stdexcept>

namespace toolkit {

class SaveError : public std::runtime_error {
  public:
    explicit SaveError(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

  private:
    QString reason_;
};

} // namespace toolkit
