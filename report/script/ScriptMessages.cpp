/*
 * Builds the translated notes a template script gives, all under one translation context so that
 * they read alike. routineLabel and expressionText supply the where and the what, and
 * scriptOffNote and scriptNote join routine, line and what, the first adding that the template
 * prints without the script.
 */
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>

namespace tlp::report::script {

QString routineLabel(const QString& routine)
{
    // An empty routine name stands for the main block and the declarations outside any routine, as
    // ScriptProblem uses it.
    return routine.isEmpty()
               ? QCoreApplication::translate("tlp::report::Script", "Hauptprogramm")
               : QCoreApplication::translate("tlp::report::Script", "Prozedur \"%1\"").arg(routine);
}

QString scriptOffNote(const ScriptProblem& problem)
{
    return QCoreApplication::translate("tlp::report::Script",
                                       "Skript, %1, Zeile %2: %3. Die Vorlage wird ohne Skript gedruckt.")
        .arg(routineLabel(problem.routine))
        .arg(problem.line)
        .arg(problem.what);
}

QString scriptNote(const QString& routine, int line, const QString& what)
{
    return QCoreApplication::translate("tlp::report::Script", "Skript, %1, Zeile %2: %3")
        .arg(routineLabel(routine))
        .arg(line)
        .arg(what);
}

QString expressionText(const Expr& e)
{
    // Rebuilds the written form by recursing along base: Member(Color) over Member(Font) over
    // Name(Memo1) gives Memo1.Font.Color. Arguments and indices show as ..., and a missing base
    // leaves only the suffix, such as .Color.
    switch (e.kind) {
    case Expr::Name:
        return e.name;
    case Expr::Member:
        return (e.base ? expressionText(*e.base) : QString()) + u'.' + e.name;
    case Expr::Index:
        return (e.base ? expressionText(*e.base) : QString()) + QStringLiteral("[...]");
    case Expr::Call:
        return (e.base ? expressionText(*e.base) : QString()) + QStringLiteral("(...)");
    case Expr::Field:
    case Expr::Variable:
        return u'<' + e.name + u'>';
    default:
        return QStringLiteral("...");
    }
}

QString unsupportedWhat(const QString& construct)
{
    return QCoreApplication::translate("tlp::report::Script", "\"%1\" wird nicht unterstützt").arg(construct);
}

QString unknownWhat(const QString& name)
{
    return QCoreApplication::translate("tlp::report::Script", "\"%1\" ist unbekannt").arg(name);
}

QString expectedWhat(const QString& expected, const QString& found)
{
    // An empty found means the text ended here, as failExpected passes at the End token.
    return found.isEmpty()
               ? QCoreApplication::translate("tlp::report::Script", "%1 erwartet, das Skript endet hier")
                     .arg(expected)
               : QCoreApplication::translate("tlp::report::Script", "%1 erwartet, \"%2\" gefunden")
                     .arg(expected, found);
}

} // namespace tlp::report::script
