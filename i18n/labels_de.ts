<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>tlp::TypenschildLabels</name>
    <message numerus="yes">
        <source>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</source>
        <translation>
            <numerusform>Das weitere markierte Typenschild wurde nicht gedruckt.</numerusform>
            <numerusform>Die %n weiteren markierten Typenschilder wurden nicht gedruckt.</numerusform>
        </translation>
    </message>
</context>
</TS>
