/*
 * Checks the command-line parser that fills a RunContext. It covers values taken from fixed
 * positions and cut to fixed lengths, flag switches, the software choice, later arguments
 * overriding earlier ones, ignored arguments, the "given" marks, clearing, and detection of the
 * unattended switch. Every context comes from parse, which clears the command-line fields before
 * parsing, so each case starts from the same cleared state.
 */
#include "app/CommandLine.h"
#include "labels/RunContext.h"

#include <gtest/gtest.h>

using namespace tlp;

namespace {

RunContext parse(const QStringList& args)
{
    // Clearing first makes each case start from the cleared command-line fields, whatever the
    // RunContext constructor sets.
    RunContext ctx;
    ClearCommandLineFields(ctx);
    ParseCommandLine(args, ctx);
    return ctx;
}

} // namespace

TEST(AppCommandLine, ValuesFromFixedPositionsAndLengths)
{
    // Each case pairs one argument with an accessor for the field it sets and the expected text. A
    // failure prints the argument.
    struct Case
    {
        const char* arg;
        std::function<QString(const RunContext&)> field;
        const char* expected;
    };
    const auto ini = [](const RunContext& c) { return c.strIniFile; };
    const auto user = [](const RunContext& c) { return c.strKurzname; };
    const auto pw = [](const RunContext& c) { return c.strPasswort; };
    const auto lng = [](const RunContext& c) { return c.sSprache; };
    const auto artNr = [](const RunContext& c) { return c.sArtNr; };
    const auto fil = [](const RunContext& c) { return c.sFiliale; };
    const auto first = [](const RunContext& c) { return c.sFIRSTNR; };
    const auto last = [](const RunContext& c) { return c.sLASTNR; };
    const auto partner = [](const RunContext& c) { return c.sPartnerName; };
    // Numeric fields are turned into text so that one table covers text and number fields alike.
    const auto lfd = [](const RunContext& c) { return QString::number(c.iLfdNr); };
    const auto adr = [](const RunContext& c) { return QString::number(c.iAdrNr); };
    const auto auftr = [](const RunContext& c) { return QString::number(c.iFertAuftrNr); };
    // Cuts shown here: the user name keeps 10 characters, the password 30 and the language 3. An
    // empty password becomes one space. Numbers that do not parse wholly, and 99999999999, which
    // exceeds the int range, give 0.
    const Case cases[] = {
        // Lower-case switch accepted; the value keeps its case, the suffix is upper case.
        {"/k=c:\\install\\vantor", ini, "c:\\install\\vantor.INI"},
        {"/K=", ini, ".INI"},
        {"/U=ABCDEFGHIJKL", user, "ABCDEFGHIJ"},
        {"/u=anna", user, "anna"},
        {"/P=", pw, " "},
        {"/P=geheim", pw, "geheim"},
        {"/P=123456789012345678901234567890XYZ", pw, "123456789012345678901234567890"},
        {"/LNG=ENGLISH", lng, "ENG"},
        {"/lng=fra", lng, "fra"},
        // One separator after the switch text is skipped, whatever it is.
        {"/ARTNR:4711", artNr, "4711"},
        {"/ARTNR4711", artNr, "711"},
        {"/ARTNR=Ab-12", artNr, "Ab-12"},
        // Position 6 of "/FILIALE2" is the "A" ("/FIL" is four characters, plus the separator).
        {"/FILIALE2", fil, "ALE2"},
        {"/FIL=Nord", fil, "Nord"},
        {"/FIRSTNR=A100", first, "A100"},
        {"/LASTNR=A200", last, "A200"},
        {"/PARTNAME=Frau Meier", partner, "Frau Meier"},
        {"/LFDNR=5", lfd, "5"},
        {"/LFDNR=x5", lfd, "0"},
        {"/LFDNR=", lfd, "0"},
        {"/ADRNR=1234", adr, "1234"},
        {"/ADRNR=12.5", adr, "0"},
        {"/AUFTRNR=12a", auftr, "0"},
        {"/AUFTRNR=987", auftr, "987"},
        {"/AUFTRNR=99999999999", auftr, "0"},
    };
    for (const Case& c : cases) {
        const RunContext ctx = parse({QString::fromUtf8(c.arg)});
        EXPECT_EQ(c.field(ctx), QString::fromUtf8(c.expected)) << c.arg;
    }
}

TEST(AppCommandLine, OverLongValuesAreCut)
{
    // 300 characters are cut to 255 before ".INI" is appended, so the ini path ends up 259
    // characters long.
    const QString longValue(300, QLatin1Char('x'));
    const RunContext ctx = parse({"/K=" + longValue, "/ARTNR=" + longValue});
    EXPECT_EQ(ctx.strIniFile, QString(255, QLatin1Char('x')) + ".INI");
    EXPECT_EQ(ctx.sArtNr.size(), 255);
}

TEST(AppCommandLine, FlagsHostAndModes)
{
    // With no flag switches, software is 0, all flags are false and the language stays empty.
    const RunContext none = parse({"/K=demo"});
    EXPECT_EQ(none.iSoftware, 0);
    EXPECT_FALSE(none.bArtikelEtiketten || none.bArtikelFormular || none.bQrEtiketten ||
                 none.bTypenschilder || none.bAuftrEti || none.bAdrEtikett || none.bAutoPrint);
    EXPECT_FALSE(none.bDesigner || none.bNoStyles || none.bReadOnly || none.bUnattended);
    EXPECT_TRUE(none.sSprache.isEmpty());

    const RunContext all =
        parse({"/vantor", "/ARTETI", "/ARTFORM", "/QRETI", "/TYPENSCHILD", "/AUFTRETI", "/ADRETI",
               "/AUTOPRINT", "/DESIGNER", "/NOSTYLE", "/READONLY", "/unattended"});
    EXPECT_EQ(all.iSoftware, 1);
    EXPECT_TRUE(all.bArtikelEtiketten && all.bArtikelFormular && all.bQrEtiketten && all.bTypenschilder &&
                all.bAuftrEti && all.bAdrEtikett && all.bAutoPrint);
    EXPECT_TRUE(all.bDesigner && all.bNoStyles && all.bReadOnly && all.bUnattended);

    // "/KADOS" alone gives 2. Together with "/VANTOR" in this order, the result is 1.
    EXPECT_EQ(parse({"/KADOS"}).iSoftware, 2);
    EXPECT_EQ(parse({"/KADOS", "/VANTOR"}).iSoftware, 1);
}

TEST(AppCommandLine, LaterArgumentsWinAndUnknownOnesAreIgnored)
{
    // "foo", "/X=1" and "-K=wrong" (no leading "/") change nothing. For repeated switches the last
    // value is kept: 7 and "b".
    const RunContext ctx = parse({"/LFDNR=5", "foo", "/X=1", "-K=wrong", "/LFDNR=7", "/U=a", "/U=b"});
    EXPECT_EQ(ctx.iLfdNr, 7);
    EXPECT_EQ(ctx.strKurzname, "b");
    EXPECT_TRUE(ctx.strIniFile.isEmpty());
}

TEST(AppCommandLine, GivenMarksForTheWindow)
{
    const RunContext none = parse({"/K=demo"});
    EXPECT_FALSE(none.bArtNrGiven || none.bAuftrNrGiven || none.bFilialeGiven);
    // The marks are set even when the value is unusable: "/AUFTRNR=12a" leaves the number 0, and
    // "/FIL" alone leaves the branch empty.
    const RunContext ctx = parse({"/ARTNR=1", "/AUFTRNR=12a", "/FIL"});
    EXPECT_TRUE(ctx.bArtNrGiven && ctx.bAuftrNrGiven && ctx.bFilialeGiven);
    EXPECT_EQ(ctx.iFertAuftrNr, 0);
    EXPECT_EQ(ctx.sFiliale, "");
}

TEST(AppCommandLine, ClearResetsTheCommandLineFields)
{
    RunContext ctx = parse({"/K=a", "/U=u", "/P=p", "/ARTETI", "/AUTOPRINT", "/LFDNR=3", "/ADRNR=4",
                            "/FIRSTNR=1", "/LASTNR=2", "/PARTNAME=x", "/ARTNR=9"});
    // Clearing resets every field set above back to empty, 0 or false.
    ClearCommandLineFields(ctx);
    EXPECT_TRUE(ctx.strIniFile.isEmpty() && ctx.strKurzname.isEmpty() && ctx.strPasswort.isEmpty());
    EXPECT_TRUE(ctx.sArtNr.isEmpty() && ctx.sFIRSTNR.isEmpty() && ctx.sLASTNR.isEmpty() &&
                ctx.sPartnerName.isEmpty());
    EXPECT_EQ(ctx.iLfdNr, 0);
    EXPECT_EQ(ctx.iAdrNr, 0);
    EXPECT_FALSE(ctx.bArtikelEtiketten || ctx.bAutoPrint);
}

TEST(AppCommandLine, UnattendedSwitchOnlyAsWholeArgument)
{
    // Matched case-insensitively, but only as a whole argument with its "/"; a longer word or a
    // missing slash does not count.
    EXPECT_TRUE(HasUnattendedSwitch({"/K=x", "/Unattended"}));
    EXPECT_FALSE(HasUnattendedSwitch({"/UNATTENDEDX", "UNATTENDED"}));
}
