/*
 * Turns the host's switches into RunContext fields. ParseCommandLine tests each argument,
 * upper-cased, against every switch prefix with independent tests. It cuts each value from the
 * argument as typed through copyFrom, a 1-based substring, and numbers go through
 * SwitchValueToInt. ClearCommandLineFields resets the fields the parser fills, and
 * HasUnattendedSwitch looks for /UNATTENDED on its own.
 */
#include "app/CommandLine.h"

#include "labels/RunContext.h"

#include <QCoreApplication>

namespace tlp {

namespace {

// Delphi-style Copy: 1-based start, at most `count` characters, empty when the
// start lies beyond the end.
QString copyFrom(const QString& s, int start, int count)
{
    // A start of 0 or below, or one past the last character, gives an empty value: "/ARTNR" alone
    // (6 characters) with start 8 yields "", yet bArtNrGiven is still set.
    if (start < 1 || start > s.size())
        return {};
    // mid clips at the end, so a count larger than what remains returns the rest: "/LNG=ENGLISH"
    // from start 6 with count 3 gives "ENG".
    return s.mid(start - 1, count);
}

} // namespace

int SwitchValueToInt(const QString& value)
{
    bool ok = false;
    // Base 10 only. A failed parse (empty, "12a", a value beyond int) returns 0, so a bad number
    // reads the same as none.
    const int v = value.toInt(&ok, 10);
    return ok ? v : 0;
}

// The language, software kind, designer, no-style and unattended flags and iFertAuftrNr are not
// reset here.
void ClearCommandLineFields(RunContext& ctx)
{
    ctx.sArtNr.clear();
    ctx.iLfdNr = 0;
    ctx.sFIRSTNR.clear();
    ctx.sLASTNR.clear();
    ctx.iAdrNr = 0;
    ctx.sPartnerName.clear();
    ctx.strKurzname.clear();
    ctx.strPasswort.clear();
    ctx.strIniFile.clear();
    ctx.bArtikelEtiketten = false;
    ctx.bArtikelFormular = false;
    ctx.bQrEtiketten = false;
    ctx.bTypenschilder = false;
    ctx.bAuftrEti = false;
    ctx.bAdrEtikett = false;
    ctx.bAutoPrint = false;
    ctx.bArtNrGiven = false;
    ctx.bAuftrNrGiven = false;
    ctx.bFilialeGiven = false;
    ctx.sFiliale.clear();
    ctx.bReadOnly = false;
}

void ParseCommandLine(const QStringList& args, RunContext& ctx)
{
    for (const QString& arg : args) {
        // Matching uses the upper-cased copy, so "/artnr=5" is found, while values come from `arg`
        // and keep their case.
        const QString up = arg.toUpper();
        auto is = [&up](const char* sw) { return up.startsWith(QLatin1String(sw)); };

        if (is("/K="))
            ctx.strIniFile = copyFrom(arg, 4, 255) + QStringLiteral(".INI");
        if (is("/U="))
            ctx.strKurzname = copyFrom(arg, 4, 10);
        if (is("/P=")) {
            ctx.strPasswort = copyFrom(arg, 4, 30);
            // An empty value after "/P=" becomes one space, so strPasswort is non-empty whenever
            // the switch appears.
            if (ctx.strPasswort.isEmpty())
                ctx.strPasswort = QStringLiteral(" ");
        }
        // No test has an else, so a later argument overwrites an earlier one: "/VANTOR /KADOS"
        // ends with iSoftware 2.
        if (is("/VANTOR"))
            ctx.iSoftware = 1;
        if (is("/KADOS"))
            ctx.iSoftware = 2;
        if (is("/ARTETI"))
            ctx.bArtikelEtiketten = true;
        if (is("/ARTFORM"))
            ctx.bArtikelFormular = true;
        if (is("/AUTOPRINT"))
            ctx.bAutoPrint = true;
        if (is("/QRETI"))
            ctx.bQrEtiketten = true;
        if (is("/TYPENSCHILD"))
            ctx.bTypenschilder = true;
        if (is("/AUFTRETI"))
            ctx.bAuftrEti = true;
        if (is("/LNG="))
            ctx.sSprache = copyFrom(arg, 6, 3);
        if (is("/DESIGNER"))
            ctx.bDesigner = true;
        if (is("/NOSTYLE"))
            ctx.bNoStyles = true;
        // Switches without "=": one separator character after the switch text
        // is skipped, whatever it is.
        if (is("/ARTNR")) {
            // Start is the switch length plus 2, skipping one separator: "/ARTNR=123" and
            // "/ARTNR:123" both give "123".
            ctx.sArtNr = copyFrom(arg, 8, 255);
            ctx.bArtNrGiven = true;
        }
        // Any argument beginning with "/FIL" matches. "/FILIALE=X" also sets the flag, with the
        // value cut from position 6 as "ALE=X".
        if (is("/FIL")) {
            ctx.sFiliale = copyFrom(arg, 6, 255);
            ctx.bFilialeGiven = true;
        }
        if (is("/FIRSTNR"))
            ctx.sFIRSTNR = copyFrom(arg, 10, 255);
        if (is("/LASTNR"))
            ctx.sLASTNR = copyFrom(arg, 9, 255);
        if (is("/LFDNR"))
            ctx.iLfdNr = SwitchValueToInt(copyFrom(arg, 8, 255));
        if (is("/ADRETI"))
            ctx.bAdrEtikett = true;
        if (is("/ADRNR"))
            ctx.iAdrNr = SwitchValueToInt(copyFrom(arg, 8, 255));
        if (is("/PARTNAME"))
            ctx.sPartnerName = copyFrom(arg, 11, 255);
        // bAuftrNrGiven is set even when the number fails to parse and iFertAuftrNr becomes 0.
        if (is("/AUFTRNR")) {
            ctx.iFertAuftrNr = SwitchValueToInt(copyFrom(arg, 10, 255));
            ctx.bAuftrNrGiven = true;
        }
        if (is("/READONLY"))
            ctx.bReadOnly = true;
        // Only this switch is compared whole, so "/UNATTENDEDX" is ignored here and by
        // HasUnattendedSwitch.
        if (up == QLatin1String("/UNATTENDED"))
            ctx.bUnattended = true;
    }
}

bool HasUnattendedSwitch(const QStringList& args)
{
    // Each argument is compared whole and case-insensitively, the same rule the parser applies to
    // /UNATTENDED.
    for (const QString& arg : args)
        if (arg.compare(QLatin1String("/UNATTENDED"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString CommandLineUsage()
{
    // The German text is the translation source under the context "tlp::CommandLine", so an
    // installed catalogue with that entry replaces it.
    return QCoreApplication::translate(
        "tlp::CommandLine",
        "Aufruf: TalomirLabelPrint /K=INI-DATEI /U=BENUTZER /P=PASSWORT /VANTOR|/KADOS MODUS [SCHALTER]...\n"
        "\n"
        "Druckt Etiketten und kleine Formulare aus der Datenbank der Warenwirtschaft,\n"
        "die das Programm mit dieser Befehlszeile startet.\n"
        "\n"
        "  /K=DATEI         INI-Datei der Installation, ohne \".INI\" (Pflicht)\n"
        "  /U=KURZNAME      Benutzer\n"
        "  /P=PASSWORT      Passwort\n"
        "  /VANTOR, /KADOS  Art der Warenwirtschaft\n"
        "\n"
        "Modus (die Seite des Fensters):\n"
        "  /ARTETI          Artikel-Etiketten\n"
        "  /ARTFORM         Artikel-Formulare\n"
        "  /QRETI           QR-Code-Etiketten für Artikeldokumente\n"
        "  /TYPENSCHILD     Typenschilder eines Fertigungsauftrags\n"
        "  /AUFTRETI        Etiketten eines Kundenauftrags (Packstücke, Kisten)\n"
        "  /ADRETI          Adress-Etiketten\n"
        "\n"
        "Datensatz:\n"
        "  /ARTNR=NR        Artikelnummer\n"
        "  /LFDNR=NR        laufende Nummer des Einzelartikels\n"
        "  /FIRSTNR=NR      erste Inventarnummer eines Bereichs\n"
        "  /LASTNR=NR       letzte Inventarnummer eines Bereichs\n"
        "  /AUFTRNR=NR      Auftragsnummer\n"
        "  /ADRNR=NR        Adressnummer\n"
        "  /PARTNAME=NAME   Ansprechpartner\n"
        "\n"
        "Weitere Schalter:\n"
        "  /AUTOPRINT       sofort drucken und beenden (Artikel-Etiketten)\n"
        "  /LNG=CODE        Sprache der Oberfläche: ENU, ENG, FRA, ITA, NLD, PLK, DEU\n"
        "  /DESIGNER        Schaltflächen für den Vorlagen-Designer zeigen\n"
        "  /NOSTYLE         ohne die Farben der INI-Datei\n"
        "  /FIL=NAME        Filiale in der Statusleiste\n"
        "  /READONLY        Typenschild-Texte nur lesen\n"
        "  /UNATTENDED      Meldungen auf die Standardfehlerausgabe, jede Frage mit Nein\n"
        "                   beantwortet; das Fenster schließt sich nach dem Start selbst\n"
        "  --help           diese Hilfe\n"
        "  --version        Version\n"
        "\n"
        "Exit-Status: 0 normales Ende, 2 ohne /K=, 3 unbekannte Datenbankart in der\n"
        "INI-Datei, 4 Anmeldung fehlgeschlagen, 5 automatischer Druck fehlgeschlagen\n"
        "(mit /UNATTENDED), 6 Fehler beim Start.");
}

} // namespace tlp
