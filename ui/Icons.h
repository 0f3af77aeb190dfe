#pragma once
// Small icons of the window, drawn at run time so the program carries no
// image files for them.

#include <QIcon>

namespace tlp::icons {

QIcon printer();
QIcon preview();
QIcon search();
QIcon designer();
QIcon refresh();
QIcon help();
QIcon close();
QIcon back();
QIcon settings();
QIcon folder();
QIcon save();
QIcon label(); // the program's own window icon

} // namespace tlp::icons
