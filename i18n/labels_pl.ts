<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
