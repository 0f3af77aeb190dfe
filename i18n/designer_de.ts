<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>tlp::designer::DesignerWindow</name>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n Objekt ausgewählt</numerusform>
            <numerusform>%n Objekte ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tlp::designer::PropertyEditor</name>
    <message numerus="yes">
        <source>%n Objekte ausgewählt</source>
        <translation>
            <numerusform>%n Objekt ausgewählt</numerusform>
            <numerusform>%n Objekte ausgewählt</numerusform>
        </translation>
    </message>
</context>
</TS>
