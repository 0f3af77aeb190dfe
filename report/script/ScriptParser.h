#pragma once
// Reads the PascalScript of a template into a Program: units of procedures
// and functions with parameters, var and const sections, begin ... end,
// assignments, if, case, for, while, repeat, with, try, exit, break and
// continue, and expressions with <DS."Field"> and <Variable> references.

#include "report/script/ScriptAst.h"

#include <QString>
#include <memory>

namespace tlp::report::script {

// Where and why a script cannot run: the routine (empty for the main block
// or the declarations outside any routine), the line (1-based) and what.
struct ScriptProblem
{
    QString routine;
    int line = 0;
    QString what;
};

// Nesting of statements and expressions deeper than this is refused: the
// parser and the interpreter recurse as deep.
inline constexpr int kMaxScriptNesting = 200;

// The program of the text; nullptr with *problem when it does not parse.
std::unique_ptr<Program> parseScript(const QString& text, ScriptProblem* problem);

} // namespace tlp::report::script
