// The PascalScript of templates: each case runs its statements in the main
// block and prints the global R through a memo "[R]", as a template that
// computes a value in its script and shows it does.
#include "ScriptFixture.h"

using namespace tlp::report;
using namespace tlp::report::testing;

namespace {

// One script case: declarations placed before the main block, statements inside it, and the text
// the memo "[R]" is expected to print.
struct LanguageCase
{
    const char* name;
    const char* declarations; // before the main block
    const char* statements;
    const char* printed; // the memo "[R]"
};

// Examples traced: 7 div 2 * 10 + 7 mod 4 - -1 = 30 + 3 + 1 = 34; the case loop gives n, a, a, b,
// b, b for 0 to 5 and '-' for 6 to 9; the while loop adds 1, skips 2, adds 3 and 4, breaks at 5;
// G(1) + G(1, 1) = 11 + 2 = 13; Inc/Dec take 5 to 15 and Delete/Insert turn 'Hallo' into 'HXYo'; n
// := 7.6 rounds to 8; fractions print with a decimal comma; StringReplace with both flags gives
// '----', with none only the first 'a' becomes '-'.
const LanguageCase kCases[] = {
    {"integer arithmetic", "", "R := 7 div 2 * 10 + 7 mod 4 - -1;", "34"},
    {"division gives a fraction", "", "R := 10 / 4;", "2,5"},
    {"string functions", "",
     "R := UpperCase(Copy('hallo welt', 1, 5)) + IntToStr(Length('abc')) + Trim('  x ');", "HALLO3x"},
    {"three kinds of comments", "", "R := 1 { eins } + (* zwei *) 2; // drei", "3"},
    {"character codes and hex numbers", "", "R := 'a' + #65#66 + Chr($43) + IntToStr($1F);", "aABC31"},
    {"if else chain", "", "if 2 > 3 then R := 'x' else if 3 > 2 then R := 'y' else R := 'z';", "y"},
    {"case with ranges and else", "var i: Integer;",
     "R := ''; for i := 0 to 9 do case i of 0: R := R + 'n'; 1, 2: R := R + 'a'; 3..5: R := R + 'b'; else "
     "R := R + '-'; end;",
     "naabbb----"},
    {"case of strings", "", "case 'rot' of 'blau': R := 1; 'rot': R := 2; end;", "2"},
    {"for downto", "var i: Integer;", "R := ''; for i := 3 downto 1 do R := R + IntToStr(i);", "321"},
    {"while with break and continue", "var i: Integer;",
     "i := 0; R := ''; while True do begin i := i + 1; if i = 2 then continue; if i > 4 then break; "
     "R := R + IntToStr(i); end;",
     "134"},
    {"repeat until", "var i: Integer;", "i := 0; repeat i := i + 3 until i > 10; R := i;", "12"},
    {"recursive function with Result",
     "function Fak(n: Integer): Integer; begin if n <= 1 then Result := 1 else Result := n * Fak(n - 1); "
     "end;",
     "R := Fak(5);", "120"},
    {"function name as result and exit",
     "function Vorzeichen(x: Integer): String; begin Vorzeichen := 'neg'; if x < 0 then exit; Vorzeichen := "
     "'pos'; "
     "end;",
     "R := Vorzeichen(-1) + Vorzeichen(1);", "negpos"},
    {"var parameter", "procedure Doppelt(var s: String); begin s := s + s; end;", "R := 'ab'; Doppelt(R);",
     "abab"},
    {"default parameter", "function G(a: Integer; b: Integer = 10): Integer; begin Result := a + b; end;",
     "R := G(1) + G(1, 1);", "13"},
    {"Inc Dec Delete Insert", "var i: Integer; s: String;",
     "i := 5; Inc(i); Inc(i, 10); Dec(i); s := 'Hallo'; Delete(s, 2, 3); Insert('XY', s, 2); R := "
     "IntToStr(i) + s;",
     "15HXYo"},
    {"sets and in", "", "R := (3 in [1..5]) and not ('x' in ['a', 'b']);", "True"},
    {"a number and a numeric text add up", "", "R := 10 + '2,5';", "12,5"},
    {"text and a number join", "", "R := 'Nr. ' + 5;", "Nr. 5"},
    {"typed variables convert", "var n: Integer; b: Boolean; s: String;",
     "n := 7.6; b := 1; s := 2.5; R := IntToStr(n) + ' ' + s; if b then R := R + ' ja';", "8 2,5 ja"},
    {"dates", "", "R := FormatDateTime('dd.mm.yyyy', EncodeDate(2024, 2, 29) + 1);", "01.03.2024"},
    {"string index", "var s: String;", "s := 'abc'; s[2] := 'X'; R := s + s[3];", "aXcc"},
    {"try finally", "", "try R := 1; finally R := R + 1; end;", "2"},
    {"const section", "const Faktor = 3; Name: String = 'x';", "R := Faktor * 2 + Length(Name);", "7"},
    {"StringReplace with flags", "",
     "R := StringReplace('aAaA', 'a', '-', [rfReplaceAll, rfIgnoreCase]) + StringReplace('aAaA', 'a', '-', "
     "[]);",
     "-----AaA"},
    {"script function replaces a built-in of that name",
     "function Trim(s: String): String; begin Result := '<' + s + '>'; end;", "R := Trim(' x ');", "< x >"},
    {"logic short-circuits", "function Nie: Boolean; begin R := 'gerufen'; Result := True; end;",
     "R := 'nicht'; if False and Nie then R := 'falsch';", "nicht"},
    {"designer constants", "", "R := IntToStr(clRed) + ' ' + IntToStr(clWhite) + ' ' + haRight;",
     "255 16777215 haRight"},
    {"a function without arguments is called by its name", "function Drei: Integer; begin Result := 3; end;",
     "R := Drei + 1;", "4"},
    {"lower case keywords and names", "var I: integer;", "r := 0; FOR i := 1 TO 3 DO r := r + I;", "6"},
    {"ShowMessage prints nothing", "", "ShowMessage('Hallo'); R := 1;", "1"},
};

// Only the parameter is needed; the fixture adds no setup.
class ScriptLanguage : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(ScriptLanguage, MainBlockComputesWhatTheMemoPrints)
{
    const LanguageCase& c = GetParam();
    // R is declared as a global Variant ahead of the case's own declarations, so both the main
    // block and declared routines can assign it.
    const QString script = QStringLiteral("var R: Variant;\n%1\nbegin\n  %2\nend.")
                               .arg(QString::fromUtf8(c.declarations), QString::fromUtf8(c.statements));
    const auto t = scriptTemplate(script, band("TfrxReportTitle", "Titel", "", memo("M", "[R]")));
    const PreparedReport r = prepareScript(t);
    // Exactly one printed text is expected; on failure all notes are shown, since a script error
    // shows up only as a note.
    EXPECT_EQ(printedTexts(r), QStringList({QString::fromUtf8(c.printed)}))
        << r.notes.join(u'\n').toStdString();
    // The only script notes allowed are the ones ShowMessage produces; any other note, such as a
    // parse error, fails the case.
    for (const QString& n : scriptNotes(r))
        EXPECT_TRUE(n.contains(u"Meldung: Hallo")) << n.toStdString();
}

// gtest parameter names may hold only letters, digits and underscores, so every other character of
// the case name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptLanguage, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

// A script that does not parse or names something the engine does not
// have: one note with the routine and the line, and the report prints as
// it does without the script.
struct BrokenCase
{
    // Each case gives a broken script and a fragment that the single script note must contain,
    // usually the routine and line.
    const char* name;
    const char* script;
    const char* note; // part of the note
};

const BrokenCase kBroken[] = {
    {"missing expression", "var R: Variant;\nbegin\n  R := ;\nend.", "Hauptprogramm, Zeile 3"},
    {"missing end", "var R: Variant;\nprocedure P;\nbegin\n  R := 1;\n\nbegin\nend.",
     "Prozedur \"P\", Zeile 7: \";\" erwartet"},
    {"unknown object in a handler",
     "var R: Variant;\nprocedure TitelOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Memo99.Text := "
     "'x';\nend;\n"
     "begin\nend.",
     "Prozedur \"TitelOnBeforePrint\", Zeile 4: \"Memo99\" ist unbekannt"},
    {"unknown property", "var R: Variant;\nbegin\n  M.Glitzer := 1;\nend.",
     "\"M.Glitzer\" wird nicht unterstützt"},
    {"a file written", "var R: Variant;\nbegin\n  M.Lines.SaveToFile('/tmp/x.txt');\nend.",
     "wird nicht unterstützt"},
    {"a process started", "var R: Variant;\nbegin\n  ShellExecute(0, 'open', 'sh', '', '', 0);\nend.",
     "\"ShellExecute\" ist unbekannt"},
    {"an object created", "var R: Variant;\nbegin\n  R := CreateOleObject('WScript.Shell');\nend.",
     "\"CreateOleObject\" ist unbekannt"},
    {"a unit read from a file", "uses 'tools.pas';\nvar R: Variant;\nbegin\nend.",
     "\"uses\" wird nicht unterstützt"},
    {"arrays", "var R: array[0..3] of Integer;\nbegin\nend.", "\"array\" wird nicht unterstützt"},
    {"comment without end", "var R: Variant; { offen\nbegin\nend.", "Kommentar ohne Ende"},
};

class ScriptBroken : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(ScriptBroken, OneNoteAndTheReportPrintsWithoutScript)
{
    const BrokenCase& c = GetParam();
    // The band names a handler that the "unknown object" case defines; with the script switched
    // off the memo still prints "Titel [Page#]" as "Titel 1".
    const QString body =
        band("TfrxReportTitle", "Titel", "OnBeforePrint=\"TitelOnBeforePrint\"", memo("M", "Titel [Page#]"));
    const auto t = scriptTemplate(QString::fromUtf8(c.script), body);
    const PreparedReport r = prepareScript(t);
    // The printed output is the same for every broken script: the report runs as if it had no
    // script at all.
    EXPECT_EQ(printedTexts(r), QStringList({"Titel 1"}));
    const QStringList notes = scriptNotes(r);
    // One note per broken script, not one per failing statement.
    ASSERT_EQ(notes.size(), 1) << r.notes.join(u'\n').toStdString();
    EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.note))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(u"ohne Skript gedruckt")) << notes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptBroken, ::testing::ValuesIn(kBroken), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

// Routines only dialogs and the preview call never run: what they use does
// not switch the script off.
TEST(ScriptReach, UnsupportedCodeOutsideTheReportsReachDoesNotMatter)
{
    // Button1OnClick is not bound to any report event, so its array and SaveToFile do not switch
    // the script off and the main block still sets R.
    const QString script =
        QStringLiteral("var R: Variant;\n"
                       "procedure Button1OnClick(Sender: TfrxComponent);\nvar a: array of Integer;\nbegin\n"
                       "  Query1.SQL.SaveToFile('x');\nend;\n"
                       "begin\n  R := 'läuft';\nend.");
    const auto t = scriptTemplate(script, band("TfrxReportTitle", "Titel", "", memo("M", "[R]")));
    const PreparedReport r = prepareScript(t);
    EXPECT_EQ(printedTexts(r), QStringList({"läuft"}));
    EXPECT_TRUE(scriptNotes(r).isEmpty()) << r.notes.join(u'\n').toStdString();
}

} // namespace
