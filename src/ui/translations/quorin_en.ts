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
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) ahead.</source>
        <translation>
            <numerusform>Hint: pit %1, with best play you finish %n seed ahead.</numerusform>
            <numerusform>Hint: pit %1, with best play you finish %n seeds ahead.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) behind.</source>
        <translation>
            <numerusform>Hint: pit %1, with best play you finish %n seed behind.</numerusform>
            <numerusform>Hint: pit %1, with best play you finish %n seeds behind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message numerus="yes">
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was played in %n game(s) from an empty pit.</source>
        <translation>
            <numerusform>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was played in %n game from an empty pit.</numerusform>
            <numerusform>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was played in %n games from an empty pit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were read from it.</source>
        <translation>
            <numerusform>%n record was read from it.</numerusform>
            <numerusform>%n records were read from it.</numerusform>
        </translation>
    </message>
</context>
</TS>
