#pragma once
// Errors that end a user action on a label page: shown in the error box
// (the silent abort of the SQL layer shows nothing more).

#include <QString>
#include <exception>
#include <functional>

namespace tlp {

// The text of an error for the user; empty for the silent abort.
QString actionErrorText(std::exception_ptr error);

void showActionError(std::exception_ptr error);

// Runs a page action and shows what escapes it in the error box.
void runGuarded(const std::function<void()>& action);

} // namespace tlp
