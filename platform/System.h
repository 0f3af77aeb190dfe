#pragma once
// What the program takes from the desktop around it: the question beep, the
// clipboard, opening a file or address with its associated program, starting
// a program, the printer list. Tests install TestSystemServices.

#include <QString>
#include <QStringList>

namespace tlp {

class SystemServices
{
  public:
    virtual ~SystemServices() = default;
    // The system's question sound.
    virtual void beep() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() const = 0;
    // Opens a file (a path, Windows-style allowed) or a URL with the program
    // the desktop associates with it. False when nothing could be opened.
    virtual bool openDocument(const QString& fileOrUrl) = 0;
    // Starts a program without waiting for it; the arguments reach it as
    // given (no shell). False when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {}) = 0;
    // Starts `program` (a path without quotes) with `parameters` written as
    // one command line, without waiting. Windows hands the line over as it
    // stands; elsewhere it is split as a Windows program splits it (blanks
    // separate, double quotes group and are dropped). Returns 0 when the
    // program was started, else a system error code: 2 the program file is
    // missing, 5 it cannot be run, 267 the working folder is missing. Throws
    // std::runtime_error when the start failed for another reason.
    virtual int startCommandLine(const QString& program, const QString& parameters,
                                 const QString& workingFolder) = 0;
    virtual QStringList printerNames() const = 0;
    // Empty when the system has no default printer.
    virtual QString defaultPrinterName() const = 0;
};

class QtSystemServices : public SystemServices
{
  public:
    void beep() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() const override;
    bool openDocument(const QString& fileOrUrl) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = {}) override;
    int startCommandLine(const QString& program, const QString& parameters,
                         const QString& workingFolder) override;
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
};

// Records what the program asked for and answers with configured values.
class TestSystemServices : public SystemServices
{
  public:
    struct StartedProgram
    {
        QString program;
        QStringList arguments;
        QString workingFolder;
        QString commandLine; // startCommandLine: the parameters as given
    };

    void beep() override { ++beeps; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString clipboardText() const override { return clipboard; }
    bool openDocument(const QString& fileOrUrl) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = {}) override;
    // Records the start; returns startCode, or throws startError when set.
    int startCommandLine(const QString& program, const QString& parameters,
                         const QString& workingFolder) override;
    QStringList printerNames() const override { return printers; }
    QString defaultPrinterName() const override { return defaultPrinter; }

    int beeps = 0;
    QString clipboard;
    QStringList opened;
    QList<StartedProgram> started;
    QStringList printers;
    QString defaultPrinter;
    bool openResult = true;
    bool startResult = true;
    int startCode = 0;
    QString startError;
};

// The process-wide services; never null (QtSystemServices until another is
// installed). Ownership stays with the caller.
SystemServices& systemServices();
void setSystemServices(SystemServices* services);

// Installs services for the lifetime of the guard, then restores the previous.
class SystemServicesGuard
{
  public:
    explicit SystemServicesGuard(SystemServices& services);
    ~SystemServicesGuard();
    SystemServicesGuard(const SystemServicesGuard&) = delete;
    SystemServicesGuard& operator=(const SystemServicesGuard&) = delete;

  private:
    SystemServices* m_previous;
};

// The URL the shell's open action gets for `fileOrUrl`: a URL with a scheme
// stays as it is, anything else is a local file (Windows-style paths allowed).
QString urlForOpening(const QString& fileOrUrl);

} // namespace tlp
