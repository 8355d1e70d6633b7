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
</context>
</TS>
