/*
 * Turns an exception that escapes a page action into the text for the error box. actionErrorText
 * rethrows the error and matches the known error kinds in order, showActionError opens a box only
 * for a non-empty text, and runGuarded wraps an action so that nothing escapes it.
 */
#include "labels/LabelErrors.h"

#include "base/FileFunctions.h"
#include "db/DbErrors.h"
#include "platform/Messages.h"
#include "report/Report.h"

#include <QCoreApplication>

namespace tlp {

QString actionErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return {};
    } catch (const DatabaseError& e) {
        return e.message();
    } catch (const report::ReportError& e) {
        return e.message();
    } catch (const FolderError& e) {
        return e.message();
    } catch (const std::exception& e) {
        // Any other standard exception gives its what() text, read as UTF-8.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("tlp::LabelErrors", "Unbekannter Fehler");
    }
}

void showActionError(std::exception_ptr error)
{
    const QString text = actionErrorText(error);
    if (!text.isEmpty())
        messages().messageBox(text, MsgDlgType::Error, MsgDlgButton::OK, 0);
}

void runGuarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        showActionError(std::current_exception());
    }
}

} // namespace tlp
