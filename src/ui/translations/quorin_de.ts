<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Your pit %1</source>
        <translation>Deine Mulde %1</translation>
    </message>
    <message>
        <source>Your store</source>
        <translation>Deine Gewinnmulde</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>Sowing your move.</source>
        <translation>Dein Zug wird ausgesät.</translation>
    </message>
    <message>
        <source>You won %1 to %2.</source>
        <translation>Du hast %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Last game: you won %1 to %2.</source>
        <translation>Letztes Spiel: Du hast %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Front player&apos;s pit %1</source>
        <translation>Mulde %1 des vorderen Spielers</translation>
    </message>
    <message>
        <source>Front player&apos;s store</source>
        <translation>Gewinnmulde des vorderen Spielers</translation>
    </message>
    <message>
        <source>The front player&apos;s move.</source>
        <translation>Der vordere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>Sowing the front player&apos;s move.</source>
        <translation>Der Zug des vorderen Spielers wird ausgesät.</translation>
    </message>
    <message>
        <source>The front player won %1 to %2.</source>
        <translation>Der vordere Spieler hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Last game: the front player won %1 to %2.</source>
        <translation>Letztes Spiel: Der vordere Spieler hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1</source>
        <translation>Mulde %1 des Computers</translation>
    </message>
    <message>
        <source>Computer&apos;s store</source>
        <translation>Gewinnmulde des Computers</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Der Computer ist am Zug.</translation>
    </message>
    <message>
        <source>Sowing the computer&apos;s move.</source>
        <translation>Der Zug des Computers wird ausgesät.</translation>
    </message>
    <message>
        <source>The computer won %1 to %2.</source>
        <translation>Der Computer hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Last game: the computer won %1 to %2.</source>
        <translation>Letztes Spiel: Der Computer hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Back player&apos;s pit %1</source>
        <translation>Mulde %1 des hinteren Spielers</translation>
    </message>
    <message>
        <source>Back player&apos;s store</source>
        <translation>Gewinnmulde des hinteren Spielers</translation>
    </message>
    <message>
        <source>The back player&apos;s move.</source>
        <translation>Der hintere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>Sowing the back player&apos;s move.</source>
        <translation>Der Zug des hinteren Spielers wird ausgesät.</translation>
    </message>
    <message>
        <source>The back player won %1 to %2.</source>
        <translation>Der hintere Spieler hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Last game: the back player won %1 to %2.</source>
        <translation>Letztes Spiel: Der hintere Spieler hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Other copy&apos;s pit %1</source>
        <translation>Mulde %1 der anderen Kopie</translation>
    </message>
    <message>
        <source>Other copy&apos;s store</source>
        <translation>Gewinnmulde der anderen Kopie</translation>
    </message>
    <message>
        <source>The other copy&apos;s move.</source>
        <translation>Die andere Kopie ist am Zug.</translation>
    </message>
    <message>
        <source>Sowing the other copy&apos;s move.</source>
        <translation>Der Zug der anderen Kopie wird ausgesät.</translation>
    </message>
    <message>
        <source>The other copy won %1 to %2.</source>
        <translation>Die andere Kopie hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Last game: the other copy won %1 to %2.</source>
        <translation>Letztes Spiel: Die andere Kopie hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Other side&apos;s pit %1</source>
        <translation>Mulde %1 der Gegenseite</translation>
    </message>
    <message>
        <source>Other side&apos;s store</source>
        <translation>Gewinnmulde der Gegenseite</translation>
    </message>
    <message>
        <source>The other side&apos;s move.</source>
        <translation>Die Gegenseite ist am Zug.</translation>
    </message>
    <message>
        <source>Sowing the other side&apos;s move.</source>
        <translation>Der Zug der Gegenseite wird ausgesät.</translation>
    </message>
    <message>
        <source>The other side won %1 to %2.</source>
        <translation>Die Gegenseite hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Last game: the other side won %1 to %2.</source>
        <translation>Letztes Spiel: Die Gegenseite hat %1 zu %2 gewonnen.</translation>
    </message>
    <message>
        <source>Front %1, back %2.</source>
        <extracomment>The score of a game of two people at one screen: the front row&apos;s store, then the back row&apos;s.</extracomment>
        <translation>Vorn %1, hinten %2.</translation>
    </message>
    <message>
        <source>You %1, computer %2.</source>
        <translation>Du %1, Computer %2.</translation>
    </message>
    <message>
        <source>You %1, other copy %2.</source>
        <translation>Du %1, andere Kopie %2.</translation>
    </message>
    <message>
        <source>You %1, other side %2.</source>
        <translation>Du %1, Gegenseite %2.</translation>
    </message>
    <message>
        <source>Last game: a draw, %1 to %2.</source>
        <translation>Letztes Spiel: Unentschieden, %1 zu %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seed(s)</source>
        <extracomment>A pit&apos;s or a store&apos;s name (&quot;Your pit 3&quot;), then the seeds in it.</extracomment>
        <translation>
            <numerusform>%1: %n Samen</numerusform>
            <numerusform>%1: %n Samen</numerusform>
        </translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Unentschieden, %1 zu %2.</translation>
    </message>
    <message>
        <source>Waiting for the other copy; you may move first.</source>
        <translation>Warten auf die andere Kopie; du darfst zuerst ziehen.</translation>
    </message>
    <message>
        <source>Esc clears the board.</source>
        <translation>Esc räumt das Brett ab.</translation>
    </message>
    <message>
        <source>No game on; the last move is still being sown.</source>
        <translation>Kein Spiel läuft; der letzte Zug wird noch ausgesät.</translation>
    </message>
    <message>
        <source>No game on.</source>
        <translation>Kein Spiel läuft.</translation>
    </message>
    <message>
        <source>No game on: a game button starts one.</source>
        <translation>Kein Spiel läuft: Ein Spielknopf startet eines.</translation>
    </message>
    <message>
        <source>New game against the computer</source>
        <translation>Neues Spiel gegen den Computer</translation>
    </message>
    <message>
        <source>New game of two people at this screen; the second plays the back row</source>
        <translation>Neues Spiel zu zweit an diesem Bildschirm; die zweite Person spielt die hintere Reihe</translation>
    </message>
    <message>
        <source>New game against a second copy of Quorin started in the same folder</source>
        <translation>Neues Spiel gegen eine zweite Kopie von Quorin, die im selben Ordner gestartet wurde</translation>
    </message>
    <message>
        <source>How to play Quorin: the rules, the buttons and the keys (F1)</source>
        <translation>So spielt man Quorin: die Regeln, die Knöpfe und die Tasten (F1)</translation>
    </message>
    <message>
        <source>Minimise Quorin</source>
        <translation>Quorin minimieren</translation>
    </message>
    <message>
        <source>Close Quorin</source>
        <translation>Quorin schließen</translation>
    </message>
    <message>
        <source>A game is on: Esc ends it</source>
        <translation>Ein Spiel läuft: Esc beendet es</translation>
    </message>
    <message>
        <source>Esc clears the finished game first</source>
        <translation>Zuerst räumt Esc das beendete Spiel ab</translation>
    </message>
    <message>
        <source>Seeds are moving: wait until they have fallen</source>
        <translation>Die Samen sind noch unterwegs: Warte, bis alle liegen</translation>
    </message>
    <message>
        <source>The computer&apos;s memory is still loading</source>
        <translation>Das Gedächtnis des Computers wird noch geladen</translation>
    </message>
    <message>
        <source>Click it or press %1 to sow its seeds</source>
        <translation>Klicke darauf oder drücke %1, um ihre Samen auszusäen</translation>
    </message>
    <message>
        <source>Click it to sow its seeds</source>
        <translation>Klicke darauf, um ihre Samen auszusäen</translation>
    </message>
    <message>
        <source>Two other copies in this folder are playing each other, so this copy stayed out of their game.</source>
        <translation>Zwei andere Kopien in diesem Ordner spielen gegeneinander, deshalb ist diese Kopie ihrem Spiel nicht beigetreten.</translation>
    </message>
    <message>
        <source>The other copy has left, so the game has ended. The score was: you %1, the other copy %2.</source>
        <extracomment>%1 is this player&apos;s store, %2 the other copy&apos;s, when the other copy left.</extracomment>
        <translation>Die andere Kopie hat das Spiel verlassen, damit ist es beendet. Der Stand war: du %1, die andere Kopie %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level of the computer: gentle, for beginners.</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>A level of the computer: the game&apos;s own, which learns from the games played.</extracomment>
        <translation>Lernend</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>A level of the computer: it searches ahead, up to a second a move.</extracomment>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Two people at this screen</source>
        <translation>Zwei Personen an diesem Bildschirm</translation>
    </message>
    <message>
        <source>Against a second copy</source>
        <translation>Gegen eine zweite Kopie</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Minimise</source>
        <extracomment>The menu&apos;s entry, as button 18 does.</extracomment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The menu&apos;s entry, as button 19 does.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The menu&apos;s entry that shows the best move for the person to move (the H key).</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hint: pit %1, the best move, its value not proven.</source>
        <translation>Tipp: Mulde %1, der beste Zug, sein Wert nicht bewiesen.</translation>
    </message>
    <message>
        <source>Hint: pit %1, the best move found, not proven.</source>
        <translation>Tipp: Mulde %1, der beste gefundene Zug, nicht bewiesen.</translation>
    </message>
    <message>
        <source>Hint: pit %1, with best play the game is drawn.</source>
        <translation>Tipp: Mulde %1, bei bestem Spiel endet es unentschieden.</translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) ahead.</source>
        <translation>
            <numerusform>Tipp: Mulde %1, bei bestem Spiel liegst du am Ende %n Samen vorn.</numerusform>
            <numerusform>Tipp: Mulde %1, bei bestem Spiel liegst du am Ende %n Samen vorn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) behind.</source>
        <translation>
            <numerusform>Tipp: Mulde %1, bei bestem Spiel liegst du am Ende %n Samen zurück.</numerusform>
            <numerusform>Tipp: Mulde %1, bei bestem Spiel liegst du am Ende %n Samen zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game is on</source>
        <translation>Kein Spiel läuft</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Das Spiel ist zu Ende</translation>
    </message>
    <message>
        <source>It is the computer&apos;s move</source>
        <translation>Der Computer ist am Zug</translation>
    </message>
    <message>
        <source>It is the other copy&apos;s move</source>
        <translation>Die andere Kopie ist am Zug</translation>
    </message>
    <message>
        <source>The hint is being worked out</source>
        <translation>Der Tipp wird gerade ermittelt</translation>
    </message>
    <message>
        <source>Review this game</source>
        <extracomment>The menu&apos;s entry that opens the review of the game on the board, or of the last one.</extracomment>
        <translation>Diese Partie auswerten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>The menu&apos;s entry that opens the record of games won, lost and drawn.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>No move has been played in this game yet</source>
        <translation>In dieser Partie wurde noch kein Zug gespielt</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The menu&apos;s entry that takes back the last move (Ctrl+Z).</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu&apos;s entry that plays a taken-back move again (Ctrl+Y).</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>No game is on the board</source>
        <translation>Kein Spiel auf dem Brett</translation>
    </message>
    <message>
        <source>Not in a game with a second copy: it has seen the moves</source>
        <translation>Nicht im Spiel mit einer zweiten Kopie: sie hat die Züge gesehen</translation>
    </message>
    <message>
        <source>The game is over: its moves stay as they were played</source>
        <translation>Das Spiel ist aus: seine Züge bleiben, wie sie gespielt wurden</translation>
    </message>
    <message>
        <source>No move of yours to take back</source>
        <translation>Kein Zug von dir zum Zurücknehmen</translation>
    </message>
    <message>
        <source>No move to take back</source>
        <translation>Kein Zug zum Zurücknehmen</translation>
    </message>
    <message>
        <source>No move taken back to play again</source>
        <translation>Kein zurückgenommener Zug zum Wiederholen</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it cannot be opened: %2. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie lässt sich nicht öffnen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it cannot be examined: %2. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie lässt sich nicht untersuchen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a folder, not a regular file. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ist ein Ordner, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a named pipe, not a regular file. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ist eine benannte Pipe, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a device, not a regular file. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ist ein Gerät, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a socket, not a regular file. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ist ein Socket, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is not a regular file, not a regular file. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ist keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is %2 bytes, more than any memory file can be (the limit is 1 GiB). It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ist %2 Bytes groß und damit größer, als eine Gedächtnisdatei sein kann (die Grenze liegt bei 1 GiB). Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it could not be read: %2. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Sie ließ sich nicht lesen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: there is not enough memory to hold its records. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: Der Arbeitsspeicher reicht nicht für ihre Einträge. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: %2. It is left as it is.</source>
        <translation>Die Gedächtnisdatei „%1“ wurde nicht gelesen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it cannot be opened: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie lässt sich nicht öffnen: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it cannot be examined: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie lässt sich nicht untersuchen: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a folder, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ist ein Ordner, keine gewöhnliche Datei. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a named pipe, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ist eine benannte Pipe, keine gewöhnliche Datei. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a device, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ist ein Gerät, keine gewöhnliche Datei. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a socket, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ist ein Socket, keine gewöhnliche Datei. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is not a regular file, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ist keine gewöhnliche Datei. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is %3 bytes, more than any memory file can be (the limit is 1 GiB). It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ist %3 Bytes groß und damit größer, als eine Gedächtnisdatei sein kann (die Grenze liegt bei 1 GiB). Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it could not be read: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Sie ließ sich nicht lesen: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: there is not enough memory to read it. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: Der Arbeitsspeicher reicht nicht, um sie zu lesen. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: creating a temporary file beside it: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Anlegen einer temporären Datei daneben: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: writing the temporary file: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Schreiben der temporären Datei: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the temporary file to disk: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Übertragen der temporären Datei auf den Datenträger: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: putting the new file in place: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Ablegen der neuen Datei an ihrem Platz: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the folder to disk: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Die beschädigte Gedächtnisdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Übertragen des Ordners auf den Datenträger: %3. Sie blieb, wie sie war, und das Gedächtnis des Computers wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: following its symbolic link: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Auflösen ihres symbolischen Links: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a folder, not a regular file. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: Dort liegt ein Ordner, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a named pipe, not a regular file. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: Dort liegt eine benannte Pipe, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a device, not a regular file. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: Dort liegt ein Gerät, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a socket, not a regular file. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: Dort liegt ein Socket, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is not a regular file, not a regular file. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: Dort liegt keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: opening it for writing: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Öffnen zum Schreiben: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: creating a temporary file beside it: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Anlegen einer temporären Datei daneben: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: writing the temporary file: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Schreiben der temporären Datei: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: flushing the temporary file to disk: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Übertragen der temporären Datei auf den Datenträger: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: putting the new file in place: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Ablegen der neuen Datei an ihrem Platz: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: flushing the folder to disk: %2. The previous file was left as it was.</source>
        <translation>Das Gedächtnis des Computers konnte nicht in „%1“ gespeichert werden: beim Übertragen des Ordners auf den Datenträger: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it is empty.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Sie ist leer.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its pits hold %3 seeds.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 kann aus keinem Spiel stammen: Seine Mulden enthalten %3 Samen.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its pits are all empty.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 kann aus keinem Spiel stammen: Seine Mulden sind alle leer.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was not lost in %4 of %5 games.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 kann aus keinem Spiel stammen: Zug %3 ging in %4 von %5 Spielen nicht verloren.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its counters are below 0.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 kann aus keinem Spiel stammen: Seine Zähler liegen unter 0.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it ends inside record %2.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Sie endet mitten in Eintrag %2.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 holds &quot;%3&quot;, which is not a decimal number.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 enthält „%3“, und das ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it ends inside the line end after record %2.</source>
        <translation>Die Gedächtnisdatei „%1“ ist beschädigt: Sie endet mitten im Zeilenende nach Eintrag %2.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory was saved to &quot;%1&quot;, but the folder could not be flushed to disk: %2.</source>
        <translation>Das Gedächtnis des Computers wurde in „%1“ gespeichert, aber der Ordner ließ sich nicht auf den Datenträger übertragen: %2.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory was not saved to &quot;%1&quot;: another copy of the game changed the file since it was read, and it cannot be read now.</source>
        <translation>Das Gedächtnis des Computers wurde nicht in „%1“ gespeichert: Eine andere Kopie des Spiels hat die Datei verändert, seit sie gelesen wurde, und jetzt lässt sie sich nicht lesen.</translation>
    </message>
    <message>
        <source>Another program changed the memory file &quot;%1&quot; since the game read it. It was kept whole as &quot;%2&quot;; what could be read of it is saved with this game&apos;s learning added.</source>
        <translation>Ein anderes Programm hat die Gedächtnisdatei „%1“ verändert, seit das Spiel sie gelesen hat. Sie wurde unverändert als „%2“ aufbewahrt; was sich aus ihr lesen ließ, wird zusammen mit dem gespeichert, was dieses Spiel gelernt hat.</translation>
    </message>
    <message>
        <source>Before the memory is saved at exit, the damaged file is kept whole as &quot;%1&quot;.</source>
        <translation>Bevor das Gedächtnis beim Beenden gespeichert wird, wird die beschädigte Datei unverändert als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The game starts with an empty memory and will not save over the file.</source>
        <translation>Das Spiel beginnt mit leerem Gedächtnis und überschreibt die Datei nicht.</translation>
    </message>
    <message numerus="yes">
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was played in %n game(s) from an empty pit.</source>
        <translation>
            <numerusform>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 kann aus keinem Spiel stammen: Zug %3 wurde in %n Spiel aus einer leeren Mulde gespielt.</numerusform>
            <numerusform>Die Gedächtnisdatei „%1“ ist beschädigt: Eintrag %2 kann aus keinem Spiel stammen: Zug %3 wurde in %n Spielen aus einer leeren Mulde gespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were read from it.</source>
        <translation>
            <numerusform>%n Eintrag wurde aus ihr gelesen.</numerusform>
            <numerusform>%n Einträge wurden aus ihr gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the move file %1: %2.</source>
        <translation>Die Zugdatei %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Could not read the move file %1: %2.</source>
        <translation>Die Zugdatei %1 ließ sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Could not delete the move file %1: %2.</source>
        <translation>Die Zugdatei %1 ließ sich nicht löschen: %2.</translation>
    </message>
    <message>
        <source>Could not create the move file %1: %2.</source>
        <translation>Die Zugdatei %1 ließ sich nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Could not write the move file %1: %2.</source>
        <translation>Die Zugdatei %1 ließ sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Two other copies of Quorin in this folder are now playing each other. This copy has stopped waiting to join them.</source>
        <translation>Zwei andere Kopien von Quorin in diesem Ordner spielen jetzt gegeneinander. Diese Kopie wartet nicht länger darauf, dazuzukommen.</translation>
    </message>
    <message>
        <source>Two other copies of Quorin in this folder are already playing each other.</source>
        <translation>Zwei andere Kopien von Quorin in diesem Ordner spielen bereits gegeneinander.</translation>
    </message>
    <message>
        <source>The other player&apos;s move waits until the file can be deleted.</source>
        <translation>Der Zug des anderen Spielers wartet, bis sich die Datei löschen lässt.</translation>
    </message>
    <message>
        <source>The move waits in this copy until it can be sent.</source>
        <translation>Der Zug wartet in dieser Kopie, bis er sich senden lässt.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Der Zug wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The game with a second copy was not started.</source>
        <translation>Das Spiel gegen eine zweite Kopie wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it cannot be opened: %2. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie lässt sich nicht öffnen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it cannot be examined: %2. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie lässt sich nicht untersuchen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a folder, not a regular file. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ist ein Ordner, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a named pipe, not a regular file. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ist eine benannte Pipe, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a device, not a regular file. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ist ein Gerät, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a socket, not a regular file. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ist ein Socket, keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is not a regular file, not a regular file. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ist keine gewöhnliche Datei. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it could not be read: %2. It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ließ sich nicht lesen: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is %2 bytes, more than a statistics file can be (the limit is 64 KiB). It is left as it is.</source>
        <translation>Die Statistikdatei „%1“ wurde nicht gelesen: Sie ist %2 Bytes groß und damit größer, als eine Statistikdatei sein kann (die Grenze liegt bei 64 KiB). Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it is empty.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Sie ist leer.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its first line is not that of a statistics file.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Ihre erste Zeile ist nicht die einer Statistikdatei.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it is in format %2, which this version of the game does not know.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Sie hat das Format %2, das diese Version des Spiels nicht kennt.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it ends before its checksum.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Sie endet vor ihrer Prüfsumme.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its checksum does not match what it holds.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Ihre Prüfsumme passt nicht zu ihrem Inhalt.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: line %2 is not what the format has there.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Zeile %2 ist nicht das, was das Format dort vorsieht.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its winning streaks or best margin cannot come from its games.</source>
        <translation>Die Statistikdatei „%1“ ist beschädigt: Ihre Siegesserien oder ihr bester Vorsprung können nicht aus ihren Spielen stammen.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: following its symbolic link: %2. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: beim Auflösen ihres symbolischen Links: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a folder, not a regular file. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: Dort liegt ein Ordner, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a named pipe, not a regular file. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: Dort liegt eine benannte Pipe, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a device, not a regular file. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: Dort liegt ein Gerät, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a socket, not a regular file. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: Dort liegt ein Socket, keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is not a regular file, not a regular file. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: Dort liegt keine gewöhnliche Datei. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: opening it for writing: %2. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: beim Öffnen zum Schreiben: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: creating a temporary file beside it: %2. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: beim Anlegen einer temporären Datei daneben: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: writing the temporary file: %2. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: beim Schreiben der temporären Datei: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: flushing the temporary file to disk: %2. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: beim Übertragen der temporären Datei auf den Datenträger: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: putting the new file in place: %2. The previous file was left as it was.</source>
        <translation>Das Spiel konnte nicht in die Statistikdatei „%1“ aufgenommen werden: beim Ablegen der neuen Datei an ihrem Platz: %2. Die bisherige Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: creating a temporary file beside it: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Die beschädigte Statistikdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Anlegen einer temporären Datei daneben: %3. Sie blieb, wie sie war, und das Spiel wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: writing the temporary file: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Die beschädigte Statistikdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Schreiben der temporären Datei: %3. Sie blieb, wie sie war, und das Spiel wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the temporary file to disk: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Die beschädigte Statistikdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Übertragen der temporären Datei auf den Datenträger: %3. Sie blieb, wie sie war, und das Spiel wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: putting the new file in place: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Die beschädigte Statistikdatei „%1“ konnte nicht als „%2“ aufbewahrt werden: beim Ablegen der neuen Datei an ihrem Platz: %3. Sie blieb, wie sie war, und das Spiel wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <source>The game was added to the statistics file &quot;%1&quot;, but the folder could not be flushed to disk: %2.</source>
        <translation>Das Spiel wurde in die Statistikdatei „%1“ aufgenommen, aber der Ordner ließ sich nicht auf den Datenträger übertragen: %2.</translation>
    </message>
    <message>
        <source>The game that just ended was not added to it.</source>
        <translation>Das eben beendete Spiel wurde nicht aufgenommen.</translation>
    </message>
    <message>
        <source>It was kept whole as &quot;%1&quot;, and the statistics start again from the game that just ended.</source>
        <translation>Sie wurde unverändert als „%1“ aufbewahrt, und die Statistik beginnt mit dem eben beendeten Spiel neu.</translation>
    </message>
    <message>
        <source>When the next game ends, it is kept whole under another name and the statistics start again.</source>
        <translation>Wenn das nächste Spiel endet, wird sie unverändert unter einem anderen Namen aufbewahrt, und die Statistik beginnt neu.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game ran out of memory while it ran. It has to close.</source>
        <translation>Dem Spiel ist im laufenden Betrieb der Arbeitsspeicher ausgegangen. Es muss beendet werden.</translation>
    </message>
    <message>
        <source>The game ran out of memory while starting or closing.</source>
        <translation>Dem Spiel ist beim Starten oder Beenden der Arbeitsspeicher ausgegangen.</translation>
    </message>
    <message>
        <source>The game failed while it ran: %1 It has to close.</source>
        <extracomment>%1 is the failure in the words of the program&apos;s parts, which speak English.</extracomment>
        <translation>Im laufenden Betrieb ist ein Fehler aufgetreten: %1 Das Spiel muss beendet werden.</translation>
    </message>
    <message>
        <source>The game failed while starting or closing: %1</source>
        <translation>Beim Starten oder Beenden des Spiels ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>The game failed while it ran. It has to close.</source>
        <translation>Im laufenden Betrieb ist ein Fehler aufgetreten. Das Spiel muss beendet werden.</translation>
    </message>
    <message>
        <source>The game failed while starting or closing.</source>
        <translation>Beim Starten oder Beenden des Spiels ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Pit</source>
        <translation>Mulde</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Best pit</source>
        <translation>Beste Mulde</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The move&apos;s number in the game</source>
        <translation>Die Nummer des Zuges in der Partie</translation>
    </message>
    <message>
        <source>Who played it</source>
        <translation>Wer ihn gespielt hat</translation>
    </message>
    <message>
        <source>The pit it was played from, as its player counts them, 1 to 6</source>
        <translation>Die Mulde, aus der er gespielt wurde, so gezählt wie sein Spieler zählt, 1 bis 6</translation>
    </message>
    <message>
        <source>How many seeds ahead (+) or behind (-) its player ends the game, with best play after it</source>
        <translation>Mit wie vielen Samen Vorsprung (+) oder Rückstand (-) sein Spieler die Partie beendet, bei bestem Spiel danach</translation>
    </message>
    <message>
        <source>The same after the best move there</source>
        <translation>Dasselbe nach dem besten Zug an dieser Stelle</translation>
    </message>
    <message>
        <source>The best move there, as its player counts the pits; a dash where none is proven best</source>
        <translation>Der beste Zug an dieser Stelle, so gezählt wie sein Spieler die Mulden zählt; ein Strich, wo keiner nachweislich der beste ist</translation>
    </message>
    <message>
        <source>The seeds the move gave away: best less played</source>
        <translation>Die Samen, die der Zug verschenkt hat: bester weniger gespielter</translation>
    </message>
    <message>
        <source>Proven worse than the best move, and whether it turned the result</source>
        <translation>Nachweislich schlechter als der beste Zug, und ob er das Ergebnis gedreht hat</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A value the search&apos;s time did not settle: the proven lowest and highest (&quot;-2 to +6&quot;).</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>a win became a draw</source>
        <translation>aus einem Sieg wurde ein Unentschieden</translation>
    </message>
    <message>
        <source>a win became a loss</source>
        <translation>aus einem Sieg wurde eine Niederlage</translation>
    </message>
    <message>
        <source>a win became a draw or a loss</source>
        <translation>aus einem Sieg wurde ein Unentschieden oder eine Niederlage</translation>
    </message>
    <message>
        <source>a draw became a loss</source>
        <translation>aus einem Unentschieden wurde eine Niederlage</translation>
    </message>
    <message>
        <source>a draw or a win became a loss</source>
        <translation>aus einem Unentschieden oder Sieg wurde eine Niederlage</translation>
    </message>
    <message numerus="yes">
        <source>%n seed(s)</source>
        <translation>
            <numerusform>%n Samen</numerusform>
            <numerusform>%n Samen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n seed(s)</source>
        <extracomment>The seeds a side gave away, where part of it is proven and the rest open.</extracomment>
        <translation>
            <numerusform>mindestens %n Samen</numerusform>
            <numerusform>mindestens %n Samen</numerusform>
        </translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Auswertung der Partie</translation>
    </message>
    <message>
        <source>Moves of the game</source>
        <translation>Züge der Partie</translation>
    </message>
    <message>
        <source>Progress of the review</source>
        <translation>Fortschritt der Auswertung</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The review&apos;s progress bar: positions searched of all the game&apos;s positions.</extracomment>
        <translation>%v von %m Stellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Front player</source>
        <translation>Vorderer Spieler</translation>
    </message>
    <message>
        <source>Back player</source>
        <translation>Hinterer Spieler</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>The other copy</source>
        <translation>Die andere Kopie</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>Each move beside the best move there. Values are the seeds its player ends ahead (+) or behind (-) with best play; the solver takes up to %1 s a position, and a range is what it proved where the time ran out.</source>
        <translation>Jeder Zug neben dem besten Zug an seiner Stelle. Die Werte sind die Samen, mit denen sein Spieler bei bestem Spiel vorn (+) oder hinten (-) endet; der Löser nimmt sich bis zu %1 s je Stellung, und ein Bereich ist das, was er bewiesen hat, wo die Zeit nicht reichte.</translation>
    </message>
    <message>
        <source>Working from the last move back…</source>
        <translation>Arbeitet vom letzten Zug rückwärts…</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>mistake: %1</source>
        <extracomment>A mistake that turned the result: &quot;mistake: a win became a draw&quot;.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1</source>
        <extracomment>The moves could not be replayed as a game; %1 says why, in the words of the game&apos;s companion.</extracomment>
        <translation>Diese Partie lässt sich nicht auswerten: %1</translation>
    </message>
    <message>
        <source>%1: %2 given away</source>
        <extracomment>The seeds one player gave away in the whole game: &quot;You: 4 seeds given away&quot;.</extracomment>
        <translation>%1: %2 verschenkt</translation>
    </message>
    <message>
        <source>The mistake that turned the result: move %1, %2, pit %3: %4.</source>
        <extracomment>%1 the move&apos;s number, %2 who played it, %3 the pit, %4 what it turned (&quot;a win became a draw&quot;).</extracomment>
        <translation>Der Fehler, der das Ergebnis gedreht hat: Zug %1, %2, Mulde %3: %4.</translation>
    </message>
    <message>
        <source>No mistake is proven to have turned the result.</source>
        <translation>Für keinen Fehler ist bewiesen, dass er das Ergebnis gedreht hat.</translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Jeder Wert ist exakt.</translation>
    </message>
    <message>
        <source>Where a value is a range, the time ran out before it was settled; the range is proven.</source>
        <translation>Wo ein Wert ein Bereich ist, reichte die Zeit nicht, ihn zu klären; der Bereich ist bewiesen.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>A desktop computer</source>
        <translation>Ein Desktop-Computer</translation>
    </message>
    <message>
        <source>Two heads</source>
        <translation>Zwei Köpfe</translation>
    </message>
    <message>
        <source>Two computers joined by a cable</source>
        <translation>Zwei Computer, mit einem Kabel verbunden</translation>
    </message>
    <message>
        <source>A book with a question mark</source>
        <translation>Ein Buch mit einem Fragezeichen</translation>
    </message>
    <message>
        <source>An arrow pointing down</source>
        <translation>Ein Pfeil nach unten</translation>
    </message>
    <message>
        <source>A red X</source>
        <translation>Ein rotes X</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A button&apos;s description in the rules window&apos;s table of buttons (&quot;New game against the computer.&quot;).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Two sides each own six pits and a store; every pit starts with six seeds. A move lifts all seeds of one of your pits and sows them one by one into the following cells, both stores included. There is no capture. When your last seed falls into your own store you move again. The game ends as soon as one side&apos;s pits are all empty; the seeds left on the other side go to that side&apos;s store, and the fuller store wins.</source>
        <translation>Zwei Seiten haben je sechs Mulden und eine Gewinnmulde; in jeder Mulde liegen zu Beginn sechs Samen. Ein Zug nimmt alle Samen aus einer deiner Mulden und sät sie einzeln in die folgenden Felder, beide Gewinnmulden eingeschlossen. Geschlagen wird nicht. Fällt dein letzter Samen in deine eigene Gewinnmulde, ziehst du noch einmal. Das Spiel endet, sobald die Mulden einer Seite alle leer sind; die Samen, die auf der anderen Seite übrig sind, kommen in deren Gewinnmulde, und die vollere Gewinnmulde gewinnt.</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Das Brett</translation>
    </message>
    <message>
        <source>Your six pits are the front row, numbered 1 to 6 from left to right, and your store is the big cell at the right end. The other side&apos;s pits are the back row and its store is at the left end. Seeds travel anticlockwise: from your pits into your store, then along the back row, into the other store and back to your pit 1.</source>
        <translation>Deine sechs Mulden sind die vordere Reihe, von links nach rechts mit 1 bis 6 nummeriert, und deine Gewinnmulde ist das große Feld am rechten Ende. Die Mulden der Gegenseite sind die hintere Reihe, ihre Gewinnmulde liegt am linken Ende. Die Samen wandern gegen den Uhrzeigersinn: aus deinen Mulden in deine Gewinnmulde, dann die hintere Reihe entlang, in die andere Gewinnmulde und zurück zu deiner Mulde 1.</translation>
    </message>
    <message>
        <source>Click one of your pits that holds seeds while it is your turn, or press its number. All its seeds are lifted and sown one by one into the following cells, both stores included; a move of 14 seeds or more drops seeds into the pit it came from as well.</source>
        <translation>Klicke, wenn du am Zug bist, auf eine deiner Mulden, in der Samen liegen, oder drücke ihre Nummer. Alle ihre Samen werden herausgenommen und einzeln in die folgenden Felder gesät, beide Gewinnmulden eingeschlossen; ein Zug mit 14 oder mehr Samen legt auch in die Mulde, aus der er kommt, wieder Samen.</translation>
    </message>
    <message>
        <source>If your last seed falls into your own store and you still have seeds in your pits, you move again. Otherwise the turn passes. A seed landing in an empty pit captures nothing.</source>
        <translation>Fällt dein letzter Samen in deine eigene Gewinnmulde und hast du noch Samen in deinen Mulden, ziehst du noch einmal. Sonst ist die andere Seite am Zug. Ein Samen, der in eine leere Mulde fällt, schlägt nichts.</translation>
    </message>
    <message>
        <source>As soon as one side&apos;s six pits are empty the game ends: the seeds left in the other side&apos;s pits go into that side&apos;s store. The fuller store wins; 36 to 36 is a draw.</source>
        <translation>Sobald die sechs Mulden einer Seite leer sind, endet das Spiel: Die Samen, die in den Mulden der anderen Seite übrig sind, kommen in deren Gewinnmulde. Die vollere Gewinnmulde gewinnt; 36 zu 36 ist unentschieden.</translation>
    </message>
    <message>
        <source>Who moves first is drawn at random for each game; against a second copy, whoever moves first begins.</source>
        <translation>Wer zuerst zieht, wird für jedes Spiel ausgelost; gegen eine zweite Kopie beginnt, wer zuerst zieht.</translation>
    </message>
    <message>
        <source>Rest the pointer on a pit or a store to read whose it is, how many seeds it holds, whose move it is and the score; on a button, to read what it does, or why it does nothing now.</source>
        <translation>Lass den Mauszeiger auf einer Mulde oder Gewinnmulde ruhen, um zu lesen, wem sie gehört, wie viele Samen darin liegen, wer am Zug ist und wie es steht; auf einem Knopf, um zu lesen, was er tut oder warum er gerade nichts tut.</translation>
    </message>
    <message>
        <source>The buttons on the board&apos;s front</source>
        <translation>Die Knöpfe vorn am Brett</translation>
    </message>
    <message>
        <source>The three game buttons only work while no game is on: Esc ends the game, or clears a finished one, first. No button works while seeds are moving.</source>
        <translation>Die drei Spielknöpfe wirken nur, solange kein Spiel läuft: Esc beendet vorher das Spiel oder räumt ein beendetes ab. Solange Samen unterwegs sind, wirkt kein Knopf.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The keys 1 to 6 in the rules window&apos;s table of keys.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Play your pit of that number, as a click on it would. In a game of two people at one screen, the back row&apos;s player uses the same keys on their turn, in their own sowing order: 1 is their pit farthest from their store (the back row&apos;s right end), 6 the one next to it.</source>
        <translation>Spielt deine Mulde mit dieser Nummer, wie ein Klick darauf. Bei einem Spiel zu zweit an einem Bildschirm benutzt die Person an der hinteren Reihe dieselben Tasten, wenn sie am Zug ist, in ihrer eigenen Säreihenfolge: 1 ist ihre Mulde, die am weitesten von ihrer Gewinnmulde entfernt liegt (das rechte Ende der hinteren Reihe), 6 die direkt daneben.</translation>
    </message>
    <message>
        <source>End the game, or clear a finished one. Here, in this window, it hides the window.</source>
        <translation>Beendet das Spiel oder räumt ein beendetes ab. Hier, in diesem Fenster, blendet die Taste das Fenster aus.</translation>
    </message>
    <message>
        <source>Open this window.</source>
        <translation>Öffnet dieses Fenster.</translation>
    </message>
    <message>
        <source>Two people, two copies</source>
        <translation>Zwei Personen, zwei Kopien</translation>
    </message>
    <message>
        <source>Against a second person at the same screen, the second person plays the back row. To play a person at another copy of Quorin, start both copies in the same folder and press the two-computers button in each; each copy shows its own person&apos;s pits in the front row.</source>
        <translation>Gegen eine zweite Person am selben Bildschirm spielt die zweite Person die hintere Reihe. Um gegen eine Person an einer anderen Kopie von Quorin zu spielen, starte beide Kopien im selben Ordner und drücke in jeder den Knopf mit den zwei Computern; jede Kopie zeigt die Mulden ihrer eigenen Person in der vorderen Reihe.</translation>
    </message>
    <message>
        <source>The computer learns from every game: it remembers each position in which a move was made, by either side, and how the game ended.</source>
        <translation>Der Computer lernt aus jedem Spiel: Er merkt sich jede Stellung, in der eine der beiden Seiten einen Zug gemacht hat, und wie das Spiel ausging.</translation>
    </message>
    <message>
        <source>How to play Quorin</source>
        <translation>So spielt man Quorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>Key names in the rules window&apos;s table of keys, as the keyboard names them.</extracomment>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Go over the pits you may play now and then the six buttons, forwards or back. The one you are on is lit as under the pointer, and a screen reader says its name.</source>
        <translation>Geht vorwärts oder rückwärts über die Mulden, die du jetzt spielen kannst, und dann über die sechs Knöpfe. Worauf du gerade stehst, leuchtet wie unter dem Mauszeiger, und ein Screenreader sagt seinen Namen.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Left and right go along the row you are on, up and down between the pits and the buttons.</source>
        <translation>Links und rechts geht es die Reihe entlang, in der du stehst, hoch und runter zwischen den Mulden und den Knöpfen.</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabetaste</translation>
    </message>
    <message>
        <source>Press the pit or button you are on, as a click on it would.</source>
        <translation>Drückt die Mulde oder den Knopf, auf dem du stehst, wie ein Klick darauf.</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation>Umschalt+F1</translation>
    </message>
    <message>
        <source>Show the tooltip of the pit or button you are on; it also shows when you stay on one a moment.</source>
        <translation>Zeigt den Tooltip der Mulde oder des Knopfes, auf dem du stehst; er erscheint auch, wenn du einen Moment darauf bleibst.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Start a game against the computer at the level chosen in the menu, as the computer button does.</source>
        <translation>Ein Spiel gegen den Computer auf der im Menü gewählten Stufe beginnen, wie es die Computer-Schaltfläche tut.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Close Quorin, as the close button does.</source>
        <translation>Quorin schließen, wie es die Schließen-Schaltfläche tut.</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Take back your last move with the computer&apos;s moves after it (between two people at one screen, the last move), as often as you like back to the game&apos;s start. Pressed while seeds move, it acts once they have settled. Not against a second copy, nor once the game is over.</source>
        <translation>Deinen letzten Zug mit den Zügen des Computers danach zurücknehmen (bei zwei Personen an einem Bildschirm den letzten Zug), so oft du willst, bis zum Beginn des Spiels. Während Samen wandern, wirkt es, sobald sie liegen. Nicht gegen eine zweite Kopie und nicht, wenn das Spiel vorbei ist.</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z</source>
        <translation>Strg+Y, Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>Play a move taken back again.</source>
        <translation>Einen zurückgenommenen Zug wieder spielen.</translation>
    </message>
    <message>
        <source>Show a hint: the best move for the player to move, its pit lit as under the pointer for five seconds or until the next move, its tooltip telling the value where it is proven.</source>
        <translation>Einen Tipp zeigen: den besten Zug für den, der am Zug ist; seine Mulde leuchtet wie unter dem Zeiger, fünf Sekunden lang oder bis zum nächsten Zug, und ihr Tooltip nennt den Wert, wo er bewiesen ist.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, as the right mouse button does anywhere on the board: a new game against the computer at the level you choose (Easy, Learning or Strong; Learning is the game&apos;s own computer), the other games, undo and redo, a hint, a review of the game, the record of your games, these rules, minimise and close.</source>
        <translation>Das Menü des Bretts öffnen, wie es die rechte Maustaste überall auf dem Brett tut: ein neues Spiel gegen den Computer auf der gewählten Stufe (Leicht, Lernend oder Stark; Lernend ist der eigene Computer des Spiels), die anderen Spiele, Rückgängig und Wiederholen, einen Tipp, die Auswertung der Partie, die Statistik deiner Spiele, diese Regeln, minimieren und schließen.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Against the computer, easy</source>
        <translation>Gegen den Computer, leicht</translation>
    </message>
    <message>
        <source>Against the computer, learning</source>
        <translation>Gegen den Computer, lernend</translation>
    </message>
    <message>
        <source>Against the computer, strong</source>
        <translation>Gegen den Computer, stark</translation>
    </message>
    <message>
        <source>Two people at this screen</source>
        <translation>Zwei Personen an diesem Bildschirm</translation>
    </message>
    <message>
        <source>Against a second copy</source>
        <translation>Gegen eine zweite Kopie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Games played to their end</source>
        <translation>Bis zum Ende gespielte Partien</translation>
    </message>
    <message>
        <source>Won by you; between two people here by the front player; against a second copy by the copy that opened the game</source>
        <translation>Von dir gewonnen; bei zwei Personen hier vom vorderen Spieler; gegen eine zweite Kopie von der Kopie, die die Partie eröffnet hat</translation>
    </message>
    <message>
        <source>Lost by you; between two people here won by the back player; against a second copy won by the copy that joined it</source>
        <translation>Von dir verloren; bei zwei Personen hier vom hinteren Spieler gewonnen; gegen eine zweite Kopie von der Kopie gewonnen, die beigetreten ist</translation>
    </message>
    <message>
        <source>Games that ended with both stores equal</source>
        <translation>Partien, die mit gleich vollen Gewinnmulden endeten</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>lernend</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games by mode and level</source>
        <translation>Partien nach Art und Stufe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>Longest winning streak against the computer: %n game(s) (now %1).</source>
        <extracomment>%n is the longest run of games won against the computer, %1 the run now.</extracomment>
        <translation>
            <numerusform>Längste Siegesserie gegen den Computer: %n Partie (jetzt %1).</numerusform>
            <numerusform>Längste Siegesserie gegen den Computer: %n Partien (jetzt %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Best margin against the computer: no game won yet.</source>
        <translation>Größter Vorsprung gegen den Computer: noch keine Partie gewonnen.</translation>
    </message>
    <message numerus="yes">
        <source>Best margin against the computer: %n seed(s) (%1).</source>
        <extracomment>%n seeds, %1 the computer&apos;s level (&quot;learning&quot;).</extracomment>
        <translation>
            <numerusform>Größter Vorsprung gegen den Computer: %n Samen (%1).</numerusform>
            <numerusform>Größter Vorsprung gegen den Computer: %n Samen (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Building the endgame tables: %1 %</source>
        <translation>Die Endspieltabellen werden berechnet: %1 %</translation>
    </message>
    <message>
        <source>The endgame tables could not be written to &quot;%1&quot;: it is not a regular file. The strong level plays on without them, by its look-ahead.</source>
        <translation>Die Endspieltabellen konnten nicht nach &quot;%1&quot; geschrieben werden: Das ist keine reguläre Datei. Die Stufe Stark spielt ohne sie weiter, mit ihrer Vorausschau.</translation>
    </message>
    <message>
        <source>The endgame tables could not be built: there is not enough memory for them. The strong level plays on without them, by its look-ahead.</source>
        <translation>Die Endspieltabellen konnten nicht berechnet werden: Dafür ist nicht genug Speicher frei. Die Stufe Stark spielt ohne sie weiter, mit ihrer Vorausschau.</translation>
    </message>
    <message>
        <source>The endgame tables could not be written to &quot;%1&quot;: %2. The strong level plays on without them, by its look-ahead.</source>
        <translation>Die Endspieltabellen konnten nicht nach &quot;%1&quot; geschrieben werden: %2. Die Stufe Stark spielt ohne sie weiter, mit ihrer Vorausschau.</translation>
    </message>
</context>
</TS>
