#pragma once
// The seam for the modal windows of this folder: running a dialog and the
// system's print dialog. The Qt implementation shows them; tests install
// their own, which drive the dialog and answer for the user.

#include <QString>

class QDialog;
class QPrinter;

namespace tlp {

struct PrintRange
{
    bool chosen = false;  // the user chose pages "from" to "to"
    int from = 1;
    int to = 1;
};

class DialogSeam
{
public:
    virtual ~DialogSeam() = default;
    // Shows `dialog` modally and returns its result.
    virtual int execDialog(QDialog& dialog) = 0;
    // Print dialog for `printer` with pages 1 to `maxPage` (page numbers
    // only, no output to a file). False: cancelled.
    virtual bool printDialog(QPrinter& printer, int maxPage, PrintRange& range) = 0;
};

// Never null: the Qt implementation until another is installed. Ownership
// stays with the caller.
DialogSeam& dialogSeam();
void setDialogSeam(DialogSeam* seam);

class DialogSeamGuard
{
public:
    explicit DialogSeamGuard(DialogSeam& seam);
    ~DialogSeamGuard();
    DialogSeamGuard(const DialogSeamGuard&) = delete;
    DialogSeamGuard& operator=(const DialogSeamGuard&) = delete;

private:
    DialogSeam* m_previous;
};

} // namespace tlp
