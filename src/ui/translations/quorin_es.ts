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
    <message>
        <source>Easy</source>
        <extracomment>A level of the computer: gentle, for beginners.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Learning</source>
        <extracomment>A level of the computer: the game&apos;s own, which learns from the games played.</extracomment>
        <translation>Aprendiz</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>A level of the computer: it searches ahead, up to a second a move.</extracomment>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Two people at this screen</source>
        <translation>Dos personas en esta pantalla</translation>
    </message>
    <message>
        <source>Against a second copy</source>
        <translation>Contra una segunda copia</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <extracomment>The menu&apos;s entry, as button 18 does.</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The menu&apos;s entry, as button 19 does.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The menu&apos;s entry that shows the best move for the person to move (the H key).</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hint: pit %1, the best move, its value not proven.</source>
        <translation>Pista: hoyo %1, la mejor jugada, su valor sin demostrar.</translation>
    </message>
    <message>
        <source>Hint: pit %1, the best move found, not proven.</source>
        <translation>Pista: hoyo %1, la mejor jugada encontrada, sin demostrar.</translation>
    </message>
    <message>
        <source>Hint: pit %1, with best play the game is drawn.</source>
        <translation>Pista: hoyo %1, con el mejor juego la partida acaba en empate.</translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) ahead.</source>
        <translation>
            <numerusform>Pista: hoyo %1, con el mejor juego terminas con %n semilla de ventaja.</numerusform>
            <numerusform>Pista: hoyo %1, con el mejor juego terminas con %n semillas de ventaja.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: pit %1, with best play you finish %n seed(s) behind.</source>
        <translation>
            <numerusform>Pista: hoyo %1, con el mejor juego terminas con %n semilla de desventaja.</numerusform>
            <numerusform>Pista: hoyo %1, con el mejor juego terminas con %n semillas de desventaja.</numerusform>
        </translation>
    </message>
    <message>
        <source>No game is on</source>
        <translation>No hay ninguna partida en curso</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partida ha terminado</translation>
    </message>
    <message>
        <source>It is the computer&apos;s move</source>
        <translation>Le toca al ordenador</translation>
    </message>
    <message>
        <source>It is the other copy&apos;s move</source>
        <translation>Le toca a la otra copia</translation>
    </message>
    <message>
        <source>The hint is being worked out</source>
        <translation>Se está calculando la pista</translation>
    </message>
    <message>
        <source>Review this game</source>
        <extracomment>The menu&apos;s entry that opens the review of the game on the board, or of the last one.</extracomment>
        <translation>Analizar esta partida</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>The menu&apos;s entry that opens the record of games won, lost and drawn.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>No move has been played in this game yet</source>
        <translation>Aún no se ha jugado ningún movimiento en esta partida</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The menu&apos;s entry that takes back the last move (Ctrl+Z).</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The menu&apos;s entry that plays a taken-back move again (Ctrl+Y).</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>No game is on the board</source>
        <translation>No hay ninguna partida en el tablero</translation>
    </message>
    <message>
        <source>Not in a game with a second copy: it has seen the moves</source>
        <translation>No en una partida con una segunda copia: ya ha visto las jugadas</translation>
    </message>
    <message>
        <source>The game is over: its moves stay as they were played</source>
        <translation>La partida ha terminado: sus jugadas quedan como se jugaron</translation>
    </message>
    <message>
        <source>No move of yours to take back</source>
        <translation>No hay ninguna jugada tuya que deshacer</translation>
    </message>
    <message>
        <source>No move to take back</source>
        <translation>No hay ninguna jugada que deshacer</translation>
    </message>
    <message>
        <source>No move taken back to play again</source>
        <translation>No hay ninguna jugada deshecha que rehacer</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it cannot be opened: %2. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: no se puede abrir: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it cannot be examined: %2. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: no se puede examinar: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a folder, not a regular file. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: es una carpeta, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a named pipe, not a regular file. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: es una tubería con nombre, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a device, not a regular file. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: es un dispositivo, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is a socket, not a regular file. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: es un socket, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is not a regular file, not a regular file. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: no es un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it is %2 bytes, more than any memory file can be (the limit is 1 GiB). It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: ocupa %2 bytes, más de lo que puede ocupar un archivo de memoria (el límite es 1 GiB). Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: it could not be read: %2. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: no se ha podido leer: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: there is not enough memory to hold its records. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: no hay memoria suficiente para contener sus registros. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; was not read: %2. It is left as it is.</source>
        <translation>El archivo de memoria «%1» no se ha leído: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it cannot be opened: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: no se puede abrir: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it cannot be examined: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: no se puede examinar: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a folder, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: es una carpeta, no un archivo normal. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a named pipe, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: es una tubería con nombre, no un archivo normal. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a device, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: es un dispositivo, no un archivo normal. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is a socket, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: es un socket, no un archivo normal. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is not a regular file, not a regular file. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: no es un archivo normal. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it is %3 bytes, more than any memory file can be (the limit is 1 GiB). It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: ocupa %3 bytes, más de lo que puede ocupar un archivo de memoria (el límite es 1 GiB). Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: it could not be read: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: no se ha podido leer: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: there is not enough memory to read it. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: no hay memoria suficiente para leerlo. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: creating a temporary file beside it: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: al crear un archivo temporal a su lado: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: writing the temporary file: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: al escribir el archivo temporal: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the temporary file to disk: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: al volcar el archivo temporal al disco: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: putting the new file in place: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: al colocar el archivo nuevo en su sitio: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The damaged memory file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the folder to disk: %3. It was left as it was, and the computer&apos;s memory was not saved.</source>
        <translation>El archivo de memoria dañado «%1» no se ha podido conservar como «%2»: al volcar la carpeta al disco: %3. Se ha dejado tal como estaba, y la memoria del ordenador no se ha guardado.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: following its symbolic link: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al seguir su enlace simbólico: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a folder, not a regular file. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: es una carpeta, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a named pipe, not a regular file. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: es una tubería con nombre, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a device, not a regular file. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: es un dispositivo, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is a socket, not a regular file. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: es un socket, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: it is not a regular file, not a regular file. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: no es un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: opening it for writing: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al abrirlo para escribir: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: creating a temporary file beside it: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al crear un archivo temporal a su lado: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: writing the temporary file: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al escribir el archivo temporal: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: flushing the temporary file to disk: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al volcar el archivo temporal al disco: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: putting the new file in place: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al colocar el archivo nuevo en su sitio: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory could not be saved to &quot;%1&quot;: flushing the folder to disk: %2. The previous file was left as it was.</source>
        <translation>La memoria del ordenador no se ha podido guardar en «%1»: al volcar la carpeta al disco: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it is empty.</source>
        <translation>El archivo de memoria «%1» está dañado: está vacío.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its pits hold %3 seeds.</source>
        <translation>El archivo de memoria «%1» está dañado: el registro %2 no puede proceder de ninguna partida: sus hoyos contienen %3 semillas.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its pits are all empty.</source>
        <translation>El archivo de memoria «%1» está dañado: el registro %2 no puede proceder de ninguna partida: todos sus hoyos están vacíos.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was not lost in %4 of %5 games.</source>
        <translation>El archivo de memoria «%1» está dañado: el registro %2 no puede proceder de ninguna partida: la jugada %3 no se perdió en %4 de %5 partidas.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: its counters are below 0.</source>
        <translation>El archivo de memoria «%1» está dañado: el registro %2 no puede proceder de ninguna partida: sus contadores están por debajo de 0.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it ends inside record %2.</source>
        <translation>El archivo de memoria «%1» está dañado: termina en mitad del registro %2.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: record %2 holds &quot;%3&quot;, which is not a decimal number.</source>
        <translation>El archivo de memoria «%1» está dañado: el registro %2 contiene «%3», que no es un número decimal.</translation>
    </message>
    <message>
        <source>The memory file &quot;%1&quot; is damaged: it ends inside the line end after record %2.</source>
        <translation>El archivo de memoria «%1» está dañado: termina en mitad del fin de línea que sigue al registro %2.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory was saved to &quot;%1&quot;, but the folder could not be flushed to disk: %2.</source>
        <translation>La memoria del ordenador se ha guardado en «%1», pero la carpeta no se ha podido volcar al disco: %2.</translation>
    </message>
    <message>
        <source>The computer&apos;s memory was not saved to &quot;%1&quot;: another copy of the game changed the file since it was read, and it cannot be read now.</source>
        <translation>La memoria del ordenador no se ha guardado en «%1»: otra copia del juego ha cambiado el archivo desde que se leyó, y ahora no se puede leer.</translation>
    </message>
    <message>
        <source>Another program changed the memory file &quot;%1&quot; since the game read it. It was kept whole as &quot;%2&quot;; what could be read of it is saved with this game&apos;s learning added.</source>
        <translation>Otro programa ha cambiado el archivo de memoria «%1» desde que el juego lo leyó. Se ha conservado íntegro como «%2»; lo que se ha podido leer de él se guarda junto con lo que ha aprendido este juego.</translation>
    </message>
    <message>
        <source>Before the memory is saved at exit, the damaged file is kept whole as &quot;%1&quot;.</source>
        <translation>Antes de guardar la memoria al salir, el archivo dañado se conserva íntegro como «%1».</translation>
    </message>
    <message>
        <source>The game starts with an empty memory and will not save over the file.</source>
        <translation>El juego empieza con la memoria vacía y no sobrescribirá el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>The memory file &quot;%1&quot; is damaged: record %2 cannot come from a game: move %3 was played in %n game(s) from an empty pit.</source>
        <translation>
            <numerusform>El archivo de memoria «%1» está dañado: el registro %2 no puede proceder de ninguna partida: la jugada %3 se hizo en %n partida desde un hoyo vacío.</numerusform>
            <numerusform>El archivo de memoria «%1» está dañado: el registro %2 no puede proceder de ninguna partida: la jugada %3 se hizo en %n partidas desde un hoyo vacío.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were read from it.</source>
        <translation>
            <numerusform>Se ha leído %n registro de él.</numerusform>
            <numerusform>Se han leído %n registros de él.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open the move file %1: %2.</source>
        <translation>No se ha podido abrir el archivo de jugadas %1: %2.</translation>
    </message>
    <message>
        <source>Could not read the move file %1: %2.</source>
        <translation>No se ha podido leer el archivo de jugadas %1: %2.</translation>
    </message>
    <message>
        <source>Could not delete the move file %1: %2.</source>
        <translation>No se ha podido borrar el archivo de jugadas %1: %2.</translation>
    </message>
    <message>
        <source>Could not create the move file %1: %2.</source>
        <translation>No se ha podido crear el archivo de jugadas %1: %2.</translation>
    </message>
    <message>
        <source>Could not write the move file %1: %2.</source>
        <translation>No se ha podido escribir el archivo de jugadas %1: %2.</translation>
    </message>
    <message>
        <source>Two other copies of Quorin in this folder are now playing each other. This copy has stopped waiting to join them.</source>
        <translation>Otras dos copias de Quorin en esta carpeta están jugando ahora entre sí. Esta copia ha dejado de esperar para unirse a ellas.</translation>
    </message>
    <message>
        <source>Two other copies of Quorin in this folder are already playing each other.</source>
        <translation>Otras dos copias de Quorin en esta carpeta ya están jugando entre sí.</translation>
    </message>
    <message>
        <source>The other player&apos;s move waits until the file can be deleted.</source>
        <translation>La jugada del otro jugador espera hasta que se pueda borrar el archivo.</translation>
    </message>
    <message>
        <source>The move waits in this copy until it can be sent.</source>
        <translation>La jugada espera en esta copia hasta que se pueda enviar.</translation>
    </message>
    <message>
        <source>The move was not made.</source>
        <translation>La jugada no se ha hecho.</translation>
    </message>
    <message>
        <source>The game with a second copy was not started.</source>
        <translation>La partida contra una segunda copia no se ha iniciado.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it cannot be opened: %2. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: no se puede abrir: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it cannot be examined: %2. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: no se puede examinar: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a folder, not a regular file. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: es una carpeta, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a named pipe, not a regular file. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: es una tubería con nombre, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a device, not a regular file. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: es un dispositivo, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is a socket, not a regular file. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: es un socket, no un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is not a regular file, not a regular file. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: no es un archivo normal. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it could not be read: %2. It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: no se ha podido leer: %2. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; was not read: it is %2 bytes, more than a statistics file can be (the limit is 64 KiB). It is left as it is.</source>
        <translation>El archivo de estadísticas «%1» no se ha leído: ocupa %2 bytes, más de lo que puede ocupar un archivo de estadísticas (el límite es 64 KiB). Se deja tal como está.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it is empty.</source>
        <translation>El archivo de estadísticas «%1» está dañado: está vacío.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its first line is not that of a statistics file.</source>
        <translation>El archivo de estadísticas «%1» está dañado: su primera línea no es la de un archivo de estadísticas.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it is in format %2, which this version of the game does not know.</source>
        <translation>El archivo de estadísticas «%1» está dañado: está en el formato %2, que esta versión del juego no conoce.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: it ends before its checksum.</source>
        <translation>El archivo de estadísticas «%1» está dañado: termina antes de su suma de comprobación.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its checksum does not match what it holds.</source>
        <translation>El archivo de estadísticas «%1» está dañado: su suma de comprobación no coincide con su contenido.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: line %2 is not what the format has there.</source>
        <translation>El archivo de estadísticas «%1» está dañado: la línea %2 no es lo que el formato prevé ahí.</translation>
    </message>
    <message>
        <source>The statistics file &quot;%1&quot; is damaged: its winning streaks or best margin cannot come from its games.</source>
        <translation>El archivo de estadísticas «%1» está dañado: sus rachas de victorias o su mejor margen no pueden proceder de sus partidas.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: following its symbolic link: %2. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: al seguir su enlace simbólico: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a folder, not a regular file. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: es una carpeta, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a named pipe, not a regular file. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: es una tubería con nombre, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a device, not a regular file. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: es un dispositivo, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is a socket, not a regular file. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: es un socket, no un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: it is not a regular file, not a regular file. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: no es un archivo normal. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: opening it for writing: %2. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: al abrirlo para escribir: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: creating a temporary file beside it: %2. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: al crear un archivo temporal a su lado: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: writing the temporary file: %2. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: al escribir el archivo temporal: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: flushing the temporary file to disk: %2. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: al volcar el archivo temporal al disco: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The game could not be added to the statistics file &quot;%1&quot;: putting the new file in place: %2. The previous file was left as it was.</source>
        <translation>La partida no se ha podido añadir al archivo de estadísticas «%1»: al colocar el archivo nuevo en su sitio: %2. El archivo anterior se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: creating a temporary file beside it: %3. It was left as it was, and the game was not added to it.</source>
        <translation>El archivo de estadísticas dañado «%1» no se ha podido conservar como «%2»: al crear un archivo temporal a su lado: %3. Se ha dejado tal como estaba, y la partida no se ha añadido.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: writing the temporary file: %3. It was left as it was, and the game was not added to it.</source>
        <translation>El archivo de estadísticas dañado «%1» no se ha podido conservar como «%2»: al escribir el archivo temporal: %3. Se ha dejado tal como estaba, y la partida no se ha añadido.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: flushing the temporary file to disk: %3. It was left as it was, and the game was not added to it.</source>
        <translation>El archivo de estadísticas dañado «%1» no se ha podido conservar como «%2»: al volcar el archivo temporal al disco: %3. Se ha dejado tal como estaba, y la partida no se ha añadido.</translation>
    </message>
    <message>
        <source>The damaged statistics file &quot;%1&quot; could not be kept as &quot;%2&quot;: putting the new file in place: %3. It was left as it was, and the game was not added to it.</source>
        <translation>El archivo de estadísticas dañado «%1» no se ha podido conservar como «%2»: al colocar el archivo nuevo en su sitio: %3. Se ha dejado tal como estaba, y la partida no se ha añadido.</translation>
    </message>
    <message>
        <source>The game was added to the statistics file &quot;%1&quot;, but the folder could not be flushed to disk: %2.</source>
        <translation>La partida se ha añadido al archivo de estadísticas «%1», pero la carpeta no se ha podido volcar al disco: %2.</translation>
    </message>
    <message>
        <source>The game that just ended was not added to it.</source>
        <translation>La partida que acaba de terminar no se ha añadido.</translation>
    </message>
    <message>
        <source>It was kept whole as &quot;%1&quot;, and the statistics start again from the game that just ended.</source>
        <translation>Se ha conservado íntegro como «%1», y las estadísticas empiezan de nuevo con la partida que acaba de terminar.</translation>
    </message>
    <message>
        <source>When the next game ends, it is kept whole under another name and the statistics start again.</source>
        <translation>Cuando termine la próxima partida, se conservará íntegro con otro nombre y las estadísticas empezarán de nuevo.</translation>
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
    <name>Review</name>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Pit</source>
        <translation>Hoyo</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugado</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Best pit</source>
        <translation>Mejor hoyo</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The move&apos;s number in the game</source>
        <translation>El número del movimiento en la partida</translation>
    </message>
    <message>
        <source>Who played it</source>
        <translation>Quién lo jugó</translation>
    </message>
    <message>
        <source>The pit it was played from, as its player counts them, 1 to 6</source>
        <translation>El hoyo desde el que se jugó, contado como lo cuenta su jugador, del 1 al 6</translation>
    </message>
    <message>
        <source>How many seeds ahead (+) or behind (-) its player ends the game, with best play after it</source>
        <translation>Con cuántas semillas de ventaja (+) o de desventaja (-) termina la partida su jugador, con el mejor juego después</translation>
    </message>
    <message>
        <source>The same after the best move there</source>
        <translation>Lo mismo tras el mejor movimiento en esa posición</translation>
    </message>
    <message>
        <source>The best move there, as its player counts the pits; a dash where none is proven best</source>
        <translation>El mejor movimiento en esa posición, contado como su jugador cuenta los hoyos; un guion donde ninguno está demostrado como el mejor</translation>
    </message>
    <message>
        <source>The seeds the move gave away: best less played</source>
        <translation>Las semillas que el movimiento regaló: mejor menos jugado</translation>
    </message>
    <message>
        <source>Proven worse than the best move, and whether it turned the result</source>
        <translation>Demostrado peor que el mejor movimiento, y si cambió el resultado</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A value the search&apos;s time did not settle: the proven lowest and highest (&quot;-2 to +6&quot;).</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>a win became a draw</source>
        <translation>una victoria se convirtió en empate</translation>
    </message>
    <message>
        <source>a win became a loss</source>
        <translation>una victoria se convirtió en derrota</translation>
    </message>
    <message>
        <source>a win became a draw or a loss</source>
        <translation>una victoria se convirtió en empate o derrota</translation>
    </message>
    <message>
        <source>a draw became a loss</source>
        <translation>un empate se convirtió en derrota</translation>
    </message>
    <message>
        <source>a draw or a win became a loss</source>
        <translation>un empate o una victoria se convirtió en derrota</translation>
    </message>
    <message numerus="yes">
        <source>%n seed(s)</source>
        <translation>
            <numerusform>%n semilla</numerusform>
            <numerusform>%n semillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %n seed(s)</source>
        <extracomment>The seeds a side gave away, where part of it is proven and the rest open.</extracomment>
        <translation>
            <numerusform>al menos %n semilla</numerusform>
            <numerusform>al menos %n semillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Moves of the game</source>
        <translation>Movimientos de la partida</translation>
    </message>
    <message>
        <source>Progress of the review</source>
        <translation>Progreso del análisis</translation>
    </message>
    <message>
        <source>%v of %m positions</source>
        <extracomment>The review&apos;s progress bar: positions searched of all the game&apos;s positions.</extracomment>
        <translation>%v de %m posiciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Front player</source>
        <translation>Jugador de delante</translation>
    </message>
    <message>
        <source>Back player</source>
        <translation>Jugador de detrás</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>The other copy</source>
        <translation>La otra copia</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>El ordenador</translation>
    </message>
    <message>
        <source>Each move beside the best move there. Values are the seeds its player ends ahead (+) or behind (-) with best play; the solver takes up to %1 s a position, and a range is what it proved where the time ran out.</source>
        <translation>Cada movimiento junto al mejor movimiento en su posición. Los valores son las semillas de ventaja (+) o de desventaja (-) con que termina su jugador con el mejor juego; el solucionador dedica hasta %1 s a cada posición, y un intervalo es lo que demostró donde se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Working from the last move back…</source>
        <translation>Trabajando desde el último movimiento hacia atrás…</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>error</translation>
    </message>
    <message>
        <source>mistake: %1</source>
        <extracomment>A mistake that turned the result: &quot;mistake: a win became a draw&quot;.</extracomment>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1</source>
        <extracomment>The moves could not be replayed as a game; %1 says why, in the words of the game&apos;s companion.</extracomment>
        <translation>Esta partida no se puede analizar: %1</translation>
    </message>
    <message>
        <source>%1: %2 given away</source>
        <extracomment>The seeds one player gave away in the whole game: &quot;You: 4 seeds given away&quot;.</extracomment>
        <translation>%1: %2 regaladas</translation>
    </message>
    <message>
        <source>The mistake that turned the result: move %1, %2, pit %3: %4.</source>
        <extracomment>%1 the move&apos;s number, %2 who played it, %3 the pit, %4 what it turned (&quot;a win became a draw&quot;).</extracomment>
        <translation>El error que cambió el resultado: movimiento %1, %2, hoyo %3: %4.</translation>
    </message>
    <message>
        <source>No mistake is proven to have turned the result.</source>
        <translation>No se ha demostrado que ningún error cambiara el resultado.</translation>
    </message>
    <message>
        <source>Every value is exact.</source>
        <translation>Todos los valores son exactos.</translation>
    </message>
    <message>
        <source>Where a value is a range, the time ran out before it was settled; the range is proven.</source>
        <translation>Donde un valor es un intervalo, se acabó el tiempo antes de fijarlo; el intervalo está demostrado.</translation>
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
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>Key names in the rules window&apos;s table of keys, as the keyboard names them.</extracomment>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Go over the pits you may play now and then the six buttons, forwards or back. The one you are on is lit as under the pointer, and a screen reader says its name.</source>
        <translation>Recorre, hacia delante o hacia atrás, los hoyos que puedes jugar ahora y después los seis botones. Aquel en el que estás se ilumina como bajo el puntero, y un lector de pantalla dice su nombre.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Left and right go along the row you are on, up and down between the pits and the buttons.</source>
        <translation>Izquierda y derecha recorren la fila en la que estás; arriba y abajo pasan de los hoyos a los botones y al revés.</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Press the pit or button you are on, as a click on it would.</source>
        <translation>Pulsa el hoyo o el botón en el que estás, igual que un clic en él.</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation>Mayús+F1</translation>
    </message>
    <message>
        <source>Show the tooltip of the pit or button you are on; it also shows when you stay on one a moment.</source>
        <translation>Muestra la descripción emergente del hoyo o del botón en el que estás; también aparece si te quedas un momento en él.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a game against the computer at the level chosen in the menu, as the computer button does.</source>
        <translation>Empezar una partida contra el ordenador en el nivel elegido en el menú, como hace el botón del ordenador.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Close Quorin, as the close button does.</source>
        <translation>Cerrar Quorin, como hace el botón de cerrar.</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tecla Menú, Mayús+F10</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back your last move with the computer&apos;s moves after it (between two people at one screen, the last move), as often as you like back to the game&apos;s start. Pressed while seeds move, it acts once they have settled. Not against a second copy, nor once the game is over.</source>
        <translation>Deshacer tu última jugada con las jugadas del ordenador que la siguieron (entre dos personas en una misma pantalla, la última jugada), tantas veces como quieras, hasta el comienzo de la partida. Mientras las semillas se mueven, actúa en cuanto han caído. No contra una segunda copia, ni cuando la partida ha terminado.</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z</source>
        <translation>Ctrl+Y, Ctrl+Mayús+Z</translation>
    </message>
    <message>
        <source>Play a move taken back again.</source>
        <translation>Volver a jugar una jugada deshecha.</translation>
    </message>
    <message>
        <source>Show a hint: the best move for the player to move, its pit lit as under the pointer for five seconds or until the next move, its tooltip telling the value where it is proven.</source>
        <translation>Mostrar una pista: la mejor jugada para quien tiene el turno, su hoyo iluminado como bajo el puntero durante cinco segundos o hasta la jugada siguiente, y su descripción emergente dice el valor donde está demostrado.</translation>
    </message>
    <message>
        <source>Open the board&apos;s menu, as the right mouse button does anywhere on the board: a new game against the computer at the level you choose (Easy, Learning or Strong; Learning is the game&apos;s own computer), the other games, undo and redo, a hint, a review of the game, the record of your games, these rules, minimise and close.</source>
        <translation>Abrir el menú del tablero, como hace el botón derecho del ratón en cualquier punto del tablero: una partida nueva contra el ordenador en el nivel que elijas (Fácil, Aprendiz o Fuerte; Aprendiz es el ordenador propio del juego), las otras partidas, deshacer y rehacer, una pista, el análisis de la partida, las estadísticas de tus partidas, estas reglas, minimizar y cerrar.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Against the computer, easy</source>
        <translation>Contra el ordenador, fácil</translation>
    </message>
    <message>
        <source>Against the computer, learning</source>
        <translation>Contra el ordenador, aprendiz</translation>
    </message>
    <message>
        <source>Against the computer, strong</source>
        <translation>Contra el ordenador, fuerte</translation>
    </message>
    <message>
        <source>Two people at this screen</source>
        <translation>Dos personas en esta pantalla</translation>
    </message>
    <message>
        <source>Against a second copy</source>
        <translation>Contra una segunda copia</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empatadas</translation>
    </message>
    <message>
        <source>Games played to their end</source>
        <translation>Partidas jugadas hasta el final</translation>
    </message>
    <message>
        <source>Won by you; between two people here by the front player; against a second copy by the copy that opened the game</source>
        <translation>Ganadas por ti; entre dos personas aquí por el jugador de delante; contra una segunda copia por la copia que abrió la partida</translation>
    </message>
    <message>
        <source>Lost by you; between two people here won by the back player; against a second copy won by the copy that joined it</source>
        <translation>Perdidas por ti; entre dos personas aquí ganadas por el jugador de detrás; contra una segunda copia ganadas por la copia que se unió</translation>
    </message>
    <message>
        <source>Games that ended with both stores equal</source>
        <translation>Partidas que terminaron con los dos almacenes iguales</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiz</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games by mode and level</source>
        <translation>Partidas por modo y nivel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>Longest winning streak against the computer: %n game(s) (now %1).</source>
        <extracomment>%n is the longest run of games won against the computer, %1 the run now.</extracomment>
        <translation>
            <numerusform>Racha de victorias más larga contra el ordenador: %n partida (ahora %1).</numerusform>
            <numerusform>Racha de victorias más larga contra el ordenador: %n partidas (ahora %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Best margin against the computer: no game won yet.</source>
        <translation>Mayor margen contra el ordenador: aún no se ha ganado ninguna partida.</translation>
    </message>
    <message numerus="yes">
        <source>Best margin against the computer: %n seed(s) (%1).</source>
        <extracomment>%n seeds, %1 the computer&apos;s level (&quot;learning&quot;).</extracomment>
        <translation>
            <numerusform>Mayor margen contra el ordenador: %n semilla (%1).</numerusform>
            <numerusform>Mayor margen contra el ordenador: %n semillas (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Building the endgame tables: %1 %</source>
        <translation>Calculando las tablas de final de partida: %1 %</translation>
    </message>
    <message>
        <source>The endgame tables could not be written to &quot;%1&quot;: it is not a regular file. The strong level plays on without them, by its look-ahead.</source>
        <translation>Las tablas de final de partida no se pudieron escribir en «%1»: no es un archivo normal. El nivel Fuerte sigue jugando sin ellas, con su previsión.</translation>
    </message>
    <message>
        <source>The endgame tables could not be built: there is not enough memory for them. The strong level plays on without them, by its look-ahead.</source>
        <translation>Las tablas de final de partida no se pudieron calcular: no hay memoria suficiente. El nivel Fuerte sigue jugando sin ellas, con su previsión.</translation>
    </message>
    <message>
        <source>The endgame tables could not be written to &quot;%1&quot;: %2. The strong level plays on without them, by its look-ahead.</source>
        <translation>Las tablas de final de partida no se pudieron escribir en «%1»: %2. El nivel Fuerte sigue jugando sin ellas, con su previsión.</translation>
    </message>
</context>
</TS>
