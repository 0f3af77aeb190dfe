<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>tlp::GridHardcopy</name>
    <message numerus="yes">
        <source>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</source>
        <translation>
            <numerusform>Hinweis: Es soll %n Datensatz angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</numerusform>
            <numerusform>Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem weitermachen?</numerusform>
        </translation>
    </message>
</context>
</TS>
