<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Your pit %1</source>
        <translation>Votre trou %1</translation>
    </message>
    <message>
        <source>Your store</source>
        <translation>Votre grenier</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Sowing your move.</source>
        <translation>Votre coup est en cours de semis.</translation>
    </message>
    <message>
        <source>You won %1 to %2.</source>
        <translation>Vous avez gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Last game: you won %1 to %2.</source>
        <translation>Dernière partie&#xa0;: vous avez gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Front player&apos;s pit %1</source>
        <translation>Trou %1 du joueur de devant</translation>
    </message>
    <message>
        <source>Front player&apos;s store</source>
        <translation>Grenier du joueur de devant</translation>
    </message>
    <message>
        <source>The front player&apos;s move.</source>
        <translation>Au joueur de devant de jouer.</translation>
    </message>
    <message>
        <source>Sowing the front player&apos;s move.</source>
        <translation>Le coup du joueur de devant est en cours de semis.</translation>
    </message>
    <message>
        <source>The front player won %1 to %2.</source>
        <translation>Le joueur de devant a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Last game: the front player won %1 to %2.</source>
        <translation>Dernière partie&#xa0;: le joueur de devant a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1</source>
        <translation>Trou %1 de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s store</source>
        <translation>Grenier de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>À l&apos;ordinateur de jouer.</translation>
    </message>
    <message>
        <source>Sowing the computer&apos;s move.</source>
        <translation>Le coup de l&apos;ordinateur est en cours de semis.</translation>
    </message>
    <message>
        <source>The computer won %1 to %2.</source>
        <translation>L&apos;ordinateur a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Last game: the computer won %1 to %2.</source>
        <translation>Dernière partie&#xa0;: l&apos;ordinateur a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Back player&apos;s pit %1</source>
        <translation>Trou %1 du joueur du fond</translation>
    </message>
    <message>
        <source>Back player&apos;s store</source>
        <translation>Grenier du joueur du fond</translation>
    </message>
    <message>
        <source>The back player&apos;s move.</source>
        <translation>Au joueur du fond de jouer.</translation>
    </message>
    <message>
        <source>Sowing the back player&apos;s move.</source>
        <translation>Le coup du joueur du fond est en cours de semis.</translation>
    </message>
    <message>
        <source>The back player won %1 to %2.</source>
        <translation>Le joueur du fond a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Last game: the back player won %1 to %2.</source>
        <translation>Dernière partie&#xa0;: le joueur du fond a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Other copy&apos;s pit %1</source>
        <translation>Trou %1 de l&apos;autre copie</translation>
    </message>
    <message>
        <source>Other copy&apos;s store</source>
        <translation>Grenier de l&apos;autre copie</translation>
    </message>
    <message>
        <source>The other copy&apos;s move.</source>
        <translation>À l&apos;autre copie de jouer.</translation>
    </message>
    <message>
        <source>Sowing the other copy&apos;s move.</source>
        <translation>Le coup de l&apos;autre copie est en cours de semis.</translation>
    </message>
    <message>
        <source>The other copy won %1 to %2.</source>
        <translation>L&apos;autre copie a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Last game: the other copy won %1 to %2.</source>
        <translation>Dernière partie&#xa0;: l&apos;autre copie a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Other side&apos;s pit %1</source>
        <translation>Trou %1 de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Other side&apos;s store</source>
        <translation>Grenier de l&apos;adversaire</translation>
    </message>
    <message>
        <source>The other side&apos;s move.</source>
        <translation>À l&apos;adversaire de jouer.</translation>
    </message>
    <message>
        <source>Sowing the other side&apos;s move.</source>
        <translation>Le coup de l&apos;adversaire est en cours de semis.</translation>
    </message>
    <message>
        <source>The other side won %1 to %2.</source>
        <translation>L&apos;adversaire a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Last game: the other side won %1 to %2.</source>
        <translation>Dernière partie&#xa0;: l&apos;adversaire a gagné %1 à %2.</translation>
    </message>
    <message>
        <source>Front %1, back %2.</source>
        <extracomment>The score of a game of two people at one screen: the front row&apos;s store, then the back row&apos;s.</extracomment>
        <translation>Devant %1, fond %2.</translation>
    </message>
    <message>
        <source>You %1, computer %2.</source>
        <translation>Vous %1, ordinateur %2.</translation>
    </message>
    <message>
        <source>You %1, other copy %2.</source>
        <translation>Vous %1, autre copie %2.</translation>
    </message>
    <message>
        <source>You %1, other side %2.</source>
        <translation>Vous %1, adversaire %2.</translation>
    </message>
    <message>
        <source>Last game: a draw, %1 to %2.</source>
        <translation>Dernière partie&#xa0;: partie nulle, %1 à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seed(s)</source>
        <extracomment>A pit&apos;s or a store&apos;s name (&quot;Your pit 3&quot;), then the seeds in it.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n graine</numerusform>
            <numerusform>%1&#xa0;: %n graines</numerusform>
        </translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Partie nulle, %1 à %2.</translation>
    </message>
    <message>
        <source>Waiting for the other copy; you may move first.</source>
        <translation>En attente de l&apos;autre copie&#xa0;; vous pouvez jouer en premier.</translation>
    </message>
    <message>
        <source>Esc clears the board.</source>
        <translation>Échap efface le plateau.</translation>
    </message>
    <message>
        <source>No game on; the last move is still being sown.</source>
        <translation>Aucune partie en cours&#xa0;; le dernier coup est encore en cours de semis.</translation>
    </message>
    <message>
        <source>No game on.</source>
        <translation>Aucune partie en cours.</translation>
    </message>
    <message>
        <source>No game on: a game button starts one.</source>
        <translation>Aucune partie en cours&#xa0;: un bouton de jeu en lance une.</translation>
    </message>
    <message>
        <source>New game against the computer</source>
        <translation>Nouvelle partie contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>New game of two people at this screen; the second plays the back row</source>
        <translation>Nouvelle partie à deux sur cet écran&#xa0;; la seconde personne joue la rangée du fond</translation>
    </message>
    <message>
        <source>New game against a second copy of Quorin started in the same folder</source>
        <translation>Nouvelle partie contre une seconde copie de Quorin lancée dans le même dossier</translation>
    </message>
    <message>
        <source>How to play Quorin: the rules, the buttons and the keys (F1)</source>
        <translation>Comment jouer à Quorin&#xa0;: les règles, les boutons et les touches (F1)</translation>
    </message>
    <message>
        <source>Minimise Quorin</source>
        <translation>Réduire Quorin</translation>
    </message>
    <message>
        <source>Close Quorin</source>
        <translation>Fermer Quorin</translation>
    </message>
    <message>
        <source>A game is on: Esc ends it</source>
        <translation>Une partie est en cours&#xa0;: Échap y met fin</translation>
    </message>
    <message>
        <source>Esc clears the finished game first</source>
        <translation>Appuyez d&apos;abord sur Échap pour effacer la partie terminée</translation>
    </message>
    <message>
        <source>Seeds are moving: wait until they have fallen</source>
        <translation>Des graines sont en mouvement&#xa0;: attendez qu&apos;elles soient tombées</translation>
    </message>
    <message>
        <source>The computer&apos;s memory is still loading</source>
        <translation>La mémoire de l&apos;ordinateur est encore en cours de chargement</translation>
    </message>
    <message>
        <source>Click it or press %1 to sow its seeds</source>
        <translation>Cliquez dessus ou appuyez sur %1 pour semer ses graines</translation>
    </message>
    <message>
        <source>Click it to sow its seeds</source>
        <translation>Cliquez dessus pour semer ses graines</translation>
    </message>
    <message>
        <source>Two other copies in this folder are playing each other, so this copy stayed out of their game.</source>
        <translation>Deux autres copies dans ce dossier jouent l&apos;une contre l&apos;autre&#xa0;; cette copie est donc restée en dehors de leur partie.</translation>
    </message>
    <message>
        <source>The other copy has left, so the game has ended. The score was: you %1, the other copy %2.</source>
        <extracomment>%1 is this player&apos;s store, %2 the other copy&apos;s, when the other copy left.</extracomment>
        <translation>L&apos;autre copie est partie, la partie est donc terminée. Le score était&#xa0;: vous %1, l&apos;autre copie %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level of the computer: gentle, for beginners.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>A level of the computer: the game&apos;s own, which learns from the games played.</extracomment>
        <translation>Apprenant</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>A level of the computer: it searches ahead, up to a second a move.</extracomment>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Two people at this screen</source>
        <translation>Deux personnes à cet écran</translation>
    </message>
    <message>
        <source>Against a second copy</source>
        <translation>Contre une seconde copie</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Minimise</source>
        <extracomment>The menu&apos;s entry, as button 18 does.</extracomment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The menu&apos;s entry, as button 19 does.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The menu&apos;s entry that shows the best move for the person to move (the H key).</extracomment>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Hint: pit %1, the best move, its value not proven.</source>
        <translation>Conseil&#xa0;: trou %1, le meilleur coup, sa valeur non prouvée.</translation>
    </message>
    <message>
        <source>Hint: pit %1, the best move found, not proven.</source>
        <translation>Conseil&#xa0;: trou %1, le meilleur coup trouvé, non prouvé.</translation>
    </message>
    <message>
        <source>Hint: pit %1, with best play the game is drawn.</source>
        <translation>Conseil&#xa0;: trou %1, avec le meilleur jeu la partie est nulle.</translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) ahead.</source>
        <translation>
            <numerusform>Conseil&#xa0;: trou %1, avec le meilleur jeu vous finissez avec %n graine d&apos;avance.</numerusform>
            <numerusform>Conseil&#xa0;: trou %1, avec le meilleur jeu vous finissez avec %n graines d&apos;avance.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) behind.</source>
        <translation>
            <numerusform>Conseil&#xa0;: trou %1, avec le meilleur jeu vous finissez avec %n graine de retard.</numerusform>
            <numerusform>Conseil&#xa0;: trou %1, avec le meilleur jeu vous finissez avec %n graines de retard.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game is on</source>
        <translation>Aucune partie en cours</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partie est terminée</translation>
    </message>
    <message>
        <source>It is the computer&apos;s move</source>
        <translation>C&apos;est à l&apos;ordinateur de jouer</translation>
    </message>
    <message>
        <source>It is the other copy&apos;s move</source>
        <translation>C&apos;est à l&apos;autre copie de jouer</translation>
    </message>
    <message>
        <source>The hint is being worked out</source>
        <translation>Le conseil est en cours de calcul</translation>
    </message>
    <message>
        <source>Review this game</source>
        <extracomment>The menu&apos;s entry that opens the review of the game on the board, or of the last one.</extracomment>
        <translation>Analyser cette partie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>The menu&apos;s entry that opens the record of games won, lost and drawn.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>No move has been played in this game yet</source>
        <translation>Aucun coup n&apos;a encore été joué dans cette partie</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The menu&apos;s entry that takes back the last move (Ctrl+Z).</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu&apos;s entry that plays a taken-back move again (Ctrl+Y).</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>No game is on the board</source>
        <translation>Aucune partie sur le plateau</translation>
    </message>
    <message>
        <source>Not in a game with a second copy: it has seen the moves</source>
        <translation>Pas dans une partie avec une seconde copie&#xa0;: elle a vu les coups</translation>
    </message>
    <message>
        <source>The game is over: its moves stay as they were played</source>
        <translation>La partie est finie&#xa0;: ses coups restent tels qu&apos;ils ont été joués</translation>
    </message>
    <message>
        <source>No move of yours to take back</source>
        <translation>Aucun de vos coups à reprendre</translation>
    </message>
    <message>
        <source>No move to take back</source>
        <translation>Aucun coup à reprendre</translation>
    </message>
    <message>
        <source>No move taken back to play again</source>
        <translation>Aucun coup repris à rejouer</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it cannot be opened: %2. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il ne peut pas être ouvert&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it cannot be examined: %2. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il ne peut pas être examiné&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a folder, not a regular file. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un dossier, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a named pipe, not a regular file. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un tube nommé, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a device, not a regular file. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un périphérique, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a socket, not a regular file. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un socket, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is not a regular file, not a regular file. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: ce n&apos;est pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is %2 bytes, more than any memory file can be (the limit is 1 GiB). It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il fait %2 octets, plus qu&apos;aucun fichier de mémoire ne peut en faire (la limite est de 1 Gio). Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it could not be read: %2. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il n&apos;a pas pu être lu&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: there is not enough memory to hold its records. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: la mémoire est insuffisante pour contenir ses enregistrements. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: %2. It is left as it is.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it cannot be opened: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: il ne peut pas être ouvert&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it cannot be examined: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: il ne peut pas être examiné&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a folder, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: c&apos;est un dossier, pas un fichier ordinaire. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a named pipe, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: c&apos;est un tube nommé, pas un fichier ordinaire. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a device, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: c&apos;est un périphérique, pas un fichier ordinaire. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a socket, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: c&apos;est un socket, pas un fichier ordinaire. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is not a regular file, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: ce n&apos;est pas un fichier ordinaire. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is %3 bytes, more than any memory file can be (the limit is 1 GiB). It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: il fait %3 octets, plus qu&apos;aucun fichier de mémoire ne peut en faire (la limite est de 1 Gio). Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it could not be read: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: il n&apos;a pas pu être lu&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: there is not enough memory to read it. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: la mémoire est insuffisante pour le lire. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: creating a temporary file beside it: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de la création d&apos;un fichier temporaire à côté&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: writing the temporary file: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de l&apos;écriture du fichier temporaire&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the temporary file to disk: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de l&apos;écriture sur le disque du fichier temporaire&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: putting the new file in place: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de la mise en place du nouveau fichier&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the folder to disk: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>Le fichier de mémoire endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de l&apos;écriture sur le disque du dossier&#xa0;: %3. Il a été laissé tel quel, et la mémoire de l&apos;ordinateur n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: following its symbolic link: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors du suivi de son lien symbolique&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a folder, not a regular file. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un dossier, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a named pipe, not a regular file. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un tube nommé, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a device, not a regular file. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un périphérique, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a socket, not a regular file. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un socket, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is not a regular file, not a regular file. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: opening it for writing: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors de son ouverture en écriture&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: creating a temporary file beside it: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors de la création d&apos;un fichier temporaire à côté&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: writing the temporary file: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors de l&apos;écriture du fichier temporaire&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: flushing the temporary file to disk: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors de l&apos;écriture sur le disque du fichier temporaire&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: putting the new file in place: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors de la mise en place du nouveau fichier&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: flushing the folder to disk: %2. The previous file was left as it was.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: lors de l&apos;écriture sur le disque du dossier&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it is empty.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: il est vide.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its pits hold %3 seeds.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 ne peut provenir d&apos;aucune partie&#xa0;: ses trous contiennent %3 graines.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its pits are all empty.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 ne peut provenir d&apos;aucune partie&#xa0;: ses trous sont tous vides.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was not lost in %4 of %5 games.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 ne peut provenir d&apos;aucune partie&#xa0;: le coup %3 n&apos;a pas été perdu dans %4 parties sur %5.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its counters are below 0.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 ne peut provenir d&apos;aucune partie&#xa0;: ses compteurs sont inférieurs à 0.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it ends inside record %2.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: il s&apos;arrête au milieu de l&apos;enregistrement %2.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 holds &quot;%3&quot;, which is not a decimal number.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 contient «&#xa0;%3&#xa0;», qui n&apos;est pas un nombre décimal.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it ends inside the line end after record %2.</source>
        <translation>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: il s&apos;arrête au milieu de la fin de ligne après l&apos;enregistrement %2.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory was saved to &quot;%1&quot;, but the folder could not be flushed to disk: %2.</source>
        <translation>La mémoire de l&apos;ordinateur a été enregistrée dans «&#xa0;%1&#xa0;», mais le dossier n&apos;a pas pu être écrit sur le disque&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory was not saved to &quot;%1&quot;: another copy of the game changed the file since it was read, and it cannot be read now.</source>
        <translation>La mémoire de l&apos;ordinateur n&apos;a pas été enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: une autre copie du jeu a modifié le fichier depuis qu&apos;il a été lu, et il ne peut plus être lu.</translation>
    </message>
    <message>
        <source>Another program changed the memory file &quot;%1&quot; since the game read it. It was kept whole as &quot;%2&quot;; what could be read of it is saved with this game&apos;s learning added.</source>
        <translation>Un autre programme a modifié le fichier de mémoire «&#xa0;%1&#xa0;» depuis que le jeu l&apos;a lu. Il a été conservé intact sous le nom «&#xa0;%2&#xa0;»&#xa0;; ce qui a pu en être lu est enregistré, complété de ce que ce jeu a appris.</translation>
    </message>
    <message>
        <source>Before the memory is saved at exit, the damaged file is kept whole as &quot;%1&quot;.</source>
        <translation>Avant que la mémoire soit enregistrée à la fermeture, le fichier endommagé est conservé intact sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The game starts with an empty memory and will not save over the file.</source>
        <translation>Le jeu démarre avec une mémoire vide et n&apos;écrasera pas le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was played in %n game(s) from an empty pit.</source>
        <translation>
            <numerusform>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 ne peut provenir d&apos;aucune partie&#xa0;: le coup %3 a été joué dans %n partie depuis un trou vide.</numerusform>
            <numerusform>Le fichier de mémoire «&#xa0;%1&#xa0;» est endommagé&#xa0;: l&apos;enregistrement %2 ne peut provenir d&apos;aucune partie&#xa0;: le coup %3 a été joué dans %n parties depuis un trou vide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were read from it.</source>
        <translation>
            <numerusform>%n enregistrement en a été lu.</numerusform>
            <numerusform>%n enregistrements en ont été lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the move file %1: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier des coups %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not read the move file %1: %2.</source>
        <translation>Impossible de lire le fichier des coups %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not delete the move file %1: %2.</source>
        <translation>Impossible de supprimer le fichier des coups %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not create the move file %1: %2.</source>
        <translation>Impossible de créer le fichier des coups %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not write the move file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier des coups %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Two other copies of Quorin in this folder are now playing each other. This copy has stopped waiting to join them.</source>
        <translation>Deux autres copies de Quorin dans ce dossier jouent maintenant l&apos;une contre l&apos;autre. Cette copie a cessé d&apos;attendre de les rejoindre.</translation>
    </message>
    <message>
        <source>Two other copies of Quorin in this folder are already playing each other.</source>
        <translation>Deux autres copies de Quorin dans ce dossier jouent déjà l&apos;une contre l&apos;autre.</translation>
    </message>
    <message>
        <source>The other player&apos;s move waits until the file can be deleted.</source>
        <translation>Le coup de l&apos;autre joueur attend que le fichier puisse être supprimé.</translation>
    </message>
    <message>
        <source>The move waits in this copy until it can be sent.</source>
        <translation>Le coup attend dans cette copie jusqu&apos;à ce qu&apos;il puisse être envoyé.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>Le coup n&apos;a pas été joué.</translation>
    </message>
    <message>
        <source>The game with a second copy was not started.</source>
        <translation>La partie contre une seconde copie n&apos;a pas été lancée.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it cannot be opened: %2. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il ne peut pas être ouvert&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it cannot be examined: %2. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il ne peut pas être examiné&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a folder, not a regular file. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un dossier, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a named pipe, not a regular file. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un tube nommé, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a device, not a regular file. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un périphérique, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a socket, not a regular file. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: c&apos;est un socket, pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is not a regular file, not a regular file. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: ce n&apos;est pas un fichier ordinaire. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it could not be read: %2. It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il n&apos;a pas pu être lu&#xa0;: %2. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is %2 bytes, more than a statistics file can be (the limit is 64 KiB). It is left as it is.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: il fait %2 octets, plus qu&apos;aucun fichier de statistiques ne peut en faire (la limite est de 64 Kio). Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it is empty.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: il est vide.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its first line is not that of a statistics file.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: sa première ligne n&apos;est pas celle d&apos;un fichier de statistiques.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it is in format %2, which this version of the game does not know.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: il est au format %2, que cette version du jeu ne connaît pas.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it ends before its checksum.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: il s&apos;arrête avant sa somme de contrôle.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its checksum does not match what it holds.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: sa somme de contrôle ne correspond pas à son contenu.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: line %2 is not what the format has there.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: la ligne %2 n&apos;est pas ce que le format prévoit à cet endroit.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its winning streaks or best margin cannot come from its games.</source>
        <translation>Le fichier de statistiques «&#xa0;%1&#xa0;» est endommagé&#xa0;: ses séries de victoires ou sa meilleure marge ne peuvent pas provenir de ses parties.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: following its symbolic link: %2. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: lors du suivi de son lien symbolique&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a folder, not a regular file. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un dossier, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a named pipe, not a regular file. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un tube nommé, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a device, not a regular file. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un périphérique, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a socket, not a regular file. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un socket, pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is not a regular file, not a regular file. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas un fichier ordinaire. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: opening it for writing: %2. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: lors de son ouverture en écriture&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: creating a temporary file beside it: %2. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: lors de la création d&apos;un fichier temporaire à côté&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: writing the temporary file: %2. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: lors de l&apos;écriture du fichier temporaire&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: flushing the temporary file to disk: %2. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: lors de l&apos;écriture sur le disque du fichier temporaire&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: putting the new file in place: %2. The previous file was left as it was.</source>
        <translation>La partie n&apos;a pas pu être ajoutée au fichier de statistiques «&#xa0;%1&#xa0;»&#xa0;: lors de la mise en place du nouveau fichier&#xa0;: %2. Le fichier précédent a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: creating a temporary file beside it: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Le fichier de statistiques endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de la création d&apos;un fichier temporaire à côté&#xa0;: %3. Il a été laissé tel quel, et la partie n&apos;y a pas été ajoutée.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: writing the temporary file: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Le fichier de statistiques endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de l&apos;écriture du fichier temporaire&#xa0;: %3. Il a été laissé tel quel, et la partie n&apos;y a pas été ajoutée.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the temporary file to disk: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Le fichier de statistiques endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de l&apos;écriture sur le disque du fichier temporaire&#xa0;: %3. Il a été laissé tel quel, et la partie n&apos;y a pas été ajoutée.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: putting the new file in place: %3. It was left as it was, and the game was not added to it.</source>
        <translation>Le fichier de statistiques endommagé «&#xa0;%1&#xa0;» n&apos;a pas pu être conservé sous le nom «&#xa0;%2&#xa0;»&#xa0;: lors de la mise en place du nouveau fichier&#xa0;: %3. Il a été laissé tel quel, et la partie n&apos;y a pas été ajoutée.</translation>
    </message>
    <message>
        <source>The game was added to the statistics file &quot;%1&quot;, but the folder could not be flushed to disk: %2.</source>
        <translation>La partie a été ajoutée au fichier de statistiques «&#xa0;%1&#xa0;», mais le dossier n&apos;a pas pu être écrit sur le disque&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game that just ended was not added to it.</source>
        <translation>La partie qui vient de se terminer n&apos;y a pas été ajoutée.</translation>
    </message>
    <message>
        <source>It was kept whole as &quot;%1&quot;, and the statistics start again from the game that just ended.</source>
        <translation>Il a été conservé intact sous le nom «&#xa0;%1&#xa0;», et les statistiques repartent de la partie qui vient de se terminer.</translation>
    </message>
    <message>
        <source>When the next game ends, it is kept whole under another name and the statistics start again.</source>
        <translation>À la fin de la prochaine partie, il est conservé intact sous un autre nom et les statistiques repartent de zéro.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game ran out of memory while it ran. It has to close.</source>
        <translation>Le jeu a manqué de mémoire pendant son exécution. Il doit se fermer.</translation>
    </message>
    <message>
        <source>The game ran out of memory while starting or closing.</source>
        <translation>Le jeu a manqué de mémoire au démarrage ou à la fermeture.</translation>
    </message>
    <message>
        <source>The game failed while it ran: %1 It has to close.</source>
        <extracomment>%1 is the failure in the words of the program&apos;s parts, which speak English.</extracomment>
        <translation>Le jeu a rencontré une erreur pendant son exécution&#xa0;: %1 Il doit se fermer.</translation>
    </message>
    <message>
        <source>The game failed while starting or closing: %1</source>
        <translation>Le jeu a rencontré une erreur au démarrage ou à la fermeture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game failed while it ran. It has to close.</source>
        <translation>Le jeu a rencontré une erreur pendant son exécution. Il doit se fermer.</translation>
    </message>
    <message>
        <source>The game failed while starting or closing.</source>
        <translation>Le jeu a rencontré une erreur au démarrage ou à la fermeture.</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Pit</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joué</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Best pit</source>
        <translation>Meilleur trou</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The move&apos;s number in the game</source>
        <translation>Le numéro du coup dans la partie</translation>
    </message>
    <message>
        <source>Who played it</source>
        <translation>Qui l&apos;a joué</translation>
    </message>
    <message>
        <source>The pit it was played from, as its player counts them, 1 to 6</source>
        <translation>Le trou d&apos;où il a été joué, compté comme son joueur les compte, de 1 à 6</translation>
    </message>
    <message>
        <source>How many seeds ahead (+) or behind (-) its player ends the game, with best play after it</source>
        <translation>Avec combien de graines d&apos;avance (+) ou de retard (-) son joueur finit la partie, avec le meilleur jeu ensuite</translation>
    </message>
    <message>
        <source>The same after the best move there</source>
        <translation>La même chose après le meilleur coup à cet endroit</translation>
    </message>
    <message>
        <source>The best move there, as its player counts the pits; a dash where none is proven best</source>
        <translation>Le meilleur coup à cet endroit, compté comme son joueur compte les trous ; un tiret là où aucun n&apos;est prouvé meilleur</translation>
    </message>
    <message>
        <source>The seeds the move gave away: best less played</source>
        <translation>Les graines que le coup a perdues : meilleur moins joué</translation>
    </message>
    <message>
        <source>Proven worse than the best move, and whether it turned the result</source>
        <translation>Prouvé pire que le meilleur coup, et s&apos;il a renversé le résultat</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A value the search&apos;s time did not settle: the proven lowest and highest (&quot;-2 to +6&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>a win became a draw</source>
        <translation>une victoire est devenue un match nul</translation>
    </message>
    <message>
        <source>a win became a loss</source>
        <translation>une victoire est devenue une défaite</translation>
    </message>
    <message>
        <source>a win became a draw or a loss</source>
        <translation>une victoire est devenue un match nul ou une défaite</translation>
    </message>
    <message>
        <source>a draw became a loss</source>
        <translation>un match nul est devenu une défaite</translation>
    </message>
    <message>
        <source>a draw or a win became a loss</source>
        <translation>un match nul ou une victoire est devenu une défaite</translation>
    </message>
    <message numerus="yes">
        <source>%n seed(s)</source>
        <translation>
            <numerusform>%n graine</numerusform>
            <numerusform>%n graines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n seed(s)</source>
        <extracomment>The seeds a side gave away, where part of it is proven and the rest open.</extracomment>
        <translation>
            <numerusform>au moins %n graine</numerusform>
            <numerusform>au moins %n graines</numerusform>
        </translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Moves of the game</source>
        <translation>Coups de la partie</translation>
    </message>
    <message>
        <source>Progress of the review</source>
        <translation>Avancement de l&apos;analyse</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The review&apos;s progress bar: positions searched of all the game&apos;s positions.</extracomment>
        <translation>%v positions sur %m</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Front player</source>
        <translation>Joueur de devant</translation>
    </message>
    <message>
        <source>Back player</source>
        <translation>Joueur de derrière</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The other copy</source>
        <translation>L&apos;autre copie</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message>
        <source>Each move beside the best move there. Values are the seeds its player ends ahead (+) or behind (-) with best play; the solver takes up to %1 s a position, and a range is what it proved where the time ran out.</source>
        <translation>Chaque coup à côté du meilleur coup à cet endroit. Les valeurs sont les graines d&apos;avance (+) ou de retard (-) de son joueur à la fin avec le meilleur jeu ; le solveur prend jusqu&apos;à %1 s par position, et un intervalle est ce qu&apos;il a prouvé là où le temps a manqué.</translation>
    </message>
    <message>
        <source>Working from the last move back…</source>
        <translation>Travail du dernier coup vers le premier…</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>mistake: %1</source>
        <extracomment>A mistake that turned the result: &quot;mistake: a win became a draw&quot;.</extracomment>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1</source>
        <extracomment>The moves could not be replayed as a game; %1 says why, in the words of the game&apos;s companion.</extracomment>
        <translation>Cette partie ne peut pas être analysée : %1</translation>
    </message>
    <message>
        <source>%1: %2 given away</source>
        <extracomment>The seeds one player gave away in the whole game: &quot;You: 4 seeds given away&quot;.</extracomment>
        <translation>%1 : %2 perdues</translation>
    </message>
    <message>
        <source>The mistake that turned the result: move %1, %2, pit %3: %4.</source>
        <extracomment>%1 the move&apos;s number, %2 who played it, %3 the pit, %4 what it turned (&quot;a win became a draw&quot;).</extracomment>
        <translation>L&apos;erreur qui a renversé le résultat : coup %1, %2, trou %3 : %4.</translation>
    </message>
    <message>
        <source>No mistake is proven to have turned the result.</source>
        <translation>Aucune erreur n&apos;est prouvée avoir renversé le résultat.</translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Chaque valeur est exacte.</translation>
    </message>
    <message>
        <source>Where a value is a range, the time ran out before it was settled; the range is proven.</source>
        <translation>Là où une valeur est un intervalle, le temps a manqué pour la fixer ; l&apos;intervalle est prouvé.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>A desktop computer</source>
        <translation>Un ordinateur de bureau</translation>
    </message>
    <message>
        <source>Two heads</source>
        <translation>Deux têtes</translation>
    </message>
    <message>
        <source>Two computers joined by a cable</source>
        <translation>Deux ordinateurs reliés par un câble</translation>
    </message>
    <message>
        <source>A book with a question mark</source>
        <translation>Un livre avec un point d&apos;interrogation</translation>
    </message>
    <message>
        <source>An arrow pointing down</source>
        <translation>Une flèche vers le bas</translation>
    </message>
    <message>
        <source>A red X</source>
        <translation>Un X rouge</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A button&apos;s description in the rules window&apos;s table of buttons (&quot;New game against the computer.&quot;).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Two sides each own six pits and a store; every pit starts with six seeds. A move lifts all seeds of one of your pits and sows them one by one into the following cells, both stores included. There is no capture. When your last seed falls into your own store you move again. The game ends as soon as one side&apos;s pits are all empty; the seeds left on the other side go to that side&apos;s store, and the fuller store wins.</source>
        <translation>Deux camps possèdent chacun six trous et un grenier&#xa0;; chaque trou commence avec six graines. Un coup prend toutes les graines d&apos;un de vos trous et les sème une à une dans les cases suivantes, les deux greniers compris. Il n&apos;y a pas de prise. Quand votre dernière graine tombe dans votre propre grenier, vous rejouez. La partie se termine dès que les trous d&apos;un camp sont tous vides&#xa0;; les graines restées de l&apos;autre côté vont dans le grenier de ce camp, et le grenier le mieux rempli gagne.</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Le plateau</translation>
    </message>
    <message>
        <source>Your six pits are the front row, numbered 1 to 6 from left to right, and your store is the big cell at the right end. The other side&apos;s pits are the back row and its store is at the left end. Seeds travel anticlockwise: from your pits into your store, then along the back row, into the other store and back to your pit 1.</source>
        <translation>Vos six trous forment la rangée de devant, numérotés de 1 à 6 de gauche à droite, et votre grenier est la grande case à l&apos;extrémité droite. Les trous de l&apos;adversaire forment la rangée du fond, et son grenier se trouve à l&apos;extrémité gauche. Les graines circulent dans le sens inverse des aiguilles d&apos;une montre&#xa0;: de vos trous vers votre grenier, puis le long de la rangée du fond, dans l&apos;autre grenier et de retour à votre trou 1.</translation>
    </message>
    <message>
        <source>Click one of your pits that holds seeds while it is your turn, or press its number. All its seeds are lifted and sown one by one into the following cells, both stores included; a move of 14 seeds or more drops seeds into the pit it came from as well.</source>
        <translation>Quand c&apos;est votre tour, cliquez sur un de vos trous qui contient des graines, ou appuyez sur son numéro. Toutes ses graines sont prises et semées une à une dans les cases suivantes, les deux greniers compris&#xa0;; un coup de 14 graines ou plus en dépose aussi dans le trou d&apos;où il part.</translation>
    </message>
    <message>
        <source>If your last seed falls into your own store and you still have seeds in your pits, you move again. Otherwise the turn passes. A seed landing in an empty pit captures nothing.</source>
        <translation>Si votre dernière graine tombe dans votre propre grenier et qu&apos;il vous reste des graines dans vos trous, vous rejouez. Sinon, la main passe. Une graine qui tombe dans un trou vide ne prend rien.</translation>
    </message>
    <message>
        <source>As soon as one side&apos;s six pits are empty the game ends: the seeds left in the other side&apos;s pits go into that side&apos;s store. The fuller store wins; 36 to 36 is a draw.</source>
        <translation>Dès que les six trous d&apos;un camp sont vides, la partie se termine&#xa0;: les graines restées dans les trous de l&apos;autre camp vont dans le grenier de ce camp. Le grenier le mieux rempli gagne&#xa0;; 36 à 36 est une partie nulle.</translation>
    </message>
    <message>
        <source>Who moves first is drawn at random for each game; against a second copy, whoever moves first begins.</source>
        <translation>Le premier à jouer est tiré au sort à chaque partie&#xa0;; contre une seconde copie, c&apos;est celui qui joue en premier qui commence.</translation>
    </message>
    <message>
        <source>Rest the pointer on a pit or a store to read whose it is, how many seeds it holds, whose move it is and the score; on a button, to read what it does, or why it does nothing now.</source>
        <translation>Laissez le pointeur sur un trou ou un grenier pour savoir à qui il appartient, combien de graines il contient, à qui c&apos;est de jouer et où en est le score&#xa0;; sur un bouton, pour savoir ce qu&apos;il fait, ou pourquoi il ne fait rien pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The buttons on the board&apos;s front</source>
        <translation>Les boutons sur le devant du plateau</translation>
    </message>
    <message>
        <source>The three game buttons only work while no game is on: Esc ends the game, or clears a finished one, first. No button works while seeds are moving.</source>
        <translation>Les trois boutons de jeu ne fonctionnent que lorsqu&apos;aucune partie n&apos;est en cours&#xa0;: Échap arrête d&apos;abord la partie, ou efface une partie terminée. Aucun bouton ne fonctionne tant que des graines sont en mouvement.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The keys 1 to 6 in the rules window&apos;s table of keys.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Play your pit of that number, as a click on it would. In a game of two people at one screen, the back row&apos;s player uses the same keys on their turn, in their own sowing order: 1 is their pit farthest from their store (the back row&apos;s right end), 6 the one next to it.</source>
        <translation>Joue votre trou de ce numéro, comme le ferait un clic dessus. Dans une partie à deux sur un même écran, la personne de la rangée du fond utilise les mêmes touches à son tour, dans son propre ordre de semis&#xa0;: 1 est son trou le plus éloigné de son grenier (l&apos;extrémité droite de la rangée du fond), 6 celui qui le jouxte.</translation>
    </message>
    <message>
        <source>End the game, or clear a finished one. Here, in this window, it hides the window.</source>
        <translation>Arrête la partie, ou efface une partie terminée. Ici, dans cette fenêtre, la touche masque la fenêtre.</translation>
    </message>
    <message>
        <source>Open this window.</source>
        <translation>Ouvre cette fenêtre.</translation>
    </message>
    <message>
        <source>Two people, two copies</source>
        <translation>Deux personnes, deux copies</translation>
    </message>
    <message>
        <source>Against a second person at the same screen, the second person plays the back row. To play a person at another copy of Quorin, start both copies in the same folder and press the two-computers button in each; each copy shows its own person&apos;s pits in the front row.</source>
        <translation>Contre une seconde personne sur le même écran, la seconde personne joue la rangée du fond. Pour jouer contre une personne sur une autre copie de Quorin, lancez les deux copies dans le même dossier et appuyez dans chacune sur le bouton aux deux ordinateurs&#xa0;; chaque copie montre les trous de sa propre personne dans la rangée de devant.</translation>
    </message>
    <message>
        <source>The computer learns from every game: it remembers each position in which a move was made, by either side, and how the game ended.</source>
        <translation>L&apos;ordinateur apprend de chaque partie&#xa0;: il retient chaque position où un coup a été joué, par l&apos;un ou l&apos;autre camp, et comment la partie s&apos;est terminée.</translation>
    </message>
    <message>
        <source>How to play Quorin</source>
        <translation>Comment jouer à Quorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>Key names in the rules window&apos;s table of keys, as the keyboard names them.</extracomment>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Go over the pits you may play now and then the six buttons, forwards or back. The one you are on is lit as under the pointer, and a screen reader says its name.</source>
        <translation>Parcourt, en avant ou en arrière, les trous que vous pouvez jouer maintenant, puis les six boutons. Celui où vous êtes s’éclaire comme sous le pointeur, et un lecteur d’écran dit son nom.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Left and right go along the row you are on, up and down between the pits and the buttons.</source>
        <translation>Gauche et droite suivent la rangée où vous êtes&#xa0;; haut et bas passent des trous aux boutons et inversement.</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Press the pit or button you are on, as a click on it would.</source>
        <translation>Actionne le trou ou le bouton où vous êtes, comme le ferait un clic dessus.</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation>Maj+F1</translation>
    </message>
    <message>
        <source>Show the tooltip of the pit or button you are on; it also shows when you stay on one a moment.</source>
        <translation>Affiche l’infobulle du trou ou du bouton où vous êtes&#xa0;; elle s’affiche aussi quand vous y restez un instant.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a game against the computer at the level chosen in the menu, as the computer button does.</source>
        <translation>Commencer une partie contre l&apos;ordinateur au niveau choisi dans le menu, comme le fait le bouton de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Close Quorin, as the close button does.</source>
        <translation>Fermer Quorin, comme le fait le bouton de fermeture.</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Touche Menu, Maj+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back your last move with the computer&apos;s moves after it (between two people at one screen, the last move), as often as you like back to the game&apos;s start. Pressed while seeds move, it acts once they have settled. Not against a second copy, nor once the game is over.</source>
        <translation>Reprendre votre dernier coup avec les coups de l&apos;ordinateur qui l&apos;ont suivi (entre deux personnes à un même écran, le dernier coup), autant de fois que vous voulez, jusqu&apos;au début de la partie. Pendant que des graines se déplacent, il agit dès qu&apos;elles sont tombées. Pas contre une seconde copie, ni une fois la partie finie.</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z</source>
        <translation>Ctrl+Y, Ctrl+Maj+Z</translation>
    </message>
    <message>
        <source>Play a move taken back again.</source>
        <translation>Rejouer un coup repris.</translation>
    </message>
    <message>
        <source>Show a hint: the best move for the player to move, its pit lit as under the pointer for five seconds or until the next move, its tooltip telling the value where it is proven.</source>
        <translation>Montrer un conseil : le meilleur coup pour le joueur qui a le trait, son trou éclairé comme sous le pointeur pendant cinq secondes ou jusqu&apos;au coup suivant, son info-bulle donnant la valeur là où elle est prouvée.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, as the right mouse button does anywhere on the board: a new game against the computer at the level you choose (Easy, Learning or Strong; Learning is the game&apos;s own computer), the other games, undo and redo, a hint, a review of the game, the record of your games, these rules, minimise and close.</source>
        <translation>Ouvrir le menu du plateau, comme le fait le bouton droit de la souris n&apos;importe où sur le plateau : une nouvelle partie contre l&apos;ordinateur au niveau choisi (Facile, Apprenant ou Fort ; Apprenant est l&apos;ordinateur propre au jeu), les autres parties, annuler et rétablir, un conseil, l&apos;analyse de la partie, les statistiques de vos parties, ces règles, réduire et fermer.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Against the computer, easy</source>
        <translation>Contre l&apos;ordinateur, facile</translation>
    </message>
    <message>
        <source>Against the computer, learning</source>
        <translation>Contre l&apos;ordinateur, apprenant</translation>
    </message>
    <message>
        <source>Against the computer, strong</source>
        <translation>Contre l&apos;ordinateur, fort</translation>
    </message>
    <message>
        <source>Two people at this screen</source>
        <translation>Deux personnes à cet écran</translation>
    </message>
    <message>
        <source>Against a second copy</source>
        <translation>Contre une seconde copie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Games played to their end</source>
        <translation>Parties jouées jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>Won by you; between two people here by the front player; against a second copy by the copy that opened the game</source>
        <translation>Gagnées par vous ; entre deux personnes ici par le joueur de devant ; contre une seconde copie par la copie qui a ouvert la partie</translation>
    </message>
    <message>
        <source>Lost by you; between two people here won by the back player; against a second copy won by the copy that joined it</source>
        <translation>Perdues par vous ; entre deux personnes ici gagnées par le joueur de derrière ; contre une seconde copie gagnées par la copie qui l&apos;a rejointe</translation>
    </message>
    <message>
        <source>Games that ended with both stores equal</source>
        <translation>Parties terminées avec deux magasins égaux</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>apprenant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games by mode and level</source>
        <translation>Parties par mode et niveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Longest winning streak against the computer: %n game(s) (now %1).</source>
        <extracomment>%n is the longest run of games won against the computer, %1 the run now.</extracomment>
        <translation>
            <numerusform>Plus longue série de victoires contre l&apos;ordinateur : %n partie (en cours : %1).</numerusform>
            <numerusform>Plus longue série de victoires contre l&apos;ordinateur : %n parties (en cours : %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Best margin against the computer: no game won yet.</source>
        <translation>Plus large écart contre l&apos;ordinateur : aucune partie gagnée pour l&apos;instant.</translation>
    </message>
    <message numerus="yes">
        <source>Best margin against the computer: %n seed(s) (%1).</source>
        <extracomment>%n seeds, %1 the computer&apos;s level (&quot;learning&quot;).</extracomment>
        <translation>
            <numerusform>Plus large écart contre l&apos;ordinateur : %n graine (%1).</numerusform>
            <numerusform>Plus large écart contre l&apos;ordinateur : %n graines (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Building the endgame tables: %1 %</source>
        <translation>Calcul des tables de fin de partie : %1 %</translation>
    </message>
    <message>
        <source>The endgame tables could not be written to &quot;%1&quot;: it is not a regular file. The strong level plays on without them, by its look-ahead.</source>
        <translation>Les tables de fin de partie n’ont pas pu être écrites dans « %1 » : ce n’est pas un fichier ordinaire. Le niveau Fort continue sans elles, en calculant à l’avance.</translation>
    </message>
    <message>
        <source>The endgame tables could not be built: there is not enough memory for them. The strong level plays on without them, by its look-ahead.</source>
        <translation>Les tables de fin de partie n’ont pas pu être calculées : la mémoire ne suffit pas. Le niveau Fort continue sans elles, en calculant à l’avance.</translation>
    </message>
    <message>
        <source>The endgame tables could not be written to &quot;%1&quot;: %2. The strong level plays on without them, by its look-ahead.</source>
        <translation>Les tables de fin de partie n’ont pas pu être écrites dans « %1 » : %2. Le niveau Fort continue sans elles, en calculant à l’avance.</translation>
    </message>
</context>
</TS>
