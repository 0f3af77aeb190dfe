<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>tlp::report::Expression</name>
    <message numerus="yes">
        <source>%1 braucht %n Argumente</source>
        <translation>
            <numerusform>%1 braucht %n Argument</numerusform>
            <numerusform>%1 braucht %n Argumente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ausdruck ist tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>Ausdruck ist tiefer als %n Ebene verschachtelt</numerusform>
            <numerusform>Ausdruck ist tiefer als %n Ebenen verschachtelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text länger als %n Zeichen wurde gekürzt</source>
        <translation>
            <numerusform>Text länger als %n Zeichen wurde gekürzt</numerusform>
            <numerusform>Text länger als %n Zeichen wurde gekürzt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Output</name>
    <message numerus="yes">
        <source>der Bericht hat nur %n Seiten</source>
        <translation>
            <numerusform>der Bericht hat nur %n Seite</numerusform>
            <numerusform>der Bericht hat nur %n Seiten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Preparer</name>
    <message numerus="yes">
        <source>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</source>
        <translation>
            <numerusform>Seite &quot;%1&quot; hat %n Spalte; gedruckt werden %2</numerusform>
            <numerusform>Seite &quot;%1&quot; hat %n Spalten; gedruckt werden %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</source>
        <translation>
            <numerusform>Unterberichte sind tiefer als %n Ebene geschachtelt; die tieferen bleiben leer</numerusform>
            <numerusform>Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Render</name>
    <message numerus="yes">
        <source>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</source>
        <translation>
            <numerusform>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</numerusform>
            <numerusform>Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Script</name>
    <message numerus="yes">
        <source>mehr als %n Anweisungen in einem Lauf</source>
        <translation>
            <numerusform>mehr als %n Anweisung in einem Lauf</numerusform>
            <numerusform>mehr als %n Anweisungen in einem Lauf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mehr als %n Schleifendurchläufe in einem Lauf</source>
        <translation>
            <numerusform>mehr als %n Schleifendurchlauf in einem Lauf</numerusform>
            <numerusform>mehr als %n Schleifendurchläufe in einem Lauf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</source>
        <translation>
            <numerusform>Aufrufe mehr als %n Ebene tief bei &quot;%1&quot;</numerusform>
            <numerusform>Aufrufe mehr als %n Ebenen tief bei &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; mit %n Argumenten aufgerufen</source>
        <translation>
            <numerusform>&quot;%1&quot; mit %n Argument aufgerufen</numerusform>
            <numerusform>&quot;%1&quot; mit %n Argumenten aufgerufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>tiefer als %n Ebene verschachtelt</numerusform>
            <numerusform>tiefer als %n Ebenen verschachtelt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::report::Template</name>
    <message numerus="yes">
        <source>Elemente sind tiefer als %n Ebenen verschachtelt</source>
        <translation>
            <numerusform>Elemente sind tiefer als %n Ebene verschachtelt</numerusform>
            <numerusform>Elemente sind tiefer als %n Ebenen verschachtelt</numerusform>
        </translation>
    </message>
</context>
</TS>
