#pragma once
// The tree of a template script (PascalScript): global variables and
// constants, procedures and functions with their locals, and the main block.
// Names are bound once by the linker (ScriptLinker); the interpreter then
// works on slots and indexes only.

#include "report/expr/Expression.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace tlp::report::script {

// How a name in the script was bound.
enum class NameKind {
    Unbound,
    Local,      // parameter, local variable or Result of the routine: slot in its frame
    Global,     // global variable or constant: slot
    Routine,    // a procedure or function of the script: index
    Builtin,    // a built-in function or procedure: name in upper case
    Constant,   // clRed, fsBold, mrOk, True ...: value
    Object,     // a named template object (memo, band, page, ...): id
    Special,    // Report, Engine, Sender, Self, the query components: Special* in ObjectModel
    DataSet,    // a data set the program offers: its name
    Variable,   // a report variable of the template or the host, looked up when read
    TypeCast,   // TfrxMemoView(x) and other class names: the value itself
    WithMember, // inside with: a property of one of the with objects, else the fallback
};

struct Expr
{
    enum Kind {
        Literal,  // value
        Field,    // <DS."Field">: field = index into Program::fields
        Variable, // <Name>: a report or system variable (name)
        Name,     // an identifier (bound by the linker)
        Member,   // base.name
        Index,    // base[args]
        Call,     // base(args)
        Unary,    // op, args[0]
        Binary,   // op, args[0], args[1]
        In,       // args[0] in args[1]
        Set,      // [a, b, c..d]: args; a range is a Binary node with op OpRange
    };
    Kind kind = Literal;
    int line = 0;
    QVariant value;
    QString name;
    int op = 0;
    int field = -1;
    std::unique_ptr<Expr> base;
    std::vector<std::unique_ptr<Expr>> args;

    // Bound by the linker (Name nodes).
    NameKind bound = NameKind::Unbound;
    int slot = -1;
    // WithMember: the frame slots of the with objects, innermost first, and
    // the binding used when none of them has the property.
    std::vector<int> withSlots;
    std::unique_ptr<Expr> fallback;
};

// An extra operator of set literals: a..b.
inline constexpr int OpRange = 1000;

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;

struct CaseBranch
{
    std::vector<std::unique_ptr<Expr>> labels; // values or ranges (Binary OpRange)
    StmtPtr body;
};

struct Stmt
{
    enum Kind {
        Empty,
        Block,  // begin ... end: body
        Assign, // target := value
        Call,   // value (a call or a name that denotes one)
        If,     // if value then first else second
        Case,   // case value of branches else second
        For,    // for target := value to/downto limit do first
        While,  // while value do first
        Repeat, // repeat body until value
        Exit,
        Break,
        Continue,
        With, // with objects do first
        Try,  // try body except/finally second end
    };
    Kind kind = Empty;
    int line = 0;
    std::unique_ptr<Expr> target, value, limit;
    bool downto = false;
    bool isFinally = false; // Try
    std::vector<StmtPtr> body;
    StmtPtr first, second;
    std::vector<CaseBranch> branches;
    std::vector<std::unique_ptr<Expr>> objects; // With
    int withSlot = -1;                          // With: first slot of the with objects in the frame
};

// The type of a variable as far as assignments convert to it.
enum class ValueType { Variant, Integer, Float, String, Boolean, Date };

struct VarDecl
{
    QString name;
    ValueType type = ValueType::Variant;
    QString typeName;
    int line = 0;
    std::unique_ptr<Expr> init; // constants and initialised variables
    bool isConstant = false;
};

struct Param
{
    QString name;
    ValueType type = ValueType::Variant;
    bool byRef = false; // var / out
    std::unique_ptr<Expr> defaultValue;
};

struct Routine
{
    QString name; // as written
    bool isFunction = false;
    ValueType resultType = ValueType::Variant;
    int line = 0;
    std::vector<Param> params;
    std::vector<VarDecl> locals;
    StmtPtr body;
    // Frame layout, set by the linker: params, then locals, then Result,
    // then the objects of with statements.
    int frameSize = 0;
    int resultSlot = -1;
    std::vector<ValueType> slotTypes;
    // Filled by the linker: routines this one calls, and the first thing in
    // it the engine does not support (empty when none).
    std::vector<int> calls;
    QString unsupported;
    int unsupportedLine = 0;
};

struct FieldRef
{
    QString dataSet;
    QString field;
};

struct Program
{
    std::vector<VarDecl> globals;
    std::vector<std::unique_ptr<Routine>> routines;
    Routine main;                     // the block between the last begin and "end."
    QHash<QString, int> routineIndex; // lower-case name -> index
    std::vector<FieldRef> fields;     // <DS."Field"> references
    // Something outside any routine the engine does not support (a uses
    // clause, a global array, ...): the script cannot run at all.
    QString unsupported;
    int unsupportedLine = 0;

    int findRoutine(const QString& name) const { return routineIndex.value(name.toLower(), -1); }
};

} // namespace tlp::report::script
