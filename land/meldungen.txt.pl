Rozkład liczb
Losowania
Suma
Ile razy wylosowano poszczególne liczby dodatkowe?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładu
Znaleziono trafienie z dnia 
Kontynuować?
Znaleziono losowanie
Pary
znaleziono
Trójki
Kupon nr 
Rozkład sum
Suma
Czwórki
Zatrzymaj
Obliczanie 
par
trójek
czwórek
niewylosowanych liczb
liczb sąsiednich z ostatniego losowania
Rozpoczęcie obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały przeliczone

Która liczba długo nie padła, czyli od ilu losowań nie została wylosowana?
Rozkład liczb zakładu
Twoja szczęśliwa liczba
Podaj swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Bieżące ustawienia dały dla wt. i pt.
Błąd przy wprowadzaniu liczby losowej

Wybierz liczby do obliczeń
Wysłanie kuponu online
Która liczba dodatkowa najdłużej nie była losowana?
Porównaj wynik losowania
Trafienia w losowaniach z bazy danych
Jak często w następnym losowaniu padały podobne liczby
Jak często w drugim z kolei losowaniu padały podobne liczby
Jak często w trzecim z kolei losowaniu padały podobne liczby
Ilość liczb pierwszych na zakład przy
było liczb pierwszych
Ilość liczb nieparzystych na zakład przy
było nieparzystych
Ilość liczb parzystych na zakład przy
było parzystych
Czy usunąć wszystkie zakłady?
Usunąć wszystkie zakłady?


Numer kuponu?
nie można utworzyć pliku do przekazania zakładów. Sprawdź uprawnienia programu lub uruchom go jako administrator
Liczba
Ile razy wylosowana
Udział losowań w %
Losowania od ostatniego razu
Najmniejsza liczba grupy
Liczba losowań
Liczby pierwsze na losowanie
Liczby nieparzyste na losowanie
Liczby parzyste na losowanie
Ile razy na kuponie
Liczba pierwsza
nie liczba pierwsza
Rozkład liczb na losowanie, w którym liczba mogła zostać wylosowana
Kupon na
Gra
Gry
Cena za grę
Razem
jest niepełny lub zawiera nieprawidłową lub powtórzoną liczbę i nie został wydrukowany
Brakujące zakłady gry kolektura wybiera losowo (Quick Pick)
Brak pełnego zakładu do wydruku
Sprawdzenie wygranych losowania z
Strona
Test wsteczny parametrów
Kontrola reguł
Zapisano PDF:
zatrzymano
W pliku komunikatów %1 brakuje %2 wierszy; te komunikaty zachowują teksty programu.
Torvanes Numerant zakłady na %1
Zakład %1 jest niepełny: wpisz wszystkie %2 liczb albo wyczyść wiersz. Nic nie wydrukowano.
Zakład %1 zawiera powtórzoną liczbę: popraw go albo wyczyść wiersz. Nic nie wydrukowano.
Torvane Numerant zakłady z %1
Zakłady na losowanie z %1
Liczba %1 wchodzi do obliczeń z wagą %2
Nie można zapisać listy wartości
Nie można odczytać listy wartości
%1 zakładów z 3 lub więcej trafieniami, oczekiwano %2 ± %3
Nie oceniono żadnego losowania.
Lepiej niż losowe zakłady
Gorzej niż losowe zakłady
Nie lepiej niż losowe zakłady
%1 i %2
%1 z %2
W wybranym okresie nie ma losowania (dzielenie przez zero).
'%1' nie jest prawidłową liczbą całkowitą
Brak zakładu z co najmniej %1 trafieniami
1 trafienie z co najmniej %1 trafionymi
%1 wyników z co najmniej %2 trafieniami
najlepszy: %1 dnia %2 (zakład %3)
wyszukiwanie przerwane
Nie można otworzyć pliku %1: %2
Nie można odczytać pliku %1: %2
Nie można zapisać pliku %1: %2
Plik %1 nie jest plikiem zakładów: większy niż %2 bajtów
Zakład %1 w pliku zawiera powtórzoną liczbę: %2
Zakład %1 w pliku zawiera liczbę %2, której nie ma w grze %3.
Wiersz %1 nie jest zestawem siedmiu różnych liczb od 1 do %2: %3
%1: zestaw %2 jest niepełny.
Zakłady zapisane: %1
Zakłady zapisano, ale żaden program nie mógł ich otworzyć:
Zakłady zapisane: %1
Wykres zapisany: %1
Nie można zapisać pliku %1: obraz zapisuje się jako .png lub .svg
nie można utworzyć obrazu (%1 × %2)
Obraz PNG (*.png);;Grafika SVG (*.svg)
Plik CSV (*.csv)
Pliki CSV (*.csv)
Plik zakładów (*.tlt)
Lista wartości (*.tlw)
System (*.csv *.tlt)
Wszystkie pliki (*)
Plik tekstowy (*.txt)
Uwaga: pominięto %1 rekordów pliku losowań z nieprawidłową datą
Wczytano dołączone losowania: %1 %2 do %3 (%4 rekordów z losowaniami dodatkowymi)
Serwer aktualizacji nieosiągalny
Aktualizacja nie powiodła się, nic nie zmieniono
Dodać teraz pobrany plik przez „Uzupełnij losowania”?
Aktualizuj
Nie ustawiono jeszcze adresu listy losowań do aktualizacji.
Loterie publikują wyniki Lotto Max jako plik CSV (Western Canada Lottery Corporation pod www.wclc.com). Pobierz plik i dodaj go przez „Uzupełnij losowania” (lub przeciągnij go na okno) albo wpisz jego adres w „Opcjach internetowych”; wtedy aktualizacja pobierze go sama.
Adres listy losowań „%1” jest nieprawidłowy.
Lista losowań %1 jest nieosiągalna (%2).
Lista losowań %1 nie nadeszła: HTTP %2 %3.
Lista losowań %1 dotarła niepełna (%2 bajtów).
Plik losowań nie został zmieniony.
Adres serwera aktualizacji „%1” jest nieprawidłowy.
Port proxy „%1” nie jest liczbą całkowitą od 1 do 65535.
Serwer aktualizacji nie odpowiedział na żadne z %1 zapytań: %2
Odpowiedź serwera dla %1 jest nieczytelna (wiersz %2):
Serwer aktualizacji %1 jest nieosiągalny (%2).
Adres i proxy ustawisz w „Opcjach internetowych”.
Wczytywanie
Odebrano %1 bajtów
Niepowodzenie: %1
%1 jeszcze niedostępne!
Poprawność liczb nie jest gwarantowana!
Nie można zapisać raportu: %1
Obliczenia już trwają.
Najpierw wczytaj losowania
Uzupełnić losowania z pliku %1?
Zapisane losowania pozostają bez zmian.
Uzupełnij losowania
Utwórz bazę danych od nowa
Zapisano losowanie z %1, %2
Usuń
Nie ma jeszcze kopii zapasowej pliku losowań.
Przywróć plik losowań
Raport zapisany: %1
Raport zapisano, ale żaden program nie mógł go otworzyć:
z %1 losowaniami dodatkowymi
najnowsze z %1
brak zapisanych losowań
dodano %1, %2
%1 już zapisanych, %2 różnych
Te losowania z pliku różnią się od pliku losowań i nie zostały przejęte:
%1: plik %2, zapisane %3
nic
… i %1 więcej
Plik losowań zostanie utworzony od nowa: %1 zapisanych losowań i %2 losowań dodatkowych zastąpi %3 losowań i %4 losowań dodatkowych z pliku.
Dotychczasowy plik losowań zostaje zachowany jako kopia zapasowa.
Kontynuować?
Plik losowań utworzony od nowa: %1, %2 (wcześniej %3 rekordów)
Usunąć losowanie z %1? Spowoduje to usunięcie %2 rekordów (losowania głównego i jego losowań dodatkowych).
Usunięto losowanie z %1 (%2 rekordów), %3
Zastąpić plik losowań kopią zapasową z %1 (%2 rekordów)?
Obecny plik losowań zostanie z kolei zachowany jako kopia zapasowa.
Brak kopii zapasowej pliku losowań.
Przywrócono plik losowań (%1 rekordów), %2
Zamknij
System
Wybierz &liczby …
Zaznacz od %1 do %2 liczb w oknie liczb
Gwarancja:
trafień w jednym zakładzie, gdy
z 7 wylosowanych liczb jest wśród Twoich
Szczęśliwa liczba:
najwyżej sekund:
&Oblicz
Szuka małego systemu; drugie kliknięcie zatrzymuje i zachowuje najlepszy
&Wczytaj i sprawdź system …
Sprawdź system z pliku CSV lub pliku zakładów względem liczb i gwarancji
Na &kupon
Pierwsze zestawy do niezablokowanych zakładów
Jako &CSV …
Jako pliki za&kładów …
Wszystkie zestawy jako pliki po dwanaście zakładów
&Drukuj
Liczby do systemu
&Stop
%1 z %2 zestawów systemu na kuponie
System zapisany: %1
System zapisano, ale żaden program nie mógł go otworzyć:
System zapisany w %1 plik(ach) zakładów: %2
System na liczbach %1
Gwarancja: %1 trafień, gdy %2 z 7 wylosowanych liczb jest wśród Twoich
nie wybrano liczb
%1 liczb: %2
%1 zestawów = %2 gier po %3 zakłady: %4 $
Dolna granica: %1 zestawów
Co najmniej %1 z %2 wylosowanych liczb wśród Twoich %3: %4 % losowań, około 1 na %5
sprawdzono: gwarancja spełniona (wszystkie %1 przypadki)
sprawdzono: gwarancja NIESPEŁNIONA, %1 z %2 przypadków bez trafienia, np. %3
System wymaga od %1 do %2 liczb; wybrano %3.
Liczby %1 nie ma w grze (1 do %2).
Liczba %1 jest wybrana dwa razy.
System wymaga od %1 do %2 liczb.
Brak gwarancji: %1
System wymaga od %1 do %2 różnych liczb.
%1 zestawów, dolna granica %2
Wszystkie zakłady
Losowania
Sprawdzanie losowań
Zablokowany zakład %1 zawiera liczbę %2, której nie ma w grze %3.
tak
nie
Kontrola reguł
Jaką część wszystkich możliwych zakładów i jaką część prawdziwych zwycięskich liczb (każdą sprawdzaną w dniu przed jej losowaniem) zachowuje każda reguła sama. Jeśli obie części są równe, reguła zmienia tylko wygląd zakładów; jeśli zachowuje mniej zwycięskich liczb niż zakładów, kosztuje wygrane.
Nr
Reguła
wł.
Zachowane zakłady
Zachowane losowania
Ocena
Odrzucone w %, na regułę
wszystkie zakłady
prawdziwe zwycięskie liczby
Oblicz ponownie
Trwa obliczanie …
Zatrzymano. „Oblicz ponownie” uruchamia kontrolę od nowa.
jak przypadek
odrzuca więcej zwycięskich liczb
odrzuca mniej zwycięskich liczb
z ostatniego losowania
z przedostatniego losowania
z trzeciego od końca losowania
żadnej liczby %1
najwyżej 1 liczba %1
najwyżej %1 liczby %2
para sąsiednich liczb
nie trzy kolejne liczby
suma od %1 do %2
co najmniej %1 parzyste wśród pierwszych sześciu
co najmniej %1 nieparzyste wśród pierwszych sześciu
nigdy %1 trafień w ostatnich %2 losowaniach
nigdy %1 trafień od początku statystyki
co najmniej %1 liczby pierwsze
wszystkie reguły razem
%1 po losowaniu z %2: %3 zakładów; sprawdzono %4 losowań od %5 do %2.
Ocena: test dwustronny, czy odrzucone losowania odpowiadają udziałowi odrzuconych zakładów (każde losowanie z własną szansą, próg 5 %).
Oblicz
Szanse wygranej
Losowanie %1: %2, jedna gra = %3 zakłady za %4
Kategoria
Wygrana
na zakład
na grę
dowolna wygrana
Jedna gra kosztuje %1 za losowanie, pełny kupon (%2 gier) %3. Każdy zakład ma te same szanse: żaden wybór liczb nie zmienia tych szans.
Co wygrałby ten kupon?
Losowania od
do pokazanego losowania (%1)
Liczba
oczekiwane
Brak losowania z pełnym zakładem w tym okresie.
%1 losowań od %2 do %3: stawka %4, wygrane stałe %5, %6 darmowych gier, %7 trafień w MAXMILLIONS/MAXPLUS.
zatrzymano
%1× 7 trafień w losowaniu dodatkowym
Najlepsze losowania:
Szukaj zakładów w bazie
Data
Trafienia
Darmowa gra
Udział
1 darmowa gra
%1 darmowe gry
%1 lub %2
%1 %2/%3: 7 trafień – %4 do podziału
1 gra po %1 (%2): %3
%1 gier po %2 (%3): %4
%1 zakład(y) bez pełnej gry sprawdzone pojedynczo
Gra %1 (zakład %2, %3): %4
Pojedyncze zakłady (zakład %1): %2
Kupon: %1
Zakład %1: %2
Sprawdzono %1 losowań dodatkowych (MAXMILLIONS/MAXPLUS): brak zakładu z 7 trafieniami
ENCORE nieznane
ENCORE %1: %2 z lewej, %3 z prawej – %4
brak wygranej
Tyle samo losowych zakładów na losowanie i liczby oczekiwane według szans; w granicach dwóch odchyleń standardowych różnica jest przypadkiem.
Zakłady według liczby trafień w %1 losowaniach
Twoje ustawienia
Losowe zakłady
Oczekiwane
Zaznaczono %1 liczb, potrzeba %2
Zaznaczono %1 liczb, zakład przejmie siedem najmniejszych: %2
Zaznaczono %1 liczb, zakład potrzebuje %2
%1 Stop
Numer ENCORE ma siedem cyfr; wpisz wszystkie albo wyczyść pole.
Wpisz liczbę dodatkową albo zaznacz „%1”.
Zakład %1: liczba %2 występuje więcej niż raz, zakład nie jest sprawdzany
Nie udało się złożyć wiadomości: %1
Nie udało się zweryfikować certyfikatu serwera %1 (%2). Dla serwera z własnym certyfikatem wyłącz weryfikację wpisem VerifyCertificate=0 w sekcji [SMTP] pliku %3.
Serwer %1 nie oferuje szyfrowania (STARTTLS); hasło nie zostanie wysłane bez szyfrowania.
Serwer odrzucił logowanie: %1
Serwer %1 nie odpowiada (brak odpowiedzi od %2 s).
Brak połączenia z serwerem %1 (%2).
Nie przyjęto żadnego odbiorcy: %1
Ostatnia odpowiedź serwera: %1
Serwer %1 odrzucił wiadomość: %2
Serwer %1 odpowiedział w niezrozumiały sposób.
Połączenie z serwerem %1 zostało przerwane.
Nie udało się nawiązać szyfrowanego połączenia z serwerem %1.
Wysyłanie przez serwer %1 nie powiodło się (błąd %2).
Serwer nie zaoferował logowania (AUTH LOGIN); wiadomość nie została wysłana.
Wysyłanie przerwane.
Serwer nie zaoferował logowania (AUTH LOGIN).
Wiadomość wysłana
Łączenie z %1:%2
Nieprawidłowy adres nadawcy (e-mail nadawcy): „%1”
Nie podano odbiorcy (e-mail odbiorcy, DW lub UDW).
Nieprawidłowy adres odbiorcy: „%1”
Nie udało się uruchomić biblioteki poczty.
Nie można zablokować pliku losowań
brak uprawnień do zapisu
nie można zapisać pliku blokady; czy dysk jest pełny?
Plik losowań jest właśnie zmieniany przez inny program
przerwano po %1 sekundach oczekiwania; spróbuj ponownie
Nie można otworzyć pliku losowań
Nie można odczytać pliku losowań
Nie można otworzyć kopii zapasowej
Nie można odczytać kopii zapasowej
Nie można zapisać pliku losowań
Data musi mieścić się między %1 a 31.12.2199.
Wpisz wszystkie %1 liczb od 1 do %2.
Liczba %1 występuje dwa razy.
Liczba dodatkowa musi mieścić się od 1 do %1.
Liczba dodatkowa %1 jest już jedną z liczb.
to jest folder
jest folderem
to nie jest zwykły plik; pozostaje bez zmian
Nie można utworzyć kopii zapasowej pliku losowań: %1
nie znaleziono proxy %1
proxy %1 nieosiągalne (%2)
%1 (przez proxy %2)
brak odpowiedzi po %1 s
odpowiedź większa niż %1 bajtów
brak prawidłowej odpowiedzi HTTP
Nie można otworzyć pliku importu: %1
Nie można odczytać pliku importu: %1
Wiersz %1 pliku importu %2: %3
Plik importu %1 nie zawiera żadnego losowania.
Plik ustawień był uszkodzony i odłożono go jako %1; obowiązują wartości domyślne
Zapisane ustawienia dostosowano lub zresetowano: %1
Nie udało się zapisać ustawień poczty (%1): %2
Nie udało się zapisać ustawień.
Nieprawidłowy serwer SMTP: „%1” (oczekiwano: host lub host:port)
%1 pól zamiast %2
więcej niż %1 pól
dd.mm.rrrr
rrrr-mm-dd
pole %1 nie jest datą %2: %3
pole %1 nie mieści się między 25.09.2009 a 31.12.2199: %2
pole %1 nie jest liczbą całkowitą: %2
pole %1 powtarza liczbę %2 z pola %3
plik zapisano w UTF-16 (znacznik kolejności bajtów %1 na początku); oczekiwano ASCII lub UTF-8
data %1 jest wcześniejsza niż w wierszu powyżej (%2); losowania muszą być posortowane rosnąco według daty
drugie losowanie z liczbą dodatkową dnia %1 (pierwsze jest w wierszu %2)
pole 1 nie jest produktem „%1”: %2
pole 3 nie jest numerem kolejnym 0, 1, 2, …: %1
pole %1: liczba %2 nie mieści się w 1..%3 (%4 dnia %5)
pole %1: losowanie główne (numer kolejny 0) nie ma liczby dodatkowej
pole %1: liczba dodatkowa %2 nie mieści się w 1..%3 (%4 dnia %5)
pole %1: losowanie dodatkowe (numer kolejny %2) nie ma liczby dodatkowej, a tu jest %3
wiersz nagłówka nie jest nagłówkiem listy losowań operatora loterii (%1)
pusty wiersz
cudzysłów nie jest zamknięty
drugie losowanie główne (numer kolejny 0) dnia %1 (pierwsze jest w wierszu %2)
losowanie dodatkowe (numer kolejny %1) bez losowania głównego z %2 w wierszu powyżej
numer kolejny %1 bez numeru %2 przed nim w serii dnia %3; każda seria losowań dodatkowych liczy od 1 w górę
bez liczby dodatkowej
Plik CSV operatora loterii
Serwer aktualizacji
1 na %1
Brak instrukcji %1.
Żaden program nie mógł otworzyć instrukcji:
