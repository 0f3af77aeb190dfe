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
