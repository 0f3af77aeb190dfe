#pragma once
// Errors of the database layer.

#include <QCoreApplication>
#include <QString>
#include <exception>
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

// A statement failed because the connection to the server is gone (the
// server restarted or the network dropped it).
class ConnectionLost : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// The text to show for an error the layer raised; empty for an unknown one.
inline QString ErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return QCoreApplication::translate("tlp::DbErrors", "Vorgang abgebrochen");
    } catch (const DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

} // namespace tlp
