/*
 * Splits the input at each newline into arguments and runs every command-line routine over them;
 * no result is checked, so only a crash or abort fails.
 */
#include "fuzz/Targets.h"

#include "app/CommandLine.h"
#include "labels/RunContext.h"

namespace tlp::fuzz {

void commandLine(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList args = text.split(u'\n');
    RunContext ctx;
    ParseCommandLine(args, ctx);
    HasUnattendedSwitch(args);
    for (const QString& a : args)
        SwitchValueToInt(a);
    ClearCommandLineFields(ctx);
}

} // namespace tlp::fuzz
