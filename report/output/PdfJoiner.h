#pragma once
// Joins PDF documents made by QPdfWriter into one file, part by part as they
// come: the objects of each part are numbered on and written out, its pages
// go into one page tree. Each part keeps its own fonts and resources. Parts
// joined in the same order give the same bytes.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

namespace tlp::report {

class PdfJoiner
{
public:
    // The file is created with the first part. A valid creationDate
    // replaces the date of the document information.
    explicit PdfJoiner(const QString& fileName, const QDateTime& creationDate = {});

    // Appends the objects and pages of a whole PDF document as QPdfWriter
    // writes it. The first part's document information (title, creator,
    // date) and catalog become those of the file. False with *error when the
    // part is not of that form or the file cannot be written; nothing more
    // can be appended then.
    bool append(const QByteArray& part, QString* error);
    // Writes the page tree, the cross-reference table and the trailer.
    bool finish(QString* error);

    // Closes and removes a file that was begun but not finished.
    void discard();

    int pageCount() const { return int(m_pages.size()); }

private:
    bool write(const QByteArray& bytes);
    bool writeObject(int number, const QByteArray& body);
    bool fail(QString* error, const QString& message);
    void stampCreationDate(QByteArray* info) const;

    QFile m_file;
    QDateTime m_creationDate;
    bool m_failed = false;
    qint64 m_pos = 0;
    int m_nextNumber = 0;      // for the next part's objects; 0 before the first part
    QList<qint64> m_offsets;   // of objects 1, 2, ... (0: not yet written)
    QList<int> m_pages;        // page objects in order
    QByteArray m_procSet;      // the first part's ProcSet entry of the page tree
};

} // namespace tlp::report
