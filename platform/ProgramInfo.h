#pragma once
// The version of the programs, and the two requests every program answers on
// its command line before anything else, as command-line tools do:
// "--help" (the usage on standard output) and "--version".

#include <QString>

namespace tlp {

// major.minor.release.build, the build number with at least four digits
// ("3.29.23.0517").
QString FormatProgVersion(int major, int minor, int release, int build);

// The version this program file was built as.
QString programVersion();

enum class InfoRequest {
    None,
    Help,
    Version,
};

// The first "--help" or "--version" among the arguments after the program
// name; None when neither is there.
InfoRequest infoRequest(int argc, char** argv);

// Answers `request` on standard output: `usage` for Help, "<program>
// <version>" for Version. Returns the exit status, 0.
int answerInfoRequest(InfoRequest request, const QString& program, const QString& usage);

} // namespace tlp
