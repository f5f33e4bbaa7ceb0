Distribución de números
Sorteos
Suma
¿Cuántas veces ha salido cada complementario?
¿Parar con cuántos números coincidentes?
Prueba de apuesta
Acierto encontrado el 
¿Continuar?
Sorteo encontrado
Parejas
encontrados
Tríos
Boleto n.º 
Distribución de sumas
Suma
Cuartetos
Detener
Calculando 
formación de parejas
formación de tríos
formación de cuartetos
números atrasados
números vecinos del último sorteo
Inicio del cálculo de apuestas
Apuesta
Cambie los parámetros para calcular 12 apuestas
Apuestas recalculadas

¿Qué número está atrasado, es decir, desde hace cuántos sorteos no sale?
Distribución de números de la apuesta
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte ahora es el 
Los ajustes actuales dieron para mar. y vie.
Error al introducir el número aleatorio

Elegir números para el cálculo
Envío del boleto en línea
¿Qué complementario lleva más tiempo sin salir?
Comparar resultado del sorteo
Aciertos de sorteos en la base de datos
Frecuencia de números similares en el sorteo siguiente
Frecuencia de números similares dos sorteos después
Frecuencia de números similares tres sorteos después
Número de primos por apuesta en
eran primos
Número de impares por apuesta en
eran impares
Número de pares por apuesta en
eran pares
¿Seguro que desea borrar todas las apuestas?
¿Borrar todas las apuestas?


¿Número de boleto?
no se pudo crear el archivo para entregar las apuestas. Compruebe los permisos del programa o inícielo como administrador
Número
Veces sorteado
Porcentaje de sorteos en %
Sorteos desde la última vez
Número más bajo del grupo
Número de sorteos
Primos por sorteo
Impares por sorteo
Pares por sorteo
Veces en el boleto
Primo
no primo
Distribución de números por sorteo en que el número podía salir
Boleto para
Jugada
Jugadas
Precio por jugada
Total
está incompleta o contiene un número no válido o repetido y no se ha impreso
El punto de venta completa al azar las apuestas que faltan de una jugada (Quick Pick)
Ninguna apuesta completa para imprimir
Comprobación de premios del sorteo del
Página
Prueba retrospectiva de los parámetros
Revisión de reglas
PDF guardado:
detenido
Al archivo de mensajes %1 le faltan %2 líneas; esos mensajes conservan los textos del programa.
Torvanes Numerant apuestas para el %1
La apuesta %1 está incompleta: rellene los %2 números o vacíe la fila. No se ha impreso nada.
La apuesta %1 contiene un número repetido: corríjala o vacíe la fila. No se ha impreso nada.
Torvane Numerant apuestas del %1
Apuestas para el sorteo del %1
El número %1 entra en el cálculo con la ponderación %2
No se puede escribir la lista de valores
No se puede leer la lista de valores
%1 apuestas con 3 o más aciertos, esperado %2 ± %3
Ningún sorteo evaluado.
Mejor que apuestas al azar
Peor que apuestas al azar
No mejor que apuestas al azar
%1 y %2
%1 de %2
No hay ningún sorteo en el periodo elegido (división por cero).
'%1' no es un número entero válido
Ninguna apuesta con al menos %1 aciertos
1 hallazgo con al menos %1 aciertos
%1 hallazgos con al menos %2 aciertos
mejor: %1 el %2 (apuesta %3)
búsqueda cancelada
No se puede abrir el archivo %1: %2
No se puede leer el archivo %1: %2
No se puede escribir el archivo %1: %2
El archivo %1 no es un archivo de apuestas: más de %2 bytes
La apuesta %1 del archivo contiene un número repetido: %2
La apuesta %1 del archivo contiene el número %2, que no existe en %3.
La línea %1 no es una fila de siete números distintos del 1 al %2: %3
%1: la fila %2 está incompleta.
Apuestas guardadas: %1
Las apuestas se guardaron, pero ningún programa pudo abrirlas:
Apuestas guardadas: %1
Gráfico guardado: %1
No se puede escribir el archivo %1: una imagen se guarda como .png o .svg
no se puede crear la imagen (%1 × %2)
Imagen PNG (*.png);;Gráfico SVG (*.svg)
Archivo CSV (*.csv)
Archivos CSV (*.csv)
Archivo de apuestas (*.tlt)
Lista de valores (*.tlw)
Sistema (*.csv *.tlt)
Todos los archivos (*)
Archivo de texto (*.txt)
Atención: se omitieron %1 registros del archivo de sorteos con fecha no válida
Sorteos incluidos leídos: %1 %2 hasta el %3 (%4 registros con los sorteos extra)
Servidor de actualización inaccesible
La actualización falló, nada ha cambiado
¿Añadir ahora un archivo descargado con "Completar sorteos"?
Actualizar
Todavía no hay ninguna dirección de lista de sorteos para la actualización.
Las loterías publican los resultados de Lotto Max como archivo CSV (la Western Canada Lottery Corporation en www.wclc.com). Descargue el archivo y añádalo con "Completar sorteos" (o arrástrelo a la ventana), o introduzca su dirección en "Opciones de Internet"; entonces la actualización lo descargará sola.
La dirección de la lista de sorteos "%1" no es válida.
No se puede acceder a la lista de sorteos %1 (%2).
La lista de sorteos %1 no llegó: HTTP %2 %3.
La lista de sorteos %1 llegó incompleta (%2 bytes).
El archivo de sorteos no se ha modificado.
La dirección del servidor de actualización "%1" no es válida.
El puerto del proxy "%1" no es un número entero del 1 al 65535.
El servidor de actualización no respondió a ninguna de las %1 solicitudes: %2
La respuesta del servidor para el %1 no se puede leer (línea %2):
No se puede acceder al servidor de actualización %1 (%2).
La dirección y el proxy se ajustan en "Opciones de Internet".
Cargando
%1 bytes recibidos
Error: %1
¡%1 todavía no está disponible!
¡No se garantiza la exactitud de los números!
No se puede escribir el informe: %1
Ya hay un cálculo en curso.
Cargue primero los sorteos
¿Completar con los sorteos del archivo %1?
Los sorteos guardados se quedan como están.
Completar sorteos
Volver a crear la base de datos
Sorteo del %1 guardado, %2
Eliminar
Todavía no hay ninguna copia de seguridad del archivo de sorteos.
Restaurar el archivo de sorteos
Informe guardado: %1
El informe se guardó, pero ningún programa pudo abrirlo:
con %1 sorteos extra
el más reciente del %1
ningún sorteo guardado
%1 añadidos, %2
%1 ya guardados, %2 distintos
Estos sorteos del archivo difieren del archivo de sorteos y no se han incorporado:
%1: archivo %2, guardado %3
nada
… y %1 más
El archivo de sorteos se crea de nuevo: los %1 sorteos y %2 sorteos extra guardados se sustituyen por los %3 sorteos y %4 sorteos extra del archivo.
El archivo de sorteos anterior se conserva como copia de seguridad.
¿Continuar?
Archivo de sorteos creado de nuevo: %1, %2 (antes %3 registros)
¿Eliminar el sorteo del %1? Esto quita %2 registros (el sorteo principal y sus sorteos extra).
Sorteo del %1 eliminado (%2 registros), %3
¿Sustituir el archivo de sorteos por la copia de seguridad del %1 (%2 registros)?
El archivo de sorteos actual se conserva a su vez como copia de seguridad.
No hay ninguna copia de seguridad del archivo de sorteos.
Archivo de sorteos restaurado (%1 registros), %2
Cerrar
Sistema reducido
Elegir &números …
Marque de %1 a %2 números en el cuadro de números
Garantía:
aciertos en una apuesta si
de los 7 números sorteados están entre los suyos
Número de la suerte:
segundos como máximo:
&Calcular
Busca un sistema pequeño; un segundo clic lo detiene y conserva el mejor
&Cargar y comprobar un sistema …
Comprobar un sistema de un archivo CSV o de apuestas frente a los números y la garantía
Al &boleto
Las primeras filas en las apuestas no bloqueadas
Como &CSV …
Como &archivos de apuestas …
Todas las filas como archivos de doce apuestas cada uno
&Imprimir
Números para el sistema
&Detener
%1 de %2 filas del sistema en el boleto
Sistema guardado: %1
El sistema se guardó, pero ningún programa pudo abrirlo:
Sistema guardado en %1 archivo(s) de apuestas: %2
Sistema reducido sobre %1
Garantía: %1 aciertos si %2 de los 7 números sorteados están entre los suyos
ningún número elegido
%1 números: %2
%1 filas = %2 jugada(s) de %3 apuestas cada una: %4 $
Cota inferior: %1 filas
Al menos %1 de los %2 números sorteados entre sus %3: %4 % de los sorteos, aproximadamente 1 de cada %5
comprobado: garantía cumplida (los %1 casos)
comprobado: garantía NO cumplida, %1 de %2 casos sin acierto, p. ej. %3
Un sistema necesita de %1 a %2 números; hay %3 elegidos.
El número %1 no existe en el juego (1 a %2).
El número %1 está elegido dos veces.
Un sistema necesita de %1 a %2 números.
Sin garantía: %1
Un sistema necesita de %1 a %2 números distintos.
%1 filas, cota inferior %2
Todas las apuestas
Sorteos
Comprobando sorteos
La apuesta bloqueada %1 contiene el número %2, que no existe en %3.
sí
no
Revisión de reglas
Qué parte de todas las apuestas posibles y qué parte de los números ganadores reales (cada uno comprobado el día antes de su sorteo) conserva cada regla por sí sola. Si ambas partes son iguales, la regla solo cambia el aspecto de las apuestas; si conserva menos números ganadores que apuestas, cuesta premios.
N.º
Regla
activa
Apuestas conservadas
Sorteos conservados
Veredicto
Descartado en %, por regla
todas las apuestas
números ganadores reales
Recalcular
Calculando …
Detenido. "Recalcular" vuelve a iniciar la revisión.
como el azar
descarta más números ganadores
descarta menos números ganadores
del último sorteo
del penúltimo sorteo
del antepenúltimo sorteo
ningún número %1
como máximo 1 número %1
como máximo %1 números %2
un par de números vecinos
no tres números seguidos
suma de %1 a %2
al menos %1 pares entre los seis primeros
al menos %1 impares entre los seis primeros
nunca %1 aciertos en los últimos %2 sorteos
nunca %1 aciertos desde el inicio de la estadística
al menos %1 primos
todas las reglas juntas
%1 tras el sorteo del %2: %3 apuestas; %4 sorteos del %5 al %2 comprobados.
Veredicto: prueba bilateral de si los sorteos descartados se ajustan a la parte de apuestas descartadas (cada sorteo con su propia probabilidad, umbral del 5 %).
Calcular
Probabilidades de ganar
Sorteo del %1: %2, una jugada = %3 apuestas por %4
Categoría
Premio
por apuesta
por jugada
cualquier premio
Una jugada cuesta %1 por sorteo, un boleto completo (%2 jugadas) %3. Cada apuesta tiene las mismas posibilidades: ninguna elección de números cambia estas probabilidades.
¿Qué habría ganado este boleto?
Sorteos desde
hasta el sorteo mostrado (%1)
Cantidad
esperado
Ningún sorteo con una apuesta completa en el periodo.
%1 sorteos del %2 al %3: apuesta %4, premios fijos %5, %6 jugada(s) gratis, %7 aciertos en MAXMILLIONS/MAXPLUS.
detenido
%1× 7 aciertos en un sorteo extra
Mejores sorteos:
Buscar apuestas en la base de datos
Fecha
Aciertos
Jugada gratis
Parte
1 jugada gratis
%1 jugadas gratis
%1 o %2
%1 %2/%3: 7 aciertos – %4 compartidos
1 jugada de %1 (%2): %3
%1 jugadas de %2 cada una (%3): %4
%1 apuesta(s) sin jugada completa comprobada(s) una a una
Jugada %1 (apuesta %2, %3): %4
Apuestas sueltas (apuesta %1): %2
Boleto: %1
Apuesta %1: %2
%1 sorteos extra (MAXMILLIONS/MAXPLUS) comprobados: ninguna apuesta con 7 aciertos
ENCORE desconocido
ENCORE %1: %2 a la izquierda, %3 a la derecha – %4
sin premio
Tantas apuestas al azar por sorteo y las cantidades esperadas según las probabilidades; dentro de dos desviaciones típicas una diferencia es azar.
Apuestas por número de aciertos en %1 sorteos
Su configuración
Apuestas al azar
Esperado
%1 números marcados, se necesitan %2
%1 números marcados, la apuesta toma los siete más pequeños: %2
%1 números marcados, la apuesta necesita %2
%1 Parar
El número ENCORE tiene siete cifras; introdúzcalas todas o vacíe el campo.
Introduzca el número complementario o marque "%1".
Apuesta %1: el número %2 aparece más de una vez, la apuesta no se comprueba
No se pudo componer el mensaje: %1
No se pudo verificar el certificado del servidor %1 (%2). Para un servidor con certificado propio, desactive la verificación con VerifyCertificate=0 en la sección [SMTP] del archivo %3.
El servidor %1 no ofrece cifrado (STARTTLS); la contraseña no se envía sin cifrar.
El servidor rechazó el inicio de sesión: %1
El servidor %1 no responde (sin respuesta desde hace %2 s).
No hay conexión con el servidor %1 (%2).
No se aceptó ningún destinatario: %1
Última respuesta del servidor: %1
El servidor %1 rechazó el mensaje: %2
El servidor %1 respondió de forma incomprensible.
Se interrumpió la conexión con el servidor %1.
No se pudo establecer la conexión cifrada con el servidor %1.
El envío a través del servidor %1 falló (error %2).
El servidor no ofreció inicio de sesión (AUTH LOGIN); el mensaje no se envió.
Envío cancelado.
El servidor no ofreció inicio de sesión (AUTH LOGIN).
Mensaje enviado
Conectando con %1:%2
Dirección de remitente no válida (correo del remitente): "%1"
No se indicó ningún destinatario (correo del destinatario, CC o CCO).
Dirección de destinatario no válida: "%1"
No se pudo iniciar la biblioteca de correo.
No se puede bloquear el archivo de sorteos
sin permiso de escritura
no se puede escribir el archivo de bloqueo; ¿está lleno el disco?
Otro programa está modificando el archivo de sorteos
cancelado tras %1 segundos de espera; inténtelo de nuevo
No se puede abrir el archivo de sorteos
No se puede leer el archivo de sorteos
No se puede abrir la copia de seguridad
No se puede leer la copia de seguridad
No se puede escribir el archivo de sorteos
La fecha debe estar entre el %1 y el 31.12.2199.
Introduzca los %1 números del 1 al %2.
El número %1 aparece dos veces.
El número complementario debe estar entre 1 y %1.
El número complementario %1 ya es uno de los números.
es una carpeta
es una carpeta
no es un archivo normal; queda sin cambios
No se puede crear la copia de seguridad del archivo de sorteos: %1
proxy %1 no encontrado
proxy %1 inaccesible (%2)
%1 (a través del proxy %2)
sin respuesta tras %1 s
respuesta de más de %1 bytes
ninguna respuesta HTTP válida
No se puede abrir el archivo de importación: %1
No se puede leer el archivo de importación: %1
Línea %1 del archivo de importación %2: %3
El archivo de importación %1 no contiene ningún sorteo.
El archivo de configuración estaba dañado y se apartó como %1; se aplican los valores predeterminados
Configuración guardada ajustada o restablecida: %1
No se pudo guardar la configuración de correo (%1): %2
No se pudo guardar la configuración.
Servidor SMTP no válido: "%1" (se espera: host o host:puerto)
%1 campos en lugar de %2
más de %1 campos
dd.mm.aaaa
aaaa-mm-dd
el campo %1 no es una fecha %2: %3
el campo %1 no está entre el 25.09.2009 y el 31.12.2199: %2
el campo %1 no es un número entero: %2
el campo %1 repite el número %2 del campo %3
el archivo está guardado en UTF-16 (marca de orden de bytes %1 al inicio); se espera ASCII o UTF-8
la fecha %1 es anterior a la de la línea anterior (%2); los sorteos deben estar ordenados por fecha ascendente
segundo sorteo con número complementario el %1 (el primero está en la línea %2)
el campo 1 no es el producto "%1": %2
el campo 3 no es un número de secuencia 0, 1, 2, …: %1
campo %1: el número %2 no está en 1..%3 (%4 el %5)
campo %1: el sorteo principal (secuencia 0) no tiene número complementario
campo %1: el número complementario %2 no está en 1..%3 (%4 el %5)
campo %1: un sorteo extra (secuencia %2) no tiene número complementario, aquí pone %3
la línea de encabezado no es la de la lista de sorteos de la lotería (%1)
línea vacía
unas comillas no están cerradas
segundo sorteo principal (secuencia 0) el %1 (el primero está en la línea %2)
sorteo extra (secuencia %1) sin el sorteo principal del %2 en la línea anterior
secuencia %1 sin una secuencia %2 antes en su serie el %3; cada serie de sorteos extra cuenta desde 1
sin complementario
Archivo CSV de la lotería
Servidor de actualización
1 entre %1
El manual %1 no existe.
Ningún programa pudo abrir el manual:
