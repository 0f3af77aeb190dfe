#pragma once
// Errors of the database layer.

#include <QString>
#include <stdexcept>

namespace tlp {

// Ends the current user action without a further message: the layer has
// already shown its own. The top level of the user interface ignores it.
class SilentAbort : public std::exception
{
public:
    const char* what() const noexcept override { return "silent abort"; }
};

// A database error with a text for the user (driver text, missing field).
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace tlp
