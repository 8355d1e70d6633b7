<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%1: %n seed(s)</source>
        <extracomment>A pit&apos;s or a store&apos;s name (&quot;Your pit 3&quot;), then the seeds in it.</extracomment>
        <translation>
            <numerusform>%1: %n seed</numerusform>
            <numerusform>%1: %n seeds</numerusform>
        </translation>
    </message>
</context>
</TS>
