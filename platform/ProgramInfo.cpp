/*
 * Builds the version string from build-time macros and answers "--help" and "--version". A program
 * calls infoRequest on its arguments first and, for anything but None, answerInfoRequest, which
 * prints the text and gives the exit status.
 */
#include "platform/ProgramInfo.h"

#include <cstdio>
#include <cstring>

// Set by the build from the project version (CMakeLists.txt).
#ifndef TLP_VERSION_MAJOR
#define TLP_VERSION_MAJOR 0
#define TLP_VERSION_MINOR 0
#define TLP_VERSION_PATCH 0
#endif
#ifndef TLP_BUILD_NUMBER
#define TLP_BUILD_NUMBER 0
#endif

namespace tlp {

QString FormatProgVersion(int major, int minor, int release, int build)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(major)
        .arg(minor)
        .arg(release)
        .arg(QString::asprintf("%4.4d", build));
}

QString programVersion()
{
    return FormatProgVersion(TLP_VERSION_MAJOR, TLP_VERSION_MINOR, TLP_VERSION_PATCH, TLP_BUILD_NUMBER);
}

InfoRequest infoRequest(int argc, char** argv)
{
    // Index 0 is the program name; the first match wins, so "--version --help" gives Version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return InfoRequest::Help;
        if (std::strcmp(argv[i], "--version") == 0)
            return InfoRequest::Version;
    }
    return InfoRequest::None;
}

int answerInfoRequest(InfoRequest request, const QString& program, const QString& usage)
{
    QString text;
    if (request == InfoRequest::Help)
        text = usage;
    else if (request == InfoRequest::Version)
        text = program + QLatin1Char(' ') + programVersion();
    // A newline is added only when missing, so usage texts with or without one print alike; None
    // leaves the text empty and prints nothing.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // Flushed so the output is out even when the caller ends the process right after returning.
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace tlp
