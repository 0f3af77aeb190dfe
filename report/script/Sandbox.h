#pragma once
// What a template may reach outside itself. Templates are data from
// anywhere: their scripts write no files, start no processes, open no
// network connections and no queries, and read picture files only below
// the template's folder and the installation's form folder.

#include <QString>
#include <QStringList>

namespace tlp::report::script {

// Picture files larger than this are not read.
inline constexpr qint64 kMaxPictureFileBytes = 32 * 1024 * 1024;

// The picture file a template names (Windows form or relative to the
// template's folder, the first of folders), as a canonical path when it
// exists inside one of the folders; else empty, with *problem saying why.
QString allowedPictureFile(const QString& path, const QStringList& folders, QString* problem);

} // namespace tlp::report::script
