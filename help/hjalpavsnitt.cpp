/*
 * Supplies the wording of the numbered help sections, one heading and one block of text for each
 * request. Hjälpavsnittet takes the section number and hands it to one of three switch functions,
 * each covering one range, and the matching case lets Avsnitt join its rows into the result.
 * Nothing is cached, so each lookup builds its strings afresh from the literals, and a number
 * outside the ranges gives an empty optional. References between sections are plain digits inside
 * the sentences, so renumbering a case also means editing the rows that mention it. HjälpAvsnitt
 * stands apart: it hands out one string shared by the whole program, which the lookup neither
 * reads nor changes.
 */
#include "help/hjalpavsnitt.h"

#include <initializer_list>

namespace zok {

namespace {

// A section's text: its rows joined by row breaks. Every section's first row
// is empty, so the text is one row break followed by the paragraphs, one row
// each; an empty string is an empty row between two groups. Emphasis is
// marked Ó ... Ò inside one row. Headings keep their blanks as they stand:
// they are what the list rows show.
Hjälpavsnittstext Avsnitt(const char16_t* rubrik, std::initializer_list<const char16_t*> rader) {
    // The two initialisers are matched by position, the heading first and then an empty text for
    // the loop to fill. fromUtf16 is given no length, so it reads up to the terminating zero; the
    // u"" literals have one, but a buffer without it would be read past its end. An empty row list
    // would leave the text empty.
    Hjälpavsnittstext a{QString::fromUtf16(rubrik), {}};
    // A separate flag is needed because testing whether the text is still empty would give the
    // wrong answer: the first row is itself empty, so the text is empty when the second row
    // arrives too. With such a test the rows "", "A", "B" would give A, break, B and lose the
    // leading break that the flag preserves.
    bool först = true;
    for (const char16_t* rad : rader) {
        // The break goes before a row and not after it, so n rows give n - 1 breaks and the last
        // row ends without one. The rows "", "A", "B" become break, A, break, B. A section that
        // should end in blank space must therefore list empty rows at its end, as section 6 does.
        if (!först) a.text += QStringLiteral("\r\n");
        först = false;
        // The literals are char16_t strings, so the Swedish letters, the minus sign U+2212 and the
        // raised digits arrive as UTF-16 whatever narrow character set the compiler uses. Blanks
        // at either end of a row are kept, since nothing is trimmed here.
        a.text += QString::fromUtf16(rad);
    }
    // Returned as a plain value; the cases below return it from functions whose result is
    // std::optional, and the conversion there is implicit. A section built here therefore always
    // reaches the caller as an engaged optional, even if its text were empty.
    return a;
}

// Sections 1 to 22: the everyday worksheet work and the teaching cases.
std::optional<Hjälpavsnittstext> FörstaHalvan(int q) {
    // Each case returns directly, so no break statements are needed and only the requested section
    // is built. A new case must also end in a return, otherwise control would run on into the next
    // section and deliver its text instead.
    switch (q) {
    // The introduction states the size of the help, 44 sections, as plain text. The figure has to
    // agree with the highest case in this file and with the upper bound in Hjälpavsnittet, so
    // adding a section means changing all three. The last row holds two blanks and is not an empty
    // row: the text ends in a row break followed by those blanks.
    case 1:
        return Avsnitt(u"OM HJÄLPEN I ZOK", {
            u"",
            u"Många som provar ZOK upptäcker aldrig allt som programmet kan göra. Därför har hjälpen byggts ut mycket och delats in i 44 avsnitt.",
            u"Läs gärna igenom alla avsnitten innan du börjar använda programmet. Det tar nära en timme, men avsnitten är fulla av tips om undervisningen och av steg-för-steg-beskrivningar som börjar med ÓGÖR SÅ HÄR:Ò.",
            u"",
            u"Inne i programmet når du alla avsnitten med knappen ÓAll hjälpÒ, och knappen ÓHjälp härÒ visar det viktigaste för just den meny du är i. Knapparna finns i alla menyer utom i det första fönstret, där du väljer enhet; de små rutor som öppnas bredvid en meny (till exempel facitvalet) har inga egna.",
            u"I startmenyn visar ÓHjälp härÒ avsnitten om det val som är markerat; med ÓLathundar och TabellerÒ markerat visar den det här avsnittet. Diamantdiagnosernas och lathundarnas menyer har inget eget avsnitt, och där gör ÓHjälp härÒ ingenting.",
            u"  ",
        });
    // This is the basic route from the start menu to the printed sheet, and section 3 refers back
    // to it by number instead of repeating the way to Uppgiftmenyn. The steps depend on their
    // order, because each ÓFortsättÒ names the menu in which the following row is carried out. The
    // figure of 66 moment is written out again in sections 15 and 23 and must be changed there as
    // well.
    case 2:
        return Avsnitt(u"GÖR MÅNGA UPPGIFTER AV SAMMA TYP ", {
            u"",
            u"Uppgifterna i ZOK är fördelade på 66 moment. Varje moment börjar från grunden, ofta på de första skolåren, och bygger upp i små steg till minst gymnasiets kurs 3c i de flesta momenten.",
            u"Var och en av de mer än 1500 uppgifterna slumpas av ett eget program. Det blir ÓSamma uppgift men olika svarÒ varje gång, så en elev som behöver öva kan på mindre än en minut få hur många liknande uppgifter som helst, med lösningar och förklaringar.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓUppgifter från valt / valda momentÒ i startmenyn.",
            u"ÓFortsättÒ (till Momentmenyn). Först frågar programmet i en dialogruta hur variablerna ska betecknas i ekvationer och annan algebra. Det förklaras i en gul ruta till höger. Svara ÓJaÒ eller ÓNejÒ.",
            u"ÓJag vill välja uppgifter själv från det markerade momentet.Ò är redan markerat.",
            u"Klicka på momentet.",
            u"ÓFortsättÒ (till Uppgiftmenyn).",
            u"Klicka på en uppgift som liknar den du vill ha och skriv in antalet uppgifter.",
            u"ÓAccepteraÒ. Programmet talar om ifall dubbletter har tagits bort, så det kan bli färre uppgifter än du bad om.",
            u"ÓFortsättÒ (till layoutmenyn). Välj hur uppgifterna ska skrivas ut.",
            u"ÓFortsättÒ (till Skrivutmenyn) och ÓSkriv utÒ.",
        });
    // Builds on section 2 for the way into Uppgiftmenyn and adds the repeated choice of one task
    // type at a time. Section 8 refers here for choosing through the menus. The closing two steps
    // are the same as the last two in section 2 apart from where the layout advice stands, so a
    // renamed menu or button has to be changed in both.
    case 3:
        return Avsnitt(u"GÖR DIAGNOS / LÄXUPPGIFTER / LÄXFÖRHÖR / TEST / PROV / ... ", {
            u"",
            u"GÖR SÅ HÄR:",
            u"Gå till Uppgiftmenyn så som det beskrivs tidigare i hjälpen (avsnitt 2).",
            u"Klicka på en uppgift och på ÓAccepteraÒ (en uppgift av den typen).",
            u"Klicka på nästa typ av uppgift och på ÓAccepteraÒ, och så vidare.",
            u"Vill du ha uppgifter från ett annat moment: ÓTill föregående menyÒ, välj momentet, ÓFortsättÒ tillbaka till Uppgiftmenyn och fortsätt att välja.",
            u"",
            u"När du har valt klart:",
            u"ÓFortsättÒ (till layoutmenyn). Välj hur uppgifterna ska skrivas ut.",
            u"ÓFortsättÒ (till Skrivutmenyn) och ÓSkriv utÒ.",
        });
    // The runs of one to four asterisks number the four ways of printing; they are ordinary
    // characters that Avsnitt passes on unchanged. Sections 15 and 16 refer here for the choice of
    // printout. Each group is a heading row followed by its advice, separated from the next by an
    // empty row, so a new way belongs before the final group or takes five asterisks.
    case 4:
        return Avsnitt(u"DINA VALDA UPPGIFTER KAN SKRIVAS UT PÅ MÅNGA OLIKA SÄTT", {
            u"",
            u"* MÅNGA UPPGIFTER FÖR ÖVNING I ELEVERNAS EGNA RÄKNEHÄFTEN:",
            u"Spara papper med kolumner. Välj i layoutmenyn ÓAntal kolumnerÒ (2 till 5), ÓTypstorlekÒ och ett av typsnitten Times New Roman, Arial eller Comic Sans MS, en ÓHuvudrubrikÒ och om du vill en ÓUnderrubrikÒ.",
            u"ÓFortsättÒ för att förhandsgranska i Skrivutmenyn, ÓTill föregående menyÒ för att ändra. Upprepa tills du är nöjd och klicka sedan på ÓSkriv utÒ.",
            u"",
            u"** EN UPPGIFT STORT PÅ ETT BLAD FÖR KOPIERING (konstruktioner, avläsning av grafer och diagram):",
            u"Välj 1 i ÓAntal kolumnerÒ och en större typstorlek, förhandsgranska och skriv ut.",
            u"",
            u"*** PROV MED PLATS FÖR LÖSNINGARNA PÅ SAMMA BLAD:",
            u"Välj ÓUppgifterna på rutigt provbladÒ. Programmet ordnar resten: uppgifterna under varandra till vänster och plats för lösningarna till höger. Du kan gå tillbaka och lägga till till exempel underrubriken för elevens namn och klass.",
            u"",
            u"**** MÅNGA UPPGIFTER SOM BARA KRÄVER SVAR ELLER ÄR HUVUDRÄKNING:",
            u"20 till 30 uppgifter får plats på en sida i flera kolumner, och eleverna skriver svaren i samma rutor som uppgifterna.",
        });
    // The three answers under ÓJAÒ run from the fullest to the shortest. For four tasks in a row
    // of the same type, the middle one gives a full solution for the first and only answers for
    // the other three. The round and square brackets quoted in the first answer are how a reader
    // recognises an explanation, so they are part of the information and not decoration.
    case 5:
        return Avsnitt(u"FACIT KAN SKRIVAS UT PÅ MÅNGA OLIKA SÄTT", {
            u"",
            u"När du har klickat på ÓSkriv utÒ frågar programmet om facit också ska skrivas ut.",
            u"",
            u"ÓJAÒ ger tre alternativ:",
            u"* Fullständiga lösningar med svar och ÓFörklaringarÒ till alla uppgifterna. Förklaringarna tar upp det som eleverna brukar fråga om och står alltid inom ( ) eller [  ].",
            u"** Samma sak, men bara för den första av flera uppgifter i följd av samma typ och endast svar till de andra (för en elev som övar på en typ av uppgift).",
            u"*** Endast svar till alla uppgifterna, till exempel vid rättning.",
            u"",
            u"I layoutmenyn väljer du kolumner och typstorlek för facit för sig. Mindre typstorlek och fler kolumner sparar papper. Med ÓVisa facitÒ i Skrivutmenyn förhandsgranskar du facit.",
            u"",
            u"ÓNEJÒ skriver bara ut uppgifterna.",
        });
    // The example 13070308 is read four digits at a time, two for the moment and two for the task:
    // 1307 is task 7 in moment 13 and 0308 is task 8 in moment 3. The escaped quotation marks
    // belong to the file contents being described. Section 8 uses the same example and refers here
    // for the folder, and section 21 refers here for saved choices. The three empty rows at the
    // end leave the text ending in three row breaks.
    case 6:
        return Avsnitt(u"SPARA / HÄMTA DINA EGNA GJORDA VAL AV UPPGIFTER ", {
            u"",
            u"Dina val kan sparas för senare bruk: till parallellklasser, till nästa läsår, till datorn hemma eller till kollegor.",
            u"",
            u"SPARA:",
            u"I Skrivutmenyn, före eller efter utskriften, leder ÓSpara dina val på filÒ till Spara/ Hämta / Byt namn ... -menyn.",
            u"Skriv ett namn i den vita rutan (vanliga regler för filnamn) och klicka på ÓJaÒ. Listan till höger visar sedan filen.",
            u"",
            u"HÄMTA:",
            u"Välj ÓHämta tidigare gjorda valÒ i startmenyn och ÓFortsättÒ. Svara på frågan om de vanliga variabelbeteckningarna.",
            u"ÓHämta fil med lagrade gjorda valÒ är redan markerat. Klicka på filen och på ÓJaÒ.",
            u"Klicka på ÓOKÒ när programmet frågar om du vill fortsätta (till layoutmenyn).",
            u"",
            u"BYTA NAMN ELLER TA BORT:",
            u"Markera vad du vill göra i samma meny och följ programmets anvisningar.",
            u"",
            u"VAR VALEN SPARAS:",
            u"Varje gång ZOK startar väljer du i det första fönstret (ÓVälj enhetÒ) den enhet som ZOK ska arbeta på, vanligen din hemmapp. Första gången något ska sparas skapar ZOK där mappen ZOKX/DinaVal, och dina sparade val är textfiler i den mappen.",
            u"Filerna kan öppnas i vilken textredigerare som helst. En fil som innehåller \"13070308\" mellan citattecken innehåller uppgift 7 i moment 13 och uppgift 8 i moment 3.",
            u"Filerna kan kopieras till samma mapp, ZOKX/DinaVal, på andra datorer.",
            u"",
            u"Mer om att välja ut uppgifter finns i avsnitt 8.",
            u"",
            u"",
            u"",
        });
    // The three methods differ in what changes: the first keeps tasks and answers and alters only
    // the order, the second keeps the order and alters the answers, and the third makes several
    // versions in one printout. Section 11 relies on the third when it explains how the PDF files
    // are named, so the two descriptions have to stay in step.
    case 7:
        return Avsnitt(u"GÖR B-, C-, ...VERSIONER / OMPROV TILL DINA PROV ", {
            u"",
            u"Det finns tre sätt att göra det svårare att skriva av från grannens prov.",
            u"",
            u"* SAMMA UPPGIFTER I EN ANNAN ORDNING (svaren är desamma, vilket underlättar rättningen):",
            u"Skriv ut en version. ÓTill föregående menyÒ (till layoutmenyn), välj ÓUtskrift i slumpad ordning.Ò i rutan till höger, ÓOKÒ i dialogrutan, ÓFortsättÒ (till Skrivutmenyn) och skriv ut. Upprepa så många gånger du behöver.",
            u"",
            u"** LIKNANDE UPPGIFTER MED ANDRA SVAR I SAMMA ORDNING:",
            u"ÓNy liknande slumpningÒ i Skrivutmenyn, ÓOKÒ (till layoutmenyn) och ÓFortsättÒ.",
            u"",
            u"*** FLERA VERSIONER PÅ EN GÅNG:",
            u"I rutan bredvid knappen ÓSkriv utÒ skriver du direkt hur många olika versioner du vill ha (önskat av lärare som ger individuella läxor). Med det här sättet får varje version, om du vill, endast svar i facit, utan lösningar.",
        });
    // For the handwritten file every task takes exactly four digits, so the leading zeros matter.
    // Moment 3, task 8 is 0308; written as 38 after 1307 the row would be 130738, which no longer
    // divides into groups of four. The section refers to 3 for the menus and to 6 for the folder,
    // while section 6 refers back here, so the pair must be renumbered together.
    case 8:
        return Avsnitt(u"UPPGIFTERNA I ZOK - OLIKA SÄTT ATT VÄLJA UT ", {
            u"",
            u"BÄTTRE ÖVERBLICK:",
            u"Uppgiftmenyn visar bara ungefär 15 uppgifter åt gången. För att få överblick väljer du ÓUtskrift av ZOK:s innehållÒ i startmenyn, ÓFortsättÒ (till Innehållsmenyn) och ett moment.",
            u"ÓKort + Mer detaljerad beskrivningÒ lägger till detaljerna bakom varje slumpning (till exempel endast positiva lösningar, endast heltal, reella rötter, syftet med uppgiften).",
            u"ÓFortsättaÒ leder till layoutmenyn, där en lämplig layout redan är ifylld, och ÓFortsättÒ där till Skrivutmenyn, som visar allt som momentet erbjuder, en rad för varje uppgift. Den korta beskrivningen ryms oftast på en eller två sidor; den detaljerade blir längre för de stora momenten (för moment 23 med 95 uppgifter fem sidor). ÓSkriv utÒ lägger det på papper.",
            u"",
            u"VÄLJA UT UPPGIFTER:",
            u"* Välj i menyerna så som det beskrivs i avsnitt 3.",
            u"** Anteckna moment- och uppgiftsnummer på papper från överblicken först och välj efteråt.",
            u"*** Skriv filen med valen direkt: öppna vilken textredigerare som helst och skriv varje uppgift som fyra siffror (två för momentet, två för uppgiften), alla på en rad mellan två citattecken utan mellanslag, till exempel \"13070308\". Spara filen i mappen ZOKX/DinaVal på den enhet du väljer när ZOK startar (avsnitt 6).",
            u"Hämta den sedan med ÓHämta tidigare gjorda valÒ. Du kan lägga till, ta bort och flytta uppgifter och spara valen igen.",
        });
    // The order of the groups matters: the last one says that an added task ends up last and can
    // be moved as described above, which points at the group about changing places. Moving that
    // group below the last one would break the reference. Several task numbers are separated by
    // commas here, and section 16 repeats that rule for its own removal step.
    case 9:
        return Avsnitt(u"ÄNDRA DINA GJORDA VAL AV UPPGIFTER", {
            u"",
            u"Du kan ändra ett val som du just har gjort eller har hämtat.",
            u"",
            u"TA BORT EN UPPGIFT:",
            u"ÓTa bort uppgift(er)Ò i Skrivutmenyn. Skriv uppgiftens nummer i dialogrutan (flera nummer skiljs åt med kommatecken) och klicka på ÓTa bortÒ. Du stannar i Skrivutmenyn, som visar valet utan de borttagna uppgifterna från sida 1.",
            u"",
            u"BYT PLATS PÅ EN UPPGIFT:",
            u"ÓByt plats på uppgiftÒ. Fyll i uppgiftens plats och den nya plats du vill ha och klicka på ÓFlytta uppgiftenÒ.",
            u"",
            u"LÄGG TILL UPPGIFT(ER):",
            u"Från Skrivutmenyn ÓTill föregående menyÒ tills du kommer till Uppgiftmenyn (eller till Momentmenyn för ett annat moment). Välj och klicka på ÓFortsättÒ (till layoutmenyn). Den tillagda uppgiften hamnar sist och kan flyttas så som det beskrivs ovan.",
        });
    // The second group ends with an instruction to finish as above, meaning the ÓRedigerat klartÒ
    // step in the first group, so the two cannot change places. The long warning row separates
    // what follows an edit from what does not: the text changes, while the figure and the answer
    // keep the numbers they were drawn with. A teacher who changes 5 to 8 in the text must
    // therefore alter the answer by hand.
    case 10:
        return Avsnitt(u"ÄNDRA TEXT I EN UPPGIFT / GÖR EGEN UPPGIFT", {
            u"",
            u"Texten i en uppgift kan ändras, till exempel för att sätta in elevernas namn, något aktuellt eller en födelsedagshälsning.",
            u"",
            u"REDIGERA TEXT:",
            u"ÓRedigera texten på en uppgiftÒ i Skrivutmenyn. Skriv uppgiftens nummer i dialogrutan och klicka på ÓFortsättÒ (till Redigeramenyn). Den gula rutan där innehåller alla anvisningar.",
            u"Ändra texten.",
            u"ÓRedigerat klartÒ (till layoutmenyn) och sedan ÓFortsättÒ för att förhandsgranska, eller ÓAvbryt utan att ändra någotÒ.",
            u"",
            u"OBSERVERA: Det är bara texten som ändras. Inget går sönder, vad du än skriver, men tecknen med särskilda funktioner som den gula rutan förklarar ritar fel om de används fel, till exempel ett bråk som saknar bråkstreck eller slut. Förhandsgranska därför. Figuren och svaret behåller de tal som slumpades; programmet räknar inte om något. Svaret ändrar du själv i svarsrutan, och figuren följer inte med. Kontrollera därför att text, figur och svar stämmer med varandra innan du skriver ut.",
            u"",
            u"GÖR EGEN UPPGIFT:",
            u"Välj en uppgift som du inte vill ha, utöver dem du vill ha, och öppna den i Redigeramenyn.",
            u"Radera allt både i uppgiftsrutan och i svarsrutan.",
            u"Skriv din egen uppgift till vänster och svaret (eller inget) i svarsrutan, och avsluta som ovan.",
        });
    // The first version keeps the name the teacher typed and numbering begins with the second, so
    // three versions saved as prov.pdf give prov.pdf, prov-2.pdf and prov-3.pdf, and there is no
    // file ending in -1. The reference to section 7 is where printing several versions at once is
    // explained.
    case 11:
        return Avsnitt(u"SKICKA  ZOK-MATERIAL TILL FRÅNVARANDE ELEVER", {
            u"",
            u"Allt som ZOK gör kan skrivas ut till en PDF-fil. Den som får filen behöver inte ha ZOK.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Klicka på ÓSkriv utÒ. I utskriftsdialogen som öppnas väljer du att skriva ut till en fil i PDF-format, och du skriver filens namn och väljer var den ska ligga.",
            u"Filen kan sedan skickas med e-post till eleverna.",
            u"",
            u"Skriver du ut flera versioner på en gång (avsnitt 7) hamnar den första i filen med det namn du gav och de följande i filer bredvid den, med -2, -3 och så vidare efter namnet: prov.pdf, prov-2.pdf, prov-3.pdf.",
        });
    // This section defines the search marks that the later sections use: 13 covers difficulty, 14
    // the abilities and 15 the search that combines them, and 15 refers back here twice. The
    // quoted labels are, as the row itself says, the names used in the selection box, so they
    // should be changed only together with that box. The question about variable names normally
    // comes when leaving the start menu; the quick list in section 25 asks it after the choice
    // instead.
    case 12:
        return Avsnitt(u"UPPGIFTERNA HAR OSYNLIGA SÖKMÄRKEN", {
            u"",
            u"Varje uppgift bär osynliga sökmärken som snabbslumpningen (avsnitt 15) använder:",
            u"* Sökord som ÓD - Direkt svar räckerÒ, ÓH - HuvudräkningÒ, ÓE - Eheter / OmvandlingarÒ och ÓT - TerminologiÒ (så heter de i snabbslumpningens ruta Ó5 Uppgiftstyp(er)Ò).",
            u"** De matematiska förmågor som uppgiften tränar (avsnitt 14). En uppgift kan träna flera.",
            u"*** Den bedömda svårighetsgraden vid varje skolår eller kurs (avsnitt 13). Den visas i Uppgiftmenyn när du klickar på uppgiften.",
            u"**** Om uppgiften är tänkt för miniräknare.",
            u"",
            u"För uppgifter med variabler frågar programmet i en dialogruta, en gång när du går vidare från startmenyn med ÓFortsättÒ (och i listan för visning när du har valt klart, avsnitt 25), om bara de vanligaste variabelbeteckningarna ska användas eller om beteckningarna ska slumpas friare. Det har lärare önskat vars elever blir osäkra när variabeln i en ekvation inte heter x.",
        });
    // The worked example shows why a grade cannot be derived from the level: moment 9, task 10 has
    // 7 in åk6, falls to 4 in åk9 and rises to 5 in kurs 1a. These are literal figures that do not
    // follow the task data, so a regraded task has to be corrected here by hand. The comparison
    // points 3, 4 and 7 all lie on the scale of nine steps given earlier in the section. Sections
    // 12 and 15 refer here.
    case 13:
        return Avsnitt(u"UPPGIFTERNAS SVÅRIGHETSGRAD BETYGSNIVÅ ? ", {
            u"",
            u"Uppgifterna har en svårighetsgrad och inte en betygsnivå. Att ange en betygsnivå bedömdes omöjligt.",
            u"Svårighetsgraden, på en skala i 9 steg, har satts från början och ofta reviderats, eftersom samma uppgift känns svårare lösryckt än i slutet av en serie uppgifter som bygger upp steg för steg.",
            u"",
            u"Som en grov vägledning motsvarar 4 det tidigare betyget G och 7 VG. Elever som klarar de flesta uppgifterna med svårighetsgrad 3 verkar nå betyget E i det nuvarande systemet.",
            u"",
            u"En uppgift som förekommer på flera stadier har fått en svårighetsgrad för varje skolår eller kurs för sig, bedömd utifrån erfarenhet just där. Graderna följer ingen fast regel mellan nivåerna: moment 9 uppgift 10 har till exempel 7 i åk6, 4 i åk9 och 5 i kurs 1a. Uppgiftmenyn visar graderna när du klickar på uppgiften.",
            u"Bedömningen på flera nivåer är till för snabbslumpningen (avsnitt 15).",
        });
    // The letters B and C in the two labels are the marks shown in the quick selection, and the
    // capital inside proCedurförmåga picks out the C that stands in front of it, so it should not
    // be evened out. The search itself is left to section 15, and section 12 refers here for the
    // list of abilities.
    case 14:
        return Avsnitt(u"MATEMATISKA FÖRMÅGORNA ENLIGT SKOLVERKET", {
            u"",
            u"Läraren ska väga in de matematiska förmågor som Skolverket anger vid betygssättningen. I Uppgiftmenyn förklarar en lista vad varje förmåga innebär.",
            u"",
            u"Många av de äldsta uppgifterna är märkta med begreppsförmåga och/eller procedurförmåga (ÓB - BegreppsförmågaÒ och ÓC - proCedurförmågaÒ i snabbslumpningen), eftersom programmet började som ett stöd för elever med luckor i grunderna. När programmet växte mot alla nivåer blev det svårare att säga vilka förmågor en uppgift främst tränar.",
            u"",
            u"Snabbslumpningen (avsnitt 15) kan söka på en eller flera förmågor.",
        });
    // The selections must be made before ÓSök matchande uppgifterÒ, since that step produces the
    // number of matches which the next one builds on. Asking for more than were found adds
    // variants: 10 matches and 25 wanted tasks means 15 further variants. The asterisk rows cover
    // five numbered boxes in four rows, because the last row takes boxes 4 and 5 together.
    // Sections 12, 13 and 14 refer here, and 16, 17 and 42 repeat its button names without giving
    // its number.
    case 15:
        return Avsnitt(u"SNABBSLUMPNINGEN I ZOK", {
            u"",
            u"Stora klasser, stor spridning och kraven på individanpassad undervisning gör att materialet måste gå av sig självt och aldrig ta slut. Varje uppgift slumpas på nytt, med fullständig lösning.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓSnabbslumpa uppgifterÒ i startmenyn och klicka på ÓFortsättÒ.",
            u"Svara på frågan om variabelbeteckningar (avsnitt 12). Sedan öppnas Snabbslumpningsmenyn.",
            u"Välj efter sökmärkena (avsnitt 12):",
            u"* I Ó1 Uppg. frånÒ intervallet av skolår eller kurser, från de första skolåren till kurserna i gymnasiets år 3.",
            u"** I Ó2 MiniräknareÒ om miniräknare är tillåten eller inte.",
            u"*** I Ó3 SvårighetÒ svårighetsgraden (avsnitt 13).",
            u"**** I Ó4 Klicka på önskade /Klicka bort ej önskade momentÒ ett, flera eller alla moment, och i Ó5 Uppgiftstyp(er)Ò en, flera eller alla av direkt svar, huvudräkning, enheter, terminologi och matematisk förmåga.",
            u"ÓSök matchande uppgifterÒ går igenom alla uppgifter, behåller träffarna i momentens nummerordning (moment 1 först, moment 66 sist) och visar hur många de är.",
            u"Skriv hur många uppgifter du vill ha. Fler än antalet träffar ger ytterligare varianter av de funna uppgifterna.",
            u"ÓSlumpa uppgifternaÒ. Programmet frågar om även ordningen mellan uppgifterna ska slumpas. Med ÓNejÒ kommer uppgifterna i sökningens ordning, moment för moment från det lägsta numret till det högsta.",
            u"ÓFortsättÒ (till layoutmenyn) och välj utskrift (avsnitt 4).",
            u"",
            u"Det hela tar mindre än en minut.",
        });
    // The answer about the order decides which tasks are used when there are more matches than
    // wanted. With 60 matches and 20 wanted, ÓNejÒ takes the first 20 in moment order, so the
    // later moments may be left out, while ÓJaÒ draws from all 60. A diagnosis has to touch every
    // chosen moment, hence ÓJaÒ here. Section 17 can answer ÓNejÒ because it asks for all the
    // matches.
    case 16:
        return Avsnitt(u"HJÄLP ELEVER MED BRISTER I FÖRKUNSKAPERNA ", {
            u"",
            u"För elever som gång på gång kör fast ger ZOK obegränsat många uppgifter med lösningar och förklaringar på vilken nivå som helst.",
            u"",
            u"FÖRST EN DIAGNOS:",
            u"ÓSnabbslumpa uppgifterÒ, ÓFortsättÒ och ÓJaÒ för de vanliga variabelbeteckningarna. Sedan skolåret eller kursen före elevens, svårighetsgrad 1 till 3, de moment du vill diagnostisera, ÓAlla typerÒ, ÓSök matchande uppgifterÒ, till exempel 20 till 30 uppgifter, ÓSlumpa uppgifternaÒ och ÓJaÒ på frågan om ordningen: då tas uppgifterna ur alla träffarna, från alla momenten. (Med ÓNejÒ tas de första träffarna i momentens ordning, och är de fler än du vill ha kommer de sista momenten aldrig med.)",
            u"ÓFortsättÒ (till layoutmenyn). Förhandsgranska och ta bort uppgifter du inte vill ha (deras nummer på en rad, åtskilda med kommatecken).",
            u"Skriv ut utan facit (avsnitt 4), sätt dig med eleven och lyssna.",
            u"",
            u"SEDAN ENKLA ÖVNINGAR:",
            u"En typ av uppgift i taget: terminologi, enheter, en förmåga, huvudräkning med bråk, procent, decimaltal, potenser, rötter eller logaritmer. Huvudräkning med heltal är ett eget moment (avsnitt 42).",
            u"Ge ett litet prov med lösningar som eleven kan öva på (spara valet), och sedan ett nytt liknande prov genom ÓHämta tidigare gjorda valÒ.",
            u"Börja lågt, höj ribban steg för steg och uppmuntra.",
        });
    // The three groups go from the whole moment, through the 16 most necessary tasks, to a search
    // limited to difficulty 1 to 2 that is widened to 1 to 3 later. Section 18 quotes the heading
    // of the third group as well as this section's number, so rewording that heading means
    // changing the quotation too. ÓNejÒ on the order loses nothing here, because all the matches
    // are taken.
    case 17:
        return Avsnitt(u"EN ELEV HAR MISSAT ETT HELT MOMENT", {
            u"",
            u"En elev som har missat ett helt moment och måste komma ikapp vid sidan av de vanliga lektionerna kan få hjälp på tre nivåer.",
            u"",
            u"ELEV SOM ÄR AMBITIÖS:",
            u"ÓUppgifter från valt / valda momentÒ i startmenyn, ÓFortsättÒ, ÓJaÒ i dialogrutan om variablerna, klicka på momentet, ÓJag vill ha en uppgift av varje på det markerade momentet.Ò och ÓFortsättÒ (till layoutmenyn).",
            u"Skriv ut med svar och lösningar (programmet föreslår oftast layouten). Eleven arbetar i egen takt.",
            u"",
            u"ELEV PÅ MEDELNIVÅ:",
            u"Samma sak med ÓJag vill ha de 16 nödvändigaste uppgifterna på momentetÒ. Kontrollera resultatet och komplettera med det som behövs, eller gå vidare till den tredje nivån.",
            u"",
            u"ELEV SOM KÄMPAR FÖR ETT E.",
            u"ÓSnabbslumpa uppgifterÒ, ÓFortsättÒ, ÓJaÒ i dialogrutan om variablerna (till Snabbslumpningsmenyn), elevens skolår eller kurs, miniräknare ÓEj tillåtetÒ, svårighetsgrad 1 till 2, momentet, ÓAlla typerÒ, ÓSök matchande uppgifterÒ, alla träffarna, ÓSlumpa uppgifternaÒ, ÓNejÒ i dialogrutan om ordningen och ÓFortsättÒ (till layoutmenyn).",
            u"Skriv ut med svar, lösningar och förklaringar. Spara valet så att du kan ge liknande blad tills de första stegen sitter. Upprepa sedan med svårighetsgrad 1 till 3, och så vidare.",
        });
    // Advice only, with no steps of its own: for pupils who find the subject harder it points to
    // the third group in section 17 by both number and heading. The quoted heading there must
    // remain recognisable for the reference to be of use.
    case 18:
        return Avsnitt(u"ELEV SOM HATAR MATTE", {
            u"",
            u"Elever som hatar matte var ofta duktiga tidigare och skyller på en tidigare lärare.",
            u"Med dem kan det räcka att spela med: ge några uppgifter som de säkert klarar, uppmuntra mycket, håll de nya uppgifterna lätta och repetera så att de hänger med. Efter ett tag nöjer sig de som kan inte längre med ett E.",
            u"",
            u"För dem som har det svårare gäller, när kontakten väl är etablerad, sättet i avsnitt 17 (ÓELEV SOM KÄMPAR FÖR ETT EÒ).",
        });
    // The quick selection is mentioned here by name and not by section number, so this text is
    // unaffected if section 15 is renumbered. The same holds for the courses, which are given by
    // their names. The heading ends in a blank that reaches the caller unchanged.
    case 19:
        return Avsnitt(u"UNDERSTIMULERADE ELEVER ", {
            u"",
            u"ZOK började som ett stöd för svaga elever, och elever som tyckte att programmet var enformigt var ett problem. Momenten har därför byggts ut uppåt för elever som vill gå vidare på egen hand, och många moment slutar nu med något att bita i för de snabbaste. Det hittar du med snabbslumpningen och hög svårighetsgrad.",
            u"",
            u"I år 9 kan elever förberedas för gymnasiet med uppgifter från kurs 1b eller 1c med lösningar och svar, eller till och med från kurs 2b, där många har det svårt med algebra och analytisk geometri.",
        });
    // The count in the first row can be checked against the rest: one alternative in columns and
    // three test sheets make the four for paper, and showing one task at a time makes five. The
    // label about changing colours has a blank before its closing mark; it is part of the quoted
    // text. The colours last until the return to the start menu, which is why ordinary sheets can
    // also appear coloured in Skrivutmenyn. The closing row covers sections 21 to 39 as a range.
    case 20:
        return Avsnitt(u"MER OM LAYOUTMENYN INFÖR UTSKRIFT  /  VISNING ", {
            u"",
            u"Layoutmenyn har fem alternativ i rutan ÓVälj metod vid visning / utskriftÒ till vänster, fyra av dem för papper.",
            u"",
            u"En ÓHuvudrubrikÒ går att få på nästan varje utskrift och föreslås ofta utifrån den väg du tog till layoutmenyn. Programmet minskar typstorleken vid behov så att även en lång rubrik ryms på en rad, och gör likadant med ÓUnderrubrikÒ. En knapp lägger in en rad för namn och klass som underrubrik.",
            u"Typsnittet Times New Roman föreslås första gången. Alternativen är Arial och Comic Sans MS. Valet gäller all text i uppgifterna. Huvudrubriken, underrubriken och sidnumret skrivs alltid med Comic Sans MS.",
            u"",
            u"Med ÓUppgifterna efter varandra i kolumner enligt val här till vänsterÒ föreslår programmet fungerande värden för kolumner och typstorlek (ingen ruta får vara tom). Du förhandsgranskar genom att gå mellan layoutmenyn och Skrivutmenyn.",
            u"Skrivutmenyn bryter rader och sidor precis som på papperet: det du ser på skärmen är det som kommer på papperet, med samma uppgifter på samma sida och i samma kolumn.",
            u"",
            u"Med ett av provbladen, ÓUppgifterna på rutigt provbladÒ, ÓUppgifterna på linjerat provbladÒ eller ÓUppgifterna på omönstrat provbladÒ, står uppgifterna under varandra till vänster, och platsen för lösningarna till höger beräknas för varje uppgift. Programmet föreslår typstorlek 10 på provbladet och 3 kolumner med typstorlek 9 i facit. Typstorlekarna, typsnittet och facits antal kolumner kan du ändra, men välj inte en mycket större typstorlek än förslaget: då går texten in i rutorna.",
            u"",
            u"VARNING: Växlar du mellan menyer eller alternativ kan typsnittet ändras eller en rubrik försvinna. Kontrollera därför före den sista utskriften.",
            u"",
            u"Väljer du ÓVisa en uppgift i taget på projektorduk eller direkt på tavlanÒ blir ÓÄndra färger vid din visning på duken / tavlan Ò tillgänglig. Den erbjuder färgpar från svart på vitt till vitt på svart. Visningen börjar svart på vitt. De färger du väljer gäller sedan tills du går tillbaka till startmenyn, och under tiden visar Skrivutmenyn även vanliga blad i de färgerna.",
            u"Mer om att använda projektor finns i avsnitt 21 till 39.",
        });
    // Works as an index to what can be projected, and so holds more section numbers than its
    // neighbours: single ones such as 6, 20, 22, 23, 24, 25, 41 and 42, and the ranges 26 to 29,
    // 31 and 32, and 33 to 38. Check it first whenever a section is moved or inserted, since a
    // shifted range would still look plausible while leading to the wrong tools.
    case 21:
        return Avsnitt(u"VISA ZOKMATERIAL MED PROJEKTOR ", {
            u"",
            u"Med layoutmenyns ÓVisa en uppgift i taget på projektorduk eller direkt på tavlanÒ kan alla valda uppgifter visas med projektor. ÓVisa nästa uppgiftÒ och ÓVisa föreg. uppgiftÒ stegar mellan dem, och för varje uppgift växlar du med ÓVisa facitÒ (alltid med lösning och eventuella förklaringar) och ÓVisa uppgiftenÒ. Text och bakgrund kan få vilken som helst av 16 färger (avsnitt 20).",
            u"",
            u"EXEMPEL på vad du kan visa:",
            u"Uppgifter som valts och sparats för lektionen eller tidigare (avsnitt 6).",
            u"Uppgifter som du snabbt når vid plötsliga frågor (avsnitt 25).",
            u"Det färdiga urvalet för genomgång av ett moments grunder (avsnitt 22).",
            u"De Ó16 snabbaÒ på ett moment (avsnitt 23).",
            u"Alla uppgifter på ett moment (avsnitt 22).",
            u"En version av ett gammalt, det senaste eller ett kommande prov (avsnitt 6).",
            u"",
            u"Utöver slumpade uppgifter kan du visa geometriska figurer (avsnitt 31 och 32), diagram av flera slag (avsnitt 33 till 38), enhetscirkeln (avsnitt 41), grafer i koordinatsystem (avsnitt 26 till 29), de fyra räknesätten med heltal utan miniräknare på alla stadier (avsnitt 42) samt avläsningsövningar och demonstrationer (avsnitt 24).",
        });
    // The choice for a walkthrough brings its own layout, with showing one task at a time already
    // selected, so the steps go straight through the layout menu. Printing the same selection
    // therefore needs an extra choice there, which the last row explains. Section 21 refers here
    // twice, once for the walkthrough selection and once for all tasks in a moment. It is also the
    // last section in this function's range.
    case 22:
        return Avsnitt(u"INTRODUCERA  / SAMMANFATTA ETT MOMENT ", {
            u"",
            u"Varje moment bygger upp i små steg och blandar uppgifter för elevernas eget arbete med uppgifter som passar för genomgång. Nästan varje moment har ett färdigt urval av uppgifter som lämpar sig för genomgång och repetition av momentet med projektor. Det hämtas på några sekunder och är användbart både när ett moment introduceras och vid snabb repetition.",
            u"",
            u"GÖR SÅ HÄR:",
            u"ÓUppgifter från valt / valda momentÒ i startmenyn och ÓFortsättÒ.",
            u"ÓJaÒ eller ÓNejÒ i dialogrutan om variablerna (till Momentmenyn) och klicka på momentet.",
            u"ÓJag vill ha urval för min genomgång av grunderna på momentetÒ.",
            u"ÓFortsättÒ (till layoutmenyn), där ÓVisa en uppgift i taget på projektorduk eller direkt på tavlanÒ redan är valt.",
            u"ÓFortsättÒ till visningen.",
            u"",
            u"Urvalet kan också ges till eleverna som övning, läxa, prov eller repetition, utskrivet på papper genom att du väljer det i layoutmenyn. Som alltid kommer samma uppgifter med andra svar varje gång.",
        });
    // Every number from 1 to 22 has a case and Hjälpavsnittet passes on no others, so this branch
    // is not reached by that route. It gives the function a result for any int, and if a case were
    // removed the caller would get an empty optional instead of a wrong section.
    default:
        return std::nullopt;
    }
}

// Sections 23 to 34: classroom use, graphs and the first drawing tools.
std::optional<Hjälpavsnittstext> AndraHalvanFörsta(int q) {
    // Same pattern as the switch above, for the next range of numbers. The case labels carry the
    // full section number and do not restart at 1, so q is passed through without any offset and
    // can be compared directly with the numbers quoted in the texts.
    switch (q) {
    // The doubled acute accents stand where quotation marks would, the same convention that the
    // headings of sections 31, 32 and 39 to 41 use, so a search for the heading must use those
    // characters. The button for the 16 most necessary tasks is quoted in sections 17 and 42 as
    // well. Here the moment is clicked first and the button afterwards, whereas section 42 gives
    // the opposite order for its shortcut.
    case 23:
        return Avsnitt(u"´´16 SNABBA´´FÖR REPETITION, VARIATION, ... ", {
            u"",
            u"Ungefär fyrtio av de 66 momenten erbjuder ´´16 snabba´´. Ett sådant blad har 16 elementära uppgifter på momentet, endast svar, inga hjälpmedel, 5 till 10 minuter, med andra tal varje gång. Det övar det som alla elever antas kunna redan, och layoutmenyn föreslår det som ett färdigt blad för direkt utskrift.",
            u"",
            u"EXEMPEL på användning:",
            u"Efter genomgång eller repetition av momentet.",
            u"Upprepade gånger, eller som läxa, för svaga elever.",
            u"Som paus när klassen går på tomgång.",
            u"Som en stående punkt på varje lektion för att hålla alla moment levande.",
            u"Eleverna tävlar mot sitt eget antal rätt; målet är alla rätt.",
            u"Eleverna rättar själva eller varandras, och läraren ibland.",
            u"Uppgifterna visas en i taget med projektor.",
            u"",
            u"GÖR SÅ HÄR:",
            u"ÓUppgifter från valt / valda momentÒ i startmenyn och ÓFortsättÒ.",
            u"Svara ÓJaÒ eller ÓNejÒ i dialogrutan om variablerna (till Momentmenyn) och klicka på momentet.",
            u"Klicka på ÓJag vill ha de 16 nödvändigaste uppgifterna på momentetÒ.",
            u"ÓFortsättÒ (till layoutmenyn) och ÓFortsättÒ (till Skrivutmenyn).",
            u"",
            u"Programmet väljer oftast hela layouten så att de 16 uppgifterna ryms på ett blad. Ryms inte en slumpning går du tillbaka till layoutmenyn och väljer fler kolumner eller mindre typstorlek tills den gör det.",
        });
    // The suggestions name tasks by fixed numbers, for example tasks 4 to 13 in moment 39, tasks 1
    // to 24 and 26 in moment 40, and tasks 12, 15, 17 and 18 in moment 23. They are only text, so
    // they do not follow if a moment's tasks are reordered. The marks around ÓMENÒ show that they
    // are used for plain emphasis too, not just for button names.
    case 24:
        return Avsnitt(u"DEMONSTRATIONER / AVLÄSNINGAR I KLASSRUMMET", {
            u"",
            u"ZOK kan användas för att demonstrera och öva avläsningar med klassen, från de första skolåren till gymnasiets år 3.",
            u"",
            u"Ett sätt är att välja uppgifter i förväg så att de hittas snabbt på lektionen, till exempel klockuppgifterna med analoga och digitala klockor, uppgift 4 till 13 i moment 39, avläsningarna på tallinjen, uppgift 1 till 24, och koordinatuppgiften 26 i moment 40, diagrammen, frekvenstabellen och normalfördelningskurvan i moment 8, och linjerna, parablerna och tredjegradskurvorna i uppgift 12, 15, 17 och 18 i moment 23.",
            u"Grafer i koordinatsystem ger många figurer för att läsa av koordinater, funktionsvärden, lutning, extrempunkter, nollställen, definitionsmängd och värdemängd.",
            u"",
            u"ÓMENÒ en lektion går inte att förutse. En särskild meny hittar därför snabbt en lämplig uppgift (avsnitt 25).",
            u"",
            u"Utöver uppgifterna visar särskilda menyer:",
            u"Allt om grafer i koordinatsystem (avsnitt 26 till 29).",
            u"Vilket rätblock som helst, eller trianglar med höjder (avsnitt 31 och 32).",
            u"Diagram med innehåll som du väljer (avsnitt 33 till 38).",
            u"Enhetscirkeln för trigonometrin (avsnitt 41).",
        });
    // The question about variable names comes after ÓJag har valt klartÒ here, not before the
    // choice as in the ordinary routes, so these steps cannot simply be copied from section 2. One
    // click means one variant: four clicks on the coordinate task give four. The start menu label
    // is quoted both times with a blank before its closing mark. Sections 12, 21 and 24 refer
    // here.
    case 25:
        return Avsnitt(u"SNABBHJÄLP VID AKUTA FRÅGOR I KLASSRUMMET", {
            u"",
            u"När en fråga dyker upp under en lektion tar det tid att hitta en lämplig uppgift bland de nära 1800. Startmenyn har därför valet ÓJag vill snabbt nå viss(a) uppgift(er) i ZOK Ò, som leder direkt till en lista med ett tiotal rubriker och under dem uppgifter som har bedömts vara användbara då och då.",
            u"",
            u"GÖR SÅ HÄR (ett exempel som hittar uppgiften med fyra slumpade punkter att läsa av i ett koordinatsystem):",
            u"Klicka på ÓJag vill snabbt nå viss(a) uppgift(er) i ZOK Ò i startmenyn. Listan öppnas direkt.",
            u"Under rubriken ÓUPPGIFTER I KOORDINATSYSTEMÒ klickar du på ÓAvläs koordinaterna för fyra punkter i ett koordinatsystemÒ, till exempel fyra gånger (en ruta till höger visar att fyra varianter är valda).",
            u"Klicka på ÓJag har valt klartÒ.",
            u"ÓJaÒ eller ÓNejÒ för variabelbeteckningarna (till layoutmenyn, där ÓVisa en uppgift i taget på projektorduk eller direkt på tavlanÒ redan är valt).",
            u"ÓFortsättÒ till visningen. Vill du hellre skriva ut uppgifterna väljer du ett annat alternativ i layoutmenyn först.",
            u"",
            u"Du kan välja flera olika uppgifter och spara valen till en senare lektion.",
        });
    // The labels in these steps stand between straight quotation marks instead of the emphasis
    // marks, so they come out as ordinary characters. The limits of 10 graph types and 5 tangents
    // are given again in section 28 and have to agree with it. Displaying and printing are left to
    // section 29, and further graphs in the same figure to 28.
    case 26:
        return Avsnitt(u"VISA GRAFER MED KÄNDA KOEFFICIENTER", {
            u"",
            u"För en eller flera grafer vars koefficienter du känner, att visa i klassen eller rita på A4-papper.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj \"Rita grafer i koordinatsystem\" i startmenyn.",
            u"\"Fortsätt\" (till Rita grafer menyn), som börjar med graf nummer ett.",
            u"Välj graftyp bland de 10 i listan.",
            u"Fyll i koefficienterna efter mönstret som visas.",
            u"Ange x-värdena för de punkter där du vill ha tangenter (högst 5).",
            u"Ändra axlarnas intervall om du vill.",
            u"",
            u"Fler grafer i samma figur: avsnitt 28. Att visa grafen i klassen eller rita den på papper: avsnitt 29.",
        });
    // The example can be checked by hand. For y = 0,25x³ − 3x the slope is 0,75x² − 3, which is
    // zero at x = −2 and x = 2; the values there are −2 + 6 = 4 and 2 − 6 = −4, the requested
    // maximum and minimum. The four numbers are typed as x1, y1, x2, y2, so swapping two of them
    // asks for another curve. Section 28 goes on with the same function.
    case 27:
        return Avsnitt(u"BEGÄR KOEFFICIENTER TILL ÖNSKADE GRAFER", {
            u"",
            u"Koefficientservicen ger räta linjer, andragradskurvor och tredjegradskurvor med önskade egenskaper: genom givna punkter, med given lutning i en punkt, med max eller min i givna punkter eller med givna nollställen.",
            u"Den är tänkt för dina egna grafer (som kan ritas på papper, avsnitt 29) och för användning direkt i klassen: sambandet mellan en funktions koefficienter och dess graf, mellan grafens nollställen och ekvationens rötter, och grafisk lösning av ekvationssystem, även med funktioner av högre grad som har jämna svar (avsnitt 28).",
            u"",
            u"GÖR SÅ HÄR (tredjegradskurvan med max i (−2, 4) och min i (2, −4)):",
            u"ÓFunktioner / Ekvationer med vissa egenskaperÒ i startmenyn.",
            u"ÓFortsättÒ (till koefficientservicen).",
            u"ÓKoefficienter till en funktionÒ.",
            u"Alternativet Ó7/ Tredjegradskurva med max/min i (x1,y1) och min/max i (x2,y2)Ò.",
            u"Skriv −2, 4, 2 och −4 i tur och ordning i de vita rutorna.",
            u"ÓVisaÒ. Programmet visar y = 0,25x³ − 3x.",
            u"",
            u"Att visa och skriva ut grafen: avsnitt 29.",
        });
    // Both curves pass through the two points: at x = −2 the quadratic gives −5 + 4 + 5 = 4 and at
    // x = 2 it gives −5 − 4 + 5 = −4, like the cubic. Setting them equal gives (x + 5)(x² − 4) =
    // 0, so they also meet at x = −5, where y = −16,25. The zeros in 0,25, 0, −3 and 0 must be
    // entered, as the cubic has four coefficients and the missing terms keep their places.
    case 28:
        return Avsnitt(u"MÅNGA GRAFER I SAMMA KOORDINATSYSTEM", {
            u"",
            u"Rita grafer menyn visar 10 typer av grafer, högst 5 åt gången i samma koordinatsystem, var och en med högst 5 tangenter på valda ställen.",
            u"",
            u"Exemplet visar grafisk lösning av ett system med en andragradskurva och en tredjegradskurva: tredjegradskurvan y = 0,25x³ − 3x från avsnitt 27, med max i (−2, 4) och min i (2, −4), och andragradskurvan y = −1,25x² − 2x + 5 genom samma två punkter, som koefficientservicen också ger som i avsnitt 27.",
            u"",
            u"GÖR SÅ HÄR:",
            u"ÓRita grafer i koordinatsystemÒ i startmenyn.",
            u"ÓFortsättÒ (till Rita grafer menyn), som börjar med graf nummer ett.",
            u"Markera ÓAndragradskurvaÒ och fyll i −1,25, −2 och 5 uppifrån till vänster.",
            u"Klicka på graf nummer 2 (alternativet 2 i rutan ÓKoefficienterna gäller nu graf nummer 1Ò), markera ÓTredjegradskurvaÒ och fyll i 0,25, 0, −3 och 0.",
            u"",
            u"Att visa och skriva ut: avsnitt 29.",
        });
    // Two routes meet in the graph menu and differ in one respect: coming from the coefficient
    // service the boxes are already filled, while from the drawing choice they have to be filled
    // in as in section 26. Sections 26, 27 and 28 all leave display and printing to this one, so a
    // change in the printing steps is made here only. Position is measured from the top and left
    // edges of the A4 sheet.
    case 29:
        return Avsnitt(u"VISA GRAFERNA / RITA DEM PÅ PAPPER", {
            u"",
            u"Graferna i avsnitt 26 till 28 tas fram antingen genom startmenyns ÓFunktioner / Ekvationer med vissa egenskaperÒ, koefficienterna och sedan ÓVisa / Rita grafenÒ, och då är koefficienterna redan ifyllda, eller genom ÓRita grafer i koordinatsystemÒ, och då fyller du i dem som i avsnitt 26. Båda vägarna leder till grafmenyn, där fler grafer kan läggas till (avsnitt 28).",
            u"Storleken är från början lämplig för visning. ÓVisa graf(erna)Ò visar graferna för klassen, eller förhandsgranskar dem. Olämpliga axelintervall ändrar du genom att gå tillbaka.",
            u"",
            u"RITA DIN FIGUR PÅ PAPPER",
            u"I Skrivutmenyn är storleken från början inställd för visning. Vill du ha en stor figur att kopiera, så att eleverna kan mäta och läsa av, klickar du direkt på ÓSkriv utÒ.",
            u"I menyn där du väljer x- och y-axlarnas utsträckning kan du också ange den utskrivna storleken och platsen, i millimeter från A4-bladets övre och vänstra kant, på millimetern när, till exempel för att fylla en lucka på ett blad som du har skrivit i ett ordbehandlingsprogram. Klicka sedan på ÓVisa graf(erna)Ò och ÓSkriv utÒ.",
        });
    // The roots ±2 and ±3 give (x² − 4)(x² − 9), and multiplying out gives x^4 − 13x² + 36, since
    // −9 − 4 = −13 and 4 · 9 = 36. With r = x² the pq formula gives 6,5 ± 2,5, that is 9 and 4,
    // which are the two values in the last step. Multiplying the equation by a number other than
    // zero keeps the roots, but it does change the graph in the final row apart from its zeros.
    case 30:
        return Avsnitt(u"BEGÄR KOEFFICIENTER TILL EKVATIONER MED ÖNSKADE LÖSNINGAR", {
            u"",
            u"Koefficientservicen ger en ekvation av grad 2 till 5 med de rötter du vill ha.",
            u"",
            u"GÖR SÅ HÄR (rötterna +2, −2, +3 och −3):",
            u"ÓFunktioner / Ekvationer med vissa egenskaperÒ i startmenyn och ÓFortsättÒ.",
            u"ÓKoefficienter till en ekvationÒ.",
            u"Klicka på Ó3/ Fjärdegradsekvation med rötterna x1, x2, x3 och x4Ò.",
            u"Fyll i de önskade rötterna i rutorna längst ned och klicka på ÓVisaÒ.",
            u"Ekvationen blir x^4 − 13x² + 36 = 0. Den kan multipliceras med vilket tal som helst utom noll och behåller ändå sina rötter. Den löses genom att sätta x² = r, lösa med pq-formeln och sedan lösa x² = 4 och x² = 9.",
            u"",
            u"Avsnitt 27 och 28 ger funktioner för användning i klassen: hur linjära grafer, polynomgrafer, trigonometriska grafer och exponentialgrafer ser ut; nollställen, extrempunkter, lutning, skärning med y-axeln, definitionsmängd och värdemängd; att läsa av f(x), och x för ett givet f(x); och grafisk lösning av ekvationssystem, olikheter och ekvationer.",
            u"",
            u"ÓKoefficienter till en ekvationÒ ger nollställen för grafisk lösning med fler slags grafer än ÓKoefficienter till en funktionÒ erbjuder, till exempel genom att visa y = x^4 − 13x² + 36 och dess nollställen.",
        });
    // Corner numbers are joined without a separator, so edge 12 means the edge between corners 1
    // and 2, the same as 21, and has nothing to do with there being 12 edges or with ring 12. An
    // angle takes three digits with the vertex in the middle: 123 is the angle at corner 2 between
    // the edges or diagonals to 1 and 3. Section 32 refers here for the way into the drawing menu.
    case 31:
        return Avsnitt(u"VISA / RITA TREDIMENSIONELLT RÄTBLOCK MED ´´TILLBEHÖR´´", {
            u"",
            u"Verktyget ritar ett rätblock att visa i klassen eller skriva ut.",
            u"",
            u"GÖR SÅ HÄR:",
            u"ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn.",
            u"ÓFortsättÒ (till Välj vad ZOK skall rita - menyn) och markera ÓRätblockÒ.",
            u"ÓFortsättaÒ (till rätblocksmenyn). ÓFörhandsgranskaÒ visar ett exempel på ett rätblock med olika markeringar.",
            u"",
            u"ANTINGEN:",
            u"Prova att ta bort, ändra och lägga till i förslaget som visas tills du förstår allt.",
            u"ELLER:",
            u"ÓRensa alla rutorÒ och ange längd, bredd och höjd (rätblocket ritas i de givna proportionerna).",
            u"",
            u"Hörnen är numrerade 1 till 8, vilket en markering vid ett hörn visar i förhandsgranskningen. Var och en av de 12 kanterna, som namnges med sina två hörn i valfri ordning, kan få ett tecken eller en text mitt på kanten (texten ÓUppeÒ på kant 12 eller 21, mellan hörn 1 och 2, hamnar överst på framsidan).",
            u"Ytterligare en kant markeras genom att du klickar på en ledig av ringarna (alternativknapparna) 2 till 12 och anger dess hörnnummer och text. Diagonaler fungerar likadant med ringarna 1 till 6 (till exempel diagonal 17 eller 71 med texten RD för rymddiagonalen).",
            u"Hur tydlig figuren blir beror på synvinklarna åt sidan och i höjdled, som du kan ändra. Vinklar anges med tre siffror, med spetsen i hörnet med den mittersta siffran, och markeras med en båge eller ett rätvinkelstecken och eventuell text. Figuren kan vridas medan markeringarna står upprätt.",
            u"",
            u"EXEMPEL på användning: visa att rymddiagonalerna möts i en punkt, en figur för att beräkna rymddiagonalen, och utskrift i vald storlek och på vald plats på A4-papper, på millimetern när.",
        });
    // A single blank in an angle's box is not the same as an empty box: the blank counts as text,
    // so the arc is drawn with nothing visible beside it, while an empty box draws no arc.
    // Sections 33 and 41 use a lone blank in a similar way. A height can meet the extension of the
    // base, which happens when the triangle has an obtuse angle at the base.
    case 32:
        return Avsnitt(u"VISA / RITA TRIANGEL MED ´´TILLBEHÖR´´", {
            u"",
            u"Verktyget ritar en triangel att visa i klassen eller skriva ut, och du når det på samma väg som rätblocket (avsnitt 31).",
            u"",
            u"GÖR SÅ HÄR:",
            u"Markera ÓTriangelÒ i Välj vad ZOK skall rita - menyn och klicka på ÓFortsättaÒ (till triangelmenyn). ÓFörhandsgranskaÒ visar ett exempel på en triangel med markeringar.",
            u"",
            u"ANTINGEN:",
            u"Prova att ändra i förslaget.",
            u"ELLER:",
            u"ÓRensa alla rutorÒ och ange sidornas längder (triangeln ritas i de givna proportionerna).",
            u"",
            u"Hörnen är numrerade 1 till 3, vilket markeringar i deras rutor visar i förhandsgranskningen. Var och en av de 3 sidorna kan få ett tecken eller en text mitt på sidan.",
            u"En vinkel kan få ett tecken eller en text, och allt som skrivs i en vinkels ruta ritar också en båge i vinkeln. Ett enda mellanslag ger alltså bara bågen.",
            u"Ett klick ritar ett rätvinkelstecken i den valda vinkeln, och ett annat ritar höjden mot den valda sidan eller de valda sidorna, med ett eventuellt tecken eller en text där höjden möter basen eller basens förlängning.",
            u"Figuren kan vridas medan markeringarna står upprätt.",
            u"",
            u"EXEMPEL på användning: höjderna som möts i en punkt inuti eller utanför triangeln, kateterna i en rätvinklig triangel som höjder, snabba figurer till uppgifter om Pythagoras sats och trigonometri, och utskrift i vald storlek och på vald plats på A4-papper, på millimetern när, till exempel en stor bild att kopiera så att eleverna kan mäta vinkelsumman med gradskiva.",
        });
    // A bar is drawn for each row whose left box has text, and a lone blank counts, which is why
    // the empty chart needs one blank with the value zero: it gives a bar without height or
    // visible label. The misleading chart works by cutting the axis: starting at 90, the values 92
    // and 98 are drawn with heights 2 and 8, so one looks four times the other. The patterns 0 to
    // 7 are eight in all.
    case 33:
        return Avsnitt(u"VISA / RITA STAPELDIAGRAM ÖVER DINA ÖNSKADE DATA", {
            u"",
            u"Verktyget ritar ett stapeldiagram med högst 12 staplar att visa eller skriva ut.",
            u"",
            u"Till exempel:",
            u"En omröstning i klassen.",
            u"Svarsfrekvenser i en enkät eller på ett prov.",
            u"Medelvärde, median och typvärde avlästa i ett stapeldiagram.",
            u"Hur stapeldiagram kan vilseleda.",
            u"Ett tomt diagramunderlag som eleverna ritar i.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Startmenyns val för att rita, markera ÓStapeldiagramÒ i Välj vad ZOK skall rita - menyn och ÓFortsättaÒ (till stapeldiagrammenyn). ÓFörhandsgranskaÒ visar ett exempel.",
            u"ANTINGEN:",
            u"Prova att ändra i förslaget.",
            u"ELLER:",
            u"ÓRensa alla rutorÒ. Skriv en rubrik om du vill, texter vid spetsarna av den vågräta och den lodräta axeln om du vill, den lodräta axelns slutvärde och dina data: en stapel ritas för varje rad vars vänstra ruta har en text, och i den högra rutan väljer ett tal 0 till 7 stapelns mönster. Klicka sedan på ÓFörhandsgranskaÒ.",
            u"",
            u"ETT VILSELEDANDE DIAGRAM: låt y-axeln börja på ett värde över noll men under det minsta värdet i dina data och svara ja på ÓSkall Y-axelns start \"skrynklas\"?Ò, så att y-axelns början ritas bruten. Det överdriver proportionerna mellan staplarna.",
            u"ETT TOMT DIAGRAMUNDERLAG: ÓRensa alla rutorÒ, eventuell rubrik och axeltexter, den lodräta axelns största värde och ett mellanslag (ett osynligt tecken) i en vänster ruta med värdet noll.",
            u"",
            u"Diagrammet kan skrivas ut i vald storlek för kopiering, eller i vald storlek och på vald plats, på millimetern när, till ett annat dokument som till exempel ett prov.",
        });
    // The window has one row more than the chart can draw, so a value entered in row 21 does not
    // appear; the text says so to spare the teacher a search for the missing bar. The steps are
    // left to section 33, which means that a change to the procedure there has to hold for this
    // chart too. The limit of two characters concerns the text under each bar.
    case 34:
        return Avsnitt(u"VISA / RITA STOLPDIAGRAM ÖVER DINA ÖNSKADE DATA", {
            u"",
            u"Verktyget ritar ett stolpdiagram med högst 20 stolpar, för när det behövs många staplar och texten under varje stapel (stolpe) behöver högst två tecken. Fönstret har 21 rader, men bara de 20 första ritas.",
            u"",
            u"Till exempel:",
            u"Andelen flickor och pojkar i procent i skolans klasser.",
            u"Elevernas poäng i en frågesport med deras initialer under stolparna.",
            u"Medelvärde, median och typvärde i ett stolpdiagram.",
            u"Resultat av många upprepade försök.",
            u"Hur stolpdiagram kan vilseleda.",
            u"",
            u"Hur det går till beskrivs i avsnitt 33; menyerna fungerar likadant.",
        });
    // Sections 23 to 34 all have a case, so a call through Hjälpavsnittet does not end here.
    // Should a case be taken out, the empty optional tells the caller that the section does not
    // exist.
    default:
        return std::nullopt;
    }
}

// Sections 35 to 44: the chart tools, mental arithmetic, the formula editor
// and in-service training.
std::optional<Hjälpavsnittstext> AndraHalvanAndra(int q) {
    // Holds the last range of sections. A section after 44 would be added here, together with a
    // higher upper bound in Hjälpavsnittet; without the new bound the case would exist but never
    // be reached by the lookup.
    switch (q) {
    // The class form 10 <= v < 15 puts a value of exactly 15 in the following class, so
    // neighbouring classes do not overlap. An empty class must be entered as 0 because the bars
    // take their places in the order of the values: for 4, 0, 6, leaving out the 0 would put the 6
    // in the second class. The vertical axis must reach at least the longest bar, so a largest
    // value of 17 needs an end value of 17 or more.
    case 35:
        return Avsnitt(u"VISA / RITA HISTOGRAM ÖVER DINA ÖNSKADE DATA", {
            u"",
            u"ZOK kan demonstrera för klassen, eller rita på papper, ett histogram med högst 12 staplar (klasser). Histogram används när det finns för många olika värden, resultat eller poäng för att varje värde ska få en egen stapel.",
            u"",
            u"EXEMPEL på användning:",
            u"Elevernas resultat på idrottsdagen (kast, längdhopp, 1000 m).",
            u"Hur man läser ett histogram.",
            u"Att föra in data i en frekvenstabell (momentet ÓDiagram - Gauss - Tolka - RitaÒ).",
            u"Att välja en lämplig klassindelning; en klass skrivs \"10 ==> 15\" eller \"10 <= v < 15\".",
            u"Regeln att alla klasser måste ha samma bredd, annars vilseleder diagrammet.",
            u"Att uppskatta medelvärdet ur ett histogram.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn).",
            u"Markera ÓHistogramÒ och klicka på ÓFortsättaÒ (till ÓRita ett histogramÒ). ÓFörhandsgranskaÒ visar ett exempel.",
            u"ANTINGEN:",
            u"Ändra, ta bort och lägg till i exemplet tills du förstår det.",
            u"ELLER:",
            u"Börja med ÓRensa alla rutorÒ. Fyll i en rubrik och texterna vid spetsarna av den vågräta och den lodräta axeln om du vill.",
            u"Börjar inte den första klassen på noll svarar du ja på ÓSkall x-axelns start \"skrynklas\"?Ò, så att x-axeln ritas bruten, och ser till att x-skalan börjar på den första klassens startvärde.",
            u"Ange ett slutvärde för den lodräta axeln som är minst lika stort som den längsta stapeln.",
            u"Skriv klassernas värden i den övre raden, 0 för en tom klass (annars hamnar de andra staplarna på fel ställen).",
            u"Använd talen 0 till 7 i den nedre raden för att ge staplarna olika mönster.",
            u"Förhandsgranska och justera.",
            u"",
            u"ZOK ritar diagrammet på papper för kopiering till eleverna, eller i vald storlek, på millimetern när, till ett annat dokument som till exempel ett prov.",
        });
    // The meteorology example fits the limit exactly: three weeks with one reading a day are 3 · 7
    // = 21 values. The two ways of labelling the x-axis, text or a scale, exclude each other in
    // the steps, and the teacher is asked to try both. The closing row about printing is repeated
    // word for word in sections 35, 37 and 38, so a change of wording concerns all four.
    case 36:
        return Avsnitt(u"VISA / RITA LINJEDIAGRAM ÖVER DINA ÖNSKADE DATA", {
            u"",
            u"ZOK kan demonstrera, eller rita på papper, ett linjediagram med högst 21 y-värden, för att visa hur något förändras med tiden (en hastighet, en inkomst, en temperatur).",
            u"",
            u"EXEMPEL på användning:",
            u"Fysik: temperaturen i en termos över tiden, med en skala under x-axeln.",
            u"Meteorologi: lufttrycket under tre veckor, med förkortade veckodagar under x-axeln.",
            u"Kemi: vikten av något som brinner på en våg.",
            u"Matematik: det löpande medelvärdet av upprepade tärningskast.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn).",
            u"Markera ÓLinjediagramÒ och klicka på ÓFortsättaÒ (till ÓRita ett linjediagramÒ). ÓFörhandsgranskaÒ visar ett exempel.",
            u"Ta bort, ändra och lägg till i exemplet tills du förstår det, och växla i förhandsgranskningen mellan text och tal under x-axeln.",
            u"Bygg ditt eget diagram genom att utgå från exemplet och ändra det till dina egna värden. Prova båda sätten (text under x-axeln, skala på x-axeln).",
            u"",
            u"ZOK ritar diagrammet på papper för kopiering till eleverna, eller i vald storlek, på millimetern när, till ett annat dokument som till exempel ett prov.",
        });
    // Takes up to 21 points, the same number as the line chart in section 36, but here each point
    // has its own pair of values instead of following one after another in time. The steps build
    // on the example and do not start by clearing the boxes, unlike the charts in sections 33, 35
    // and 38, so there is no second route introduced by ELLER.
    case 37:
        return Avsnitt(u"VISA / RITA PLOTTNINGSDIAGRAM ÖVER DINA ÖNSKADE DATA", {
            u"",
            u"ZOK kan demonstrera, eller rita på papper, ett plottningsdiagram med högst 21 punkter, för att illustrera ett möjligt samband mellan två variabla storheter och för att demonstrera regression vid positiv eller negativ korrelation.",
            u"",
            u"EXEMPEL på användning:",
            u"Hur positiv, negativ och ingen korrelation ser ut.",
            u"Elevernas missade poäng på ett matematikprov mot deras uppskattade sömn natten före.",
            u"Poäng på ett språkprov mot poäng i matematik.",
            u"Regression i ett diagram med korrelation.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn).",
            u"Markera ÓPlottningsdiagramÒ och klicka på ÓFortsättaÒ (till ÓRita ett PlottningsdiagramÒ). ÓFörhandsgranskaÒ visar ett exempel.",
            u"Ändra i exemplet, växla till text på x-axeln, prova de tre valen för att rita linjer i diagrammet och experimentera med värdena i kolumnerna.",
            u"Bygg ditt eget diagram genom att utgå från det förhandsgranskade exemplet.",
            u"",
            u"ZOK ritar diagrammet på papper för kopiering till eleverna, eller i vald storlek, på millimetern när, till ett annat dokument som till exempel ett prov.",
        });
    // Only the proportions between the values count, as the sector sizes are worked out from them:
    // 1, 1 and 2 give 90, 90 and 180 degrees, and so do 5, 5 and 10. The listed fractions of a
    // turn all give whole degrees, from 180 for 1/2 down to 36 for 1/10, which suits a protractor.
    // The halving sum stays below one turn: after 1/16 it is 15/16, with 1/16 left.
    case 38:
        return Avsnitt(u"VISA / RITA CIRKELDIAGRAM ÖVER DINA ÖNSKADE DATA", {
            u"",
            u"ZOK kan demonstrera, eller rita på papper, ett cirkeldiagram med högst 12 sektorer, som visar proportionerna mellan storheter som sektorer av en cirkel.",
            u"",
            u"EXEMPEL på användning:",
            u"Elevernas röster i valet av elevrepresentant.",
            u"En stor utskrift som kopieras för övning i att mäta med gradskiva.",
            u"Grader mot 1/2, 1/3, 1/4, 1/5, 1/6, 1/8 och 1/10 varv och mot procent av ett varv.",
            u"Geometriuppgifter med en urtavla.",
            u"Formeln för en sektors area.",
            u"Summan 1/2 + 1/4 + 1/8 + 1/16 + ... som aldrig fyller cirkeln.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn).",
            u"Markera ÓCirkeldiagramÒ och klicka på ÓFortsättaÒ (till ÓRita ett cirkeldiagramÒ). ÓFörhandsgranskaÒ visar ett exempel.",
            u"ANTINGEN:",
            u"Ändra i exemplet.",
            u"ELLER:",
            u"Klicka på ÓRensa alla rutorÒ, skriv värden i några av de vänstra rutorna och förhandsgranska (ZOK beräknar alla sektorernas storlek).",
            u"Lägg till texter till några värden och förhandsgranska igen.",
            u"Slå på visningen av de inskrivna sektorvärdena och av varje sektors andel av varvet i procent.",
            u"Prova de tre sätten att markera sektorvinkeln vid medelpunkten, och ge sektorerna ett av 8 mönster.",
            u"",
            u"ZOK ritar diagrammet på papper för kopiering till eleverna, eller i vald storlek, på millimetern när, till ett annat dokument som till exempel ett prov.",
        });
    // For 41 sorted numbers the median is the 21st. Counting it in both halves gives 21 numbers in
    // each, so the quartiles are the 11th and the 31st, single numbers as the last row says;
    // leaving it out would give halves of 20 and quartiles between two numbers. The same holds for
    // any count that is one more than a multiple of 4. Sorting must come first, because it makes
    // the median and quartile buttons available, and the box plot needs their results.
    case 39:
        return Avsnitt(u"VISA / RITA STAMBLADSDIAGRAM MED ´´TILLBEHÖR´´", {
            u"",
            u"Stambladsdiagrammet är ett hjälpmedel för att sortera många tal, och steget från det till ett lådagram är ett sätt att lära ut minsta värde, nedre kvartil, median, övre kvartil, största värde, kvartilavstånd, variationsbredd och spridning.",
            u"",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn). Markera ÓStambladsdiagramÒ och klicka på ÓFortsättaÒ (till ÓRita ett stambladsdiagramÒ). ÓFörhandsgranskaÒ visar ett exempel.",
            u"",
            u"Exemplets tal i de vänstra rutorna är osorterade, så att du kan visa hur osorterade data förs in på raderna.",
            u"",
            u"ÓSortera talenÒ visar samma tal i ordning och gör ÓVisa medianenÒ, ÓVisa nedre kvartilenÒ och ÓVisa övre kvartilenÒ tillgängliga.",
            u"",
            u"ÓVisa medianenÒ visar i detalj hur det mittersta talet hittas (medelvärdet av de två mittersta talen när de är två). Kvartilknapparna gör detsamma för kvartilerna.",
            u"",
            u"ÓFörhandsgranskaÒ markerar sedan median och kvartiler i färg i rutorna och i fetstil i diagrammet.",
            u"",
            u"När median och kvartiler är beräknade blir ÓRita lådagram med dessa värdenÒ tillgänglig. Den leder till ett lådagram med de värdena (avsnitt 40).",
            u"",
            u"Färdiga datamängder kan hämtas i det övre vänstra hörnet och ändras fritt. Den första av de fyra har 41 tal och är den lättaste för att hitta median och kvartiler (41 är 25 plus en multipel av 4, och vid sådana antal är median och kvartiler enskilda tal). De andra tre ger de tre fall där median eller kvartiler är medelvärdet av två tal.",
        });
    // Can be reached in two ways: with values carried over from the sorted data in section 39, or
    // directly with values typed in. The quartiles and the median divide the data into four parts
    // of 25%, so the box from lower to upper quartile covers the middle 50%. With quartiles 12 and
    // 20 and extremes 5 and 29, the interquartile range is 8 and the full range 24.
    case 40:
        return Avsnitt(u"VISA / RITA LÅDAGRAM MED ´´TILLBEHÖR´´", {
            u"",
            u"Lådagrammet visar fördelningen och spridningen av värdena i en datamängd, till exempel en klass resultat på ett prov eller flera klassers resultat på samma prov.",
            u"",
            u"Antingen kommer du från ett stambladsdiagram, som har sorterat data och hittat minsta och största värde, median och kvartiler, eller så börjar du här.",
            u"",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn). Markera ÓLådagramÒ och klicka på ÓFortsättaÒ (till ÓRita ett lådagramÒ). ÓFörhandsgranskaÒ visar ett exempel.",
            u"",
            u"Byt ut rubriken och värdena (minsta värde, nedre kvartil och så vidare) mot dina egna.",
            u"",
            u"För avläsningsövningar inför klassen kan samma diagram visa ett, några eller alla av: lägsta värde, nedre kvartil, median, övre kvartil, högsta värde, andelen i procent mellan kvartilerna (25% i varje del), kvartilavstånd och variationsbredd.",
        });
    // The suggested value shows the spiral arc: minus 2,2 in radians with pi is −2,2 · 180 = −396
    // degrees, one full turn and 36 degrees more in the negative direction. Typed in the row for
    // radians without pi it would be only about −126 degrees, so the row must be named exactly.
    // The own text and choices 3 to 6 cancel each other, and a lone blank as own text leaves the
    // point unmarked.
    case 41:
        return Avsnitt(u"VISA / RITA ENHETSCIRKEL MED ´´TILLBEHÖR´´", {
            u"",
            u"Enhetscirkeln är ett hjälpmedel i trigonometriundervisningen:",
            u"En tom enhetscirkel som visas eller skrivs ut stort för kopiering.",
            u"Definitionerna av sinus och cosinus.",
            u"Värdemängderna för tangens och cotangens.",
            u"Beviset för att sinus i kvadrat plus cosinus i kvadrat är ett.",
            u"Radianer mot grader, med vinklar i radianer eller i radianer med pi.",
            u"",
            u"GÖR SÅ HÄR:",
            u"Välj ÓRita Diagram / Geometrifigurer / EnhetscirkelnÒ i startmenyn och ÓFortsättÒ (till Välj vad ZOK skall rita - menyn).",
            u"Markera ÓEnhetscirkelnÒ och klicka på ÓFortsättaÒ (till ÓRita vinklar i enhetscirkelnÒ). ÓFörhandsgranskaÒ visar ett exempel med två radier.",
            u"ANTINGEN:",
            u"Ändra i exemplet.",
            u"ELLER:",
            u"Klicka på ÓRensa alla rutorÒ och förhandsgranska en tom cirkel, som kan skrivas ut i vald storlek.",
            u"Skriv en vinkel, till exempel 83 grader, i en av de fyra kolumnerna och förhandsgranska (fönstret visar också vinkeln i radianer utan och med pi).",
            u"Ändra den till exempelvis minus 2,2 på raden ÓVinkelstorlek i radianer med piÒ.",
            u"Kryssa i ÓVinkelbåge vid origoÒ och förhandsgranska. En vinkel större än ett varv får en spiralbåge, och vinkeln räknas om till grader och till radianer utan pi.",
            u"Variera ÓVinkelbågestart på x-axelnÒ för att hålla isär bågarna för flera radier.",
            u"Prova ÓVinkelbeteckning vid origoÒ och ÓMarkering mitt på radienÒ.",
            u"",
            u"Punkten där en radie möter cirkeln får en beteckning på ett av sex sätt: 1 egen text (ett klick på val 3 till 6 tömmer den egna texten, och ett klick i rutan för egen text tar bort markeringen i val 3 till 6), 2 ett enda mellanslag för ingen text, 3 vinkeln i grader, 4 i radianer, 5 i radianer med pi, 6 punktens koordinater (cosinus och sinus).",
            u"Streckade linjer kan dras från punkten till axlarna, och upp till fyra radier ritas på en gång.",
            u"",
            u"ZOK ritar figuren på papper för kopiering till eleverna, eller i vald storlek, på millimetern när, till ett annat dokument som till exempel ett prov.",
        });
    // Describes three routes, and the order of clicks matters in the quick one: the button for the
    // 16 tasks comes before the moment, and that leads straight to the quick question menu. The
    // last route goes through the quick selection instead, because this moment covers whole
    // numbers; there natural and negative numbers are removed so that fractions, decimals and the
    // like remain. Section 16 refers here for mental arithmetic with whole numbers.
    case 42:
        return Avsnitt(u"HUVUDRÄKNING ELLER MED PAPPER OCH PENNA ALLA NIVÅER", {
            u"",
            u"Huvudräkningsuppgifter görs i huvudet eller med papper och penna, på alla nivåer. Uppgifter med andra tal än heltal beskrivs sist.",
            u"",
            u"Huvudräkningsmenyn erbjuder, utöver de klassiska multiplikationstabellerna, uppgifter som frågar efter en faktor i en multiplikation, summan eller en term i en addition, differensen eller en term i en subtraktion, eller kvoten, täljaren eller nämnaren i en division.",
            u"Räknesätten kan blandas, det som efterfrågas kan blandas inom varje räknesätt, båda kan blandas, och negativa heltal kan blandas in i alltihop.",
            u"",
            u"VÄLJA ALLT SJÄLV:",
            u"ÓUppgifter från valt / valda momentÒ i startmenyn, ÓFortsättÒ och svara på frågan om variablerna (till Momentmenyn).",
            u"Momentet Ó(Huvud-) Räkna utan miniräknare LMHGyÒ och ÓFortsättÒ (till huvudräkningsmenyn ÓRäkning utan miniräknareÒ).",
            u"ÓJag vill göra uppgifter självÒ och ÓFortsättÒ (till ÓSkapa övningar på huvudräkningÒ).",
            u"Markera räknesätten och typen eller typerna, fyll i gränserna för talen A och B och ange antalet uppgifter.",
            u"ÓFortsättÒ (till Layoutmenyn) och ÓFortsättÒ (till Skrivutmenyn).",
            u"I huvudräkningsmenyn leder ÓJag vill välja bland snabba färdiga förslagÒ till snabbfrågemenyn nedan, ÓJag vill till menyn med överslagsberäkningarÒ till Uppgiftmenyn för momentet ÓÖverslagsberäkningÒ och ÓDiamantdiagnoserÒ till diagnosbladen.",
            u"",
            u"DET SNABBA SÄTTET:",
            u"Klicka i Momentmenyn först på ÓJag vill ha de 16 nödvändigaste uppgifterna på momentetÒ och sedan på momentet Ó(Huvud-) Räkna utan miniräknare LMHGyÒ. Det leder direkt till snabbfrågemenyn.",
            u"Välj ett, flera eller alla räknesätt och en svårighetsgrad 1 till 5, slumpa uppgifterna och fortsätt till Layoutmenyn. Ge om du vill en huvudrubrik, fortsätt till Skrivutmenyn och prova flera svårighetsgrader.",
            u"",
            u"HUVUDRÄKNING MED ANDRA TAL ÄN HELTAL:",
            u"ÓSnabbslumpa uppgifterÒ i startmenyn, ÓFortsättÒ och ÓJaÒ på frågan om variablerna (till Snabbslumpningsmenyn).",
            u"ÓAlla nivåerÒ, miniräknare ÓEj tillåtetÒ, ÓAlla nivåerÒ för svårighetsgraden och ÓMarkera alla momentÒ.",
            u"Ta bort naturliga och negativa tal, kryssa bara i ÓH - HuvudräkningÒ, ÓSök matchande uppgifterÒ och välj det antalet.",
            u"ÓSlumpa uppgifternaÒ, ÓJaÒ på frågan om ordningen, och ÓFortsättÒ (till Layoutmenyn).",
            u"Gå igenom uppgifterna i fyra kolumner eller en i taget med projektor.",
        });
    // Deliberately short on steps: the reader is sent to the twelve demonstration examples, a
    // number that is fixed in the text and has to be changed if examples are added or removed. The
    // blanks after the dots in the heading are passed on as written.
    case 43:
        return Avsnitt(u"SKRIV UTTRYCK MA, FY, KE, TK, ...  ", {
            u"",
            u"I formelskrivaren hjälper bara att prova sig fram. Titta först på de tolv demonstrationsexemplen, börja sedan enkelt och förhandsgranska ofta.",
            u"Det är lika roligt som ett medelsvårt korsord.",
            u"",
            u"Lycka till!",
        });
    // The last section, whose number is the total announced in section 1. It describes a use of
    // the program and has neither steps nor references to other sections, so it can be reworded
    // without touching the rest.
    case 44:
        return Avsnitt(u"FORTBILDNING FÖR  LÄRARE  ", {
            u"",
            u"ZOK kan användas i lärares fortbildning.",
            u"Ett komplett moment med lösningar, förklaringar och facit kan fungera som en lärobok i det momentet.",
            u"Lärare i grundskolan kan se vad som väntar deras elever på gymnasiet och göra material till elever som vill förbereda sig för det.",
        });
    // Every number from 35 to 44 has a case above, so the lookup does not get this far. Numbers
    // above 44 are stopped earlier, in Hjälpavsnittet, and give the same empty optional.
    default:
        return std::nullopt;
    }
}

}  // namespace

// Gives access to one string for the whole program. It is created empty at the first call and
// returned by reference, so an assignment through the result is seen by every later caller,
// whereas copying the result into a QString variable gives a separate value. The language makes
// the creation itself happen once, but nothing here guards later reads and writes against each
// other, so use from several threads would need a lock. Despite the similar name, Hjälpavsnittet
// does not consult it.
QString& HjälpAvsnitt() {
    static QString avsnitt;
    return avsnitt;
}

// The ranges adjoin without gaps or overlap, so each number from 1 to 44 goes to exactly one
// function: 22 to the first, 23 and 34 to the second, 35 to the third. A case moved from one
// function to another needs the bounds moved with it; otherwise the number would reach a switch
// without that case and come back empty.
std::optional<Hjälpavsnittstext> Hjälpavsnittet(int q) {
    if (q >= 1 && q <= 22) return FörstaHalvan(q);
    if (q >= 23 && q <= 34) return AndraHalvanFörsta(q);
    if (q >= 35 && q <= 44) return AndraHalvanAndra(q);
    // Reached for zero, negative numbers and anything above 44. The caller must test the optional
    // before using it, since reading the value of an empty one through the dereference operator is
    // undefined behaviour.
    return std::nullopt;
}

}  // namespace zok
