<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Your pit %1</source>
        <translation>Tu hoyo %1</translation>
    </message>
    <message>
        <source>Your store</source>
        <translation>Tu almacén</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Es tu turno.</translation>
    </message>
    <message>
        <source>Sowing your move.</source>
        <translation>Sembrando tu jugada.</translation>
    </message>
    <message>
        <source>You won %1 to %2.</source>
        <translation>Has ganado %1 a %2.</translation>
    </message>
    <message>
        <source>Last game: you won %1 to %2.</source>
        <translation>Última partida: ganaste %1 a %2.</translation>
    </message>
    <message>
        <source>Front player&apos;s pit %1</source>
        <translation>Hoyo %1 del jugador de delante</translation>
    </message>
    <message>
        <source>Front player&apos;s store</source>
        <translation>Almacén del jugador de delante</translation>
    </message>
    <message>
        <source>The front player&apos;s move.</source>
        <translation>Le toca al jugador de delante.</translation>
    </message>
    <message>
        <source>Sowing the front player&apos;s move.</source>
        <translation>Sembrando la jugada del jugador de delante.</translation>
    </message>
    <message>
        <source>The front player won %1 to %2.</source>
        <translation>El jugador de delante ha ganado %1 a %2.</translation>
    </message>
    <message>
        <source>Last game: the front player won %1 to %2.</source>
        <translation>Última partida: el jugador de delante ganó %1 a %2.</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1</source>
        <translation>Hoyo %1 del ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s store</source>
        <translation>Almacén del ordenador</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Le toca al ordenador.</translation>
    </message>
    <message>
        <source>Sowing the computer&apos;s move.</source>
        <translation>Sembrando la jugada del ordenador.</translation>
    </message>
    <message>
        <source>The computer won %1 to %2.</source>
        <translation>El ordenador ha ganado %1 a %2.</translation>
    </message>
    <message>
        <source>Last game: the computer won %1 to %2.</source>
        <translation>Última partida: el ordenador ganó %1 a %2.</translation>
    </message>
    <message>
        <source>Back player&apos;s pit %1</source>
        <translation>Hoyo %1 del jugador del fondo</translation>
    </message>
    <message>
        <source>Back player&apos;s store</source>
        <translation>Almacén del jugador del fondo</translation>
    </message>
    <message>
        <source>The back player&apos;s move.</source>
        <translation>Le toca al jugador del fondo.</translation>
    </message>
    <message>
        <source>Sowing the back player&apos;s move.</source>
        <translation>Sembrando la jugada del jugador del fondo.</translation>
    </message>
    <message>
        <source>The back player won %1 to %2.</source>
        <translation>El jugador del fondo ha ganado %1 a %2.</translation>
    </message>
    <message>
        <source>Last game: the back player won %1 to %2.</source>
        <translation>Última partida: el jugador del fondo ganó %1 a %2.</translation>
    </message>
    <message>
        <source>Other copy&apos;s pit %1</source>
        <translation>Hoyo %1 de la otra copia</translation>
    </message>
    <message>
        <source>Other copy&apos;s store</source>
        <translation>Almacén de la otra copia</translation>
    </message>
    <message>
        <source>The other copy&apos;s move.</source>
        <translation>Le toca a la otra copia.</translation>
    </message>
    <message>
        <source>Sowing the other copy&apos;s move.</source>
        <translation>Sembrando la jugada de la otra copia.</translation>
    </message>
    <message>
        <source>The other copy won %1 to %2.</source>
        <translation>La otra copia ha ganado %1 a %2.</translation>
    </message>
    <message>
        <source>Last game: the other copy won %1 to %2.</source>
        <translation>Última partida: la otra copia ganó %1 a %2.</translation>
    </message>
    <message>
        <source>Other side&apos;s pit %1</source>
        <translation>Hoyo %1 del rival</translation>
    </message>
    <message>
        <source>Other side&apos;s store</source>
        <translation>Almacén del rival</translation>
    </message>
    <message>
        <source>The other side&apos;s move.</source>
        <translation>Le toca al rival.</translation>
    </message>
    <message>
        <source>Sowing the other side&apos;s move.</source>
        <translation>Sembrando la jugada del rival.</translation>
    </message>
    <message>
        <source>The other side won %1 to %2.</source>
        <translation>El rival ha ganado %1 a %2.</translation>
    </message>
    <message>
        <source>Last game: the other side won %1 to %2.</source>
        <translation>Última partida: el rival ganó %1 a %2.</translation>
    </message>
    <message>
        <source>Front %1, back %2.</source>
        <extracomment>The score of a game of two people at one screen: the front row&apos;s store, then the back row&apos;s.</extracomment>
        <translation>Delante %1, fondo %2.</translation>
    </message>
    <message>
        <source>You %1, computer %2.</source>
        <translation>Tú %1, ordenador %2.</translation>
    </message>
    <message>
        <source>You %1, other copy %2.</source>
        <translation>Tú %1, otra copia %2.</translation>
    </message>
    <message>
        <source>You %1, other side %2.</source>
        <translation>Tú %1, rival %2.</translation>
    </message>
    <message>
        <source>Last game: a draw, %1 to %2.</source>
        <translation>Última partida: empate, %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n seed(s)</source>
        <extracomment>A pit&apos;s or a store&apos;s name (&quot;Your pit 3&quot;), then the seeds in it.</extracomment>
        <translation>
            <numerusform>%1: %n semilla</numerusform>
            <numerusform>%1: %n semillas</numerusform>
        </translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Empate, %1 a %2.</translation>
    </message>
    <message>
        <source>Waiting for the other copy; you may move first.</source>
        <translation>Esperando a la otra copia; puedes mover primero.</translation>
    </message>
    <message>
        <source>Esc clears the board.</source>
        <translation>Esc despeja el tablero.</translation>
    </message>
    <message>
        <source>No game on; the last move is still being sown.</source>
        <translation>No hay ninguna partida en curso; la última jugada aún se está sembrando.</translation>
    </message>
    <message>
        <source>No game on.</source>
        <translation>No hay ninguna partida en curso.</translation>
    </message>
    <message>
        <source>No game on: a game button starts one.</source>
        <translation>No hay ninguna partida en curso: un botón de juego inicia una.</translation>
    </message>
    <message>
        <source>New game against the computer</source>
        <translation>Nueva partida contra el ordenador</translation>
    </message>
    <message>
        <source>New game of two people at this screen; the second plays the back row</source>
        <translation>Nueva partida de dos personas en esta pantalla; la segunda juega la fila del fondo</translation>
    </message>
    <message>
        <source>New game against a second copy of Quorin started in the same folder</source>
        <translation>Nueva partida contra una segunda copia de Quorin iniciada en la misma carpeta</translation>
    </message>
    <message>
        <source>How to play Quorin: the rules, the buttons and the keys (F1)</source>
        <translation>Cómo jugar a Quorin: las reglas, los botones y las teclas (F1)</translation>
    </message>
    <message>
        <source>Minimise Quorin</source>
        <translation>Minimizar Quorin</translation>
    </message>
    <message>
        <source>Close Quorin</source>
        <translation>Cerrar Quorin</translation>
    </message>
    <message>
        <source>A game is on: Esc ends it</source>
        <translation>Hay una partida en curso: Esc la termina</translation>
    </message>
    <message>
        <source>Esc clears the finished game first</source>
        <translation>Primero pulsa Esc para despejar la partida terminada</translation>
    </message>
    <message>
        <source>Seeds are moving: wait until they have fallen</source>
        <translation>Hay semillas en movimiento: espera a que hayan caído</translation>
    </message>
    <message>
        <source>The computer&apos;s memory is still loading</source>
        <translation>La memoria del ordenador aún se está cargando</translation>
    </message>
    <message>
        <source>Click it or press %1 to sow its seeds</source>
        <translation>Haz clic en él o pulsa %1 para sembrar sus semillas</translation>
    </message>
    <message>
        <source>Click it to sow its seeds</source>
        <translation>Haz clic en él para sembrar sus semillas</translation>
    </message>
    <message>
        <source>Two other copies in this folder are playing each other, so this copy stayed out of their game.</source>
        <translation>Otras dos copias de esta carpeta están jugando entre sí, así que esta copia se ha quedado fuera de su partida.</translation>
    </message>
    <message>
        <source>The other copy has left, so the game has ended. The score was: you %1, the other copy %2.</source>
        <extracomment>%1 is this player&apos;s store, %2 the other copy&apos;s, when the other copy left.</extracomment>
        <translation>La otra copia se ha ido, así que la partida ha terminado. El marcador era: tú %1, la otra copia %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game ran out of memory while it ran. It has to close.</source>
        <translation>El juego se quedó sin memoria mientras funcionaba. Tiene que cerrarse.</translation>
    </message>
    <message>
        <source>The game ran out of memory while starting or closing.</source>
        <translation>El juego se quedó sin memoria al iniciarse o al cerrarse.</translation>
    </message>
    <message>
        <source>The game failed while it ran: %1 It has to close.</source>
        <extracomment>%1 is the failure in the words of the program&apos;s parts, which speak English.</extracomment>
        <translation>El juego falló mientras funcionaba: %1 Tiene que cerrarse.</translation>
    </message>
    <message>
        <source>The game failed while starting or closing: %1</source>
        <translation>El juego falló al iniciarse o al cerrarse: %1</translation>
    </message>
    <message>
        <source>The game failed while it ran. It has to close.</source>
        <translation>El juego falló mientras funcionaba. Tiene que cerrarse.</translation>
    </message>
    <message>
        <source>The game failed while starting or closing.</source>
        <translation>El juego falló al iniciarse o al cerrarse.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>A desktop computer</source>
        <translation>Un ordenador de sobremesa</translation>
    </message>
    <message>
        <source>Two heads</source>
        <translation>Dos cabezas</translation>
    </message>
    <message>
        <source>Two computers joined by a cable</source>
        <translation>Dos ordenadores unidos por un cable</translation>
    </message>
    <message>
        <source>A book with a question mark</source>
        <translation>Un libro con un signo de interrogación</translation>
    </message>
    <message>
        <source>An arrow pointing down</source>
        <translation>Una flecha hacia abajo</translation>
    </message>
    <message>
        <source>A red X</source>
        <translation>Una X roja</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A button&apos;s description in the rules window&apos;s table of buttons (&quot;New game against the computer.&quot;).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Two sides each own six pits and a store; every pit starts with six seeds. A move lifts all seeds of one of your pits and sows them one by one into the following cells, both stores included. There is no capture. When your last seed falls into your own store you move again. The game ends as soon as one side&apos;s pits are all empty; the seeds left on the other side go to that side&apos;s store, and the fuller store wins.</source>
        <translation>Dos bandos tienen cada uno seis hoyos y un almacén; cada hoyo empieza con seis semillas. Una jugada toma todas las semillas de uno de tus hoyos y las siembra una a una en las casillas siguientes, incluidos ambos almacenes. No hay capturas. Cuando tu última semilla cae en tu propio almacén, vuelves a mover. La partida termina en cuanto los hoyos de un bando quedan todos vacíos; las semillas que quedan en el otro lado van al almacén de ese bando, y gana el almacén más lleno.</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>El tablero</translation>
    </message>
    <message>
        <source>Your six pits are the front row, numbered 1 to 6 from left to right, and your store is the big cell at the right end. The other side&apos;s pits are the back row and its store is at the left end. Seeds travel anticlockwise: from your pits into your store, then along the back row, into the other store and back to your pit 1.</source>
        <translation>Tus seis hoyos son la fila de delante, numerados del 1 al 6 de izquierda a derecha, y tu almacén es la casilla grande del extremo derecho. Los hoyos del rival son la fila del fondo y su almacén está en el extremo izquierdo. Las semillas avanzan en sentido contrario a las agujas del reloj: de tus hoyos a tu almacén, luego a lo largo de la fila del fondo, al otro almacén y de vuelta a tu hoyo 1.</translation>
    </message>
    <message>
        <source>Click one of your pits that holds seeds while it is your turn, or press its number. All its seeds are lifted and sown one by one into the following cells, both stores included; a move of 14 seeds or more drops seeds into the pit it came from as well.</source>
        <translation>Cuando sea tu turno, haz clic en uno de tus hoyos que tenga semillas, o pulsa su número. Todas sus semillas se toman y se siembran una a una en las casillas siguientes, incluidos ambos almacenes; una jugada de 14 semillas o más deja también semillas en el hoyo del que salió.</translation>
    </message>
    <message>
        <source>If your last seed falls into your own store and you still have seeds in your pits, you move again. Otherwise the turn passes. A seed landing in an empty pit captures nothing.</source>
        <translation>Si tu última semilla cae en tu propio almacén y aún te quedan semillas en tus hoyos, vuelves a mover. Si no, pasa el turno. Una semilla que cae en un hoyo vacío no captura nada.</translation>
    </message>
    <message>
        <source>As soon as one side&apos;s six pits are empty the game ends: the seeds left in the other side&apos;s pits go into that side&apos;s store. The fuller store wins; 36 to 36 is a draw.</source>
        <translation>En cuanto los seis hoyos de un bando quedan vacíos, la partida termina: las semillas que quedan en los hoyos del otro bando van a su almacén. Gana el almacén más lleno; 36 a 36 es empate.</translation>
    </message>
    <message>
        <source>Who moves first is drawn at random for each game; against a second copy, whoever moves first begins.</source>
        <translation>Quién mueve primero se sortea en cada partida; contra una segunda copia, empieza quien mueva primero.</translation>
    </message>
    <message>
        <source>Rest the pointer on a pit or a store to read whose it is, how many seeds it holds, whose move it is and the score; on a button, to read what it does, or why it does nothing now.</source>
        <translation>Deja el puntero sobre un hoyo o un almacén para saber de quién es, cuántas semillas tiene, a quién le toca y cómo va el marcador; sobre un botón, para saber qué hace o por qué ahora no hace nada.</translation>
    </message>
    <message>
        <source>The buttons on the board&apos;s front</source>
        <translation>Los botones del frente del tablero</translation>
    </message>
    <message>
        <source>The three game buttons only work while no game is on: Esc ends the game, or clears a finished one, first. No button works while seeds are moving.</source>
        <translation>Los tres botones de juego solo funcionan cuando no hay ninguna partida: antes, Esc termina la partida o despeja una terminada. Ningún botón funciona mientras hay semillas en movimiento.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The keys 1 to 6 in the rules window&apos;s table of keys.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Play your pit of that number, as a click on it would. In a game of two people at one screen, the back row&apos;s player uses the same keys on their turn, in their own sowing order: 1 is their pit farthest from their store (the back row&apos;s right end), 6 the one next to it.</source>
        <translation>Juega tu hoyo con ese número, igual que un clic en él. En una partida de dos personas en una misma pantalla, quien juega la fila del fondo usa las mismas teclas en su turno, en su propio orden de siembra: 1 es su hoyo más alejado de su almacén (el extremo derecho de la fila del fondo), y 6, el que está junto a este.</translation>
    </message>
    <message>
        <source>End the game, or clear a finished one. Here, in this window, it hides the window.</source>
        <translation>Termina la partida, o despeja una terminada. Aquí, en esta ventana, oculta la ventana.</translation>
    </message>
    <message>
        <source>Open this window.</source>
        <translation>Abre esta ventana.</translation>
    </message>
    <message>
        <source>Two people, two copies</source>
        <translation>Dos personas, dos copias</translation>
    </message>
    <message>
        <source>Against a second person at the same screen, the second person plays the back row. To play a person at another copy of Quorin, start both copies in the same folder and press the two-computers button in each; each copy shows its own person&apos;s pits in the front row.</source>
        <translation>Contra una segunda persona en la misma pantalla, la segunda persona juega la fila del fondo. Para jugar contra una persona en otra copia de Quorin, inicia ambas copias en la misma carpeta y pulsa en cada una el botón de los dos ordenadores; cada copia muestra los hoyos de su propia persona en la fila de delante.</translation>
    </message>
    <message>
        <source>The computer learns from every game: it remembers each position in which a move was made, by either side, and how the game ended.</source>
        <translation>El ordenador aprende de cada partida: recuerda cada posición en la que se hizo una jugada, por cualquiera de los dos bandos, y cómo terminó la partida.</translation>
    </message>
    <message>
        <source>How to play Quorin</source>
        <translation>Cómo jugar a Quorin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
