#include "konformitet.h"

#include "konformitetsfixtur.h"
#include "vakthund.h"

#include "core/dispatcher.h"
#include "core/formelkontroll.h"
#include "core/korvarden.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "core/formelkod.h"
#include "core/layoutinstallningar.h"
#include "platform/inspelningsyta.h"
#include "typeset/sidskrivare.h"

#include "qt_utskrift.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace zok::test {

namespace {

constexpr int kPlats = 1;

// With ZOK_KONFORMITET_AVTRYCK set to a folder, the sweep writes every
// generated text and every recorded figure primitive of a topic into
// <folder>/moment-NN.txt, so two builds can be compared exercise by exercise
// (a refactoring must leave every file the same).
std::unique_ptr<std::ofstream>& Avtryck() {
    static std::unique_ptr<std::ofstream> fil;
    return fil;
}

void SkrivAvtryck(const std::string& rad) {
    if (auto& f = Avtryck()) *f << rad << '\n';
}

std::string Tal(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

void SkrivAvtryck(const std::vector<Ritning>& logg) {
    if (!Avtryck()) return;
    for (const Ritning& r : logg)
        SkrivAvtryck("  " + std::to_string(static_cast<int>(r.slag)) + " " + Tal(r.x1) + " " + Tal(r.y1) + " " +
                     Tal(r.x2) + " " + Tal(r.y2) + " " + Tal(r.radie) + " " + r.text.toStdString() + " " +
                     std::to_string(r.läge.linjebredd) + " " + Tal(r.läge.storlek));
}

// Forms that a type writes on purpose, with the reason. Every entry is one
// exercise type; nothing is allowed for a whole topic.
struct Avsiktlig {
    int moment, nr;
    unsigned former;
    const char* varför;
};
const std::vector<Avsiktlig>& AvsiktligaFormer() {
    static const std::vector<Avsiktlig> lista = {
        // Percent: texts written as the exercise types have always written
        // them, a lone "#" that the line breaking closes at its word, and an
        // answer heading left bold (the rest of the answer is bold).
        // Money: 5's worked solution leaves "%# av lånet" and "¶ #" open and
        // its answer writes "Ó#22400 kr #Ò"; 17's question opens "#8,86 euro?"
        // and never closes it.
        // Prefixes: 57's answer closes a "#" it never opened.
        {16, 57, ObalanseradEnhet, "svarets \"V# \" utan början"},
        {46, 5, ObalanseradEnhet, "\"%#\" och \"¶ #\" i lösningen, \"kr #Ò\" i svaret"},
        {46, 17, ObalanseradEnhet, "frågans \"#8,86 euro?\" stängs aldrig"},
        {47, 53, ObalanseradEnhet, "frågan har ett enda \"#\", efter \"kr\""},
        {47, 68, ObalanseradEnhet | ObalanseradFetstil, "\"%#\" i det större svaret, svaret i fetstil"},
        {47, 72, ObalanseradEnhet, "\"volymprocent#\" utan början efter det andra talet"},
        {47, 74, ObalanseradEnhet, "\"procentenheter#\" utan början"},
        // Rational expressions: many answers open bold on "Svar:" and again
        // on the fraction and close it once ("ÓSvar: #Óß3÷2d¶Ò#"); 14's and
        // 21's answers have three "#" ("#ÓSvar: #ßad÷bc¶Ò# "); 21's question
        // opens a unit it never closes, over its row break; 25's question
        // closes one it never opened; 32's condition leaves its last unit
        // open ("#b ¥ 0 ").
        {4, 9, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        {4, 10, ObalanseradFetstil, "\"ÓSvar: #Ó ß...¶Ò #\""},
        {4, 12, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        {4, 13, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        {4, 14, ObalanseradEnhet, "\"#ÓSvar: #ß...¶Ò# \""},
        {4, 21, ObalanseradEnhet, "\"#Dividera \" stängs aldrig; \"#ÓSvar: #ß...¶Ò# \""},
        {4, 24, ObalanseradFetstil, "\"ÓSvar:  #Óx^2»Ò#\""},
        {4, 25, ObalanseradEnhet, "frågans \"¶# \" utan början"},
        {4, 30, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        {4, 31, ObalanseradFetstil, "\"ÓSvar: #Óx får inte vara 3Ò.#\""},
        {4, 32, ObalanseradFetstil | ObalanseradEnhet | ÖppenEnhet, "\"ÓSvar: #Óß...¶Ò#\", villkoret \"#b ¥ 0 \" öppet"},
        {4, 33, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        {4, 34, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        {4, 35, ObalanseradFetstil, "\"ÓSvar: #Óß...¶Ò#\""},
        // Derivatives: 17's short answer closes bold after "Svar:" and again
        // after the unit ("ÓSvar:Ò ... m/sek²Ò").
        {7, 17, ObalanseradFetstil, "\"ÓSvar:Ò ... m/sek²Ò\" i svaret"},
        // 49 and 56 close a unit on the row of f '(d) they never opened;
        // 60's answer opens "#" once more than it closes ("x^n»#  är #Ó");
        // 67's B/ row closes a unit it never opened; 71's second answer
        // form opens bold twice ("Ó f '(x) = Óß"); 77's second form starts
        // with "ÒellerÓ" after the first has closed bold.
        {7, 49, ObalanseradEnhet, "\"f '(d) = s# \" i lösningen"},
        {7, 56, ObalanseradEnhet, "\"f '(d) = s# \" i lösningen"},
        {7, 60, ObalanseradEnhet, "\"f(x) = x^n»#  är #Ó\" i svaret"},
        {7, 67, ObalanseradEnhet, "\"ÓB/ f '(x) = 0Ò# \" i svaret"},
        {7, 71, ObalanseradFetstil, "\"#eller Óf '(x) = Óß...¶Ò# \" i svaret"},
        {7, 77, ObalanseradFetstil, "\"ÒellerÓ\" efter svarets första form"},
        {7, 86, ObalanseradEnhet, "svarets \"#ÓSvar: #f '(x) = ...Ò# \" har tre \"#\""},
        {7, 87, ObalanseradEnhet, "svarets \"#ÓSvar: #f '(x) = ...Ò# \" har tre \"#\""},
        // Algebra without exponents: 19's answer opens bold twice
        // ("#ÓÓSvar:Ò"), 24's worked solution closes one it never opened.
        {1, 19, ObalanseradFetstil, "\"ÓÓSvar:Ò\" i svaret"},
        {1, 24, ObalanseradFetstil, "\"4·3·2Ò#\" i lösningen"},
        // Algebra with parentheses: 24's answer line opens bold on "Svar: "
        // and on the expression but closes it once ("ÓSvar: #Ó...Ò#"), and
        // its note row ends with a lone "#" (".)# ").
        {3, 24, ObalanseradFetstil | ObalanseradEnhet, "\"ÓSvar: #Ó\" stängs en gång, \".)# \" i lösningen"},
        // 46's answer block has a lone "#" after the first root ("¿1« = 3# ").
        {3, 46, ObalanseradEnhet, "svarsblockets \"x¿1« = 3# \" stänger en enhet som aldrig öppnats"},
        // Algebra with negative exponents: 13's question puts "divisionen"
        // in a unit of its own and leaves the last "#" open after the two
        // powers ("#divisionen #3^-4» / 3^-5»# där ...").
        {5, 13, ObalanseradEnhet, "\"#divisionen #\" i frågan lämnar ett \"#\" öppet"},
        // Rounding: the answer's second line turns bold off after the
        // percentage, which it never turned on ("ungefär #1,3 %Ò#").
        {6, 27, ObalanseradFetstil, "\"%Ò\" utan \"Ó\" i svarets andra rad"},
        // Negative numbers: the temperature questions end "#5°C.Ò#"; the
        // polynomial rows keep a unit open over the row break ("]## +").
        // Other subjects: 10's question has a lone "#" before its row break
        // (" ?# "); 13's question opens a unit before the rate and never
        // closes it ("#8,87 euro?").
        {65, 10, ObalanseradEnhet, "frågan har ett ensamt \"#\" i \" ?# \""},
        {65, 13, ObalanseradEnhet, "frågan lämnar \"#8,87 euro?\" öppet"},
        // Physics: the texts as the types have always written them.
        {28, 16, ObalanseradEnhet | ÖppenEnhet, "svaret öppnar \"#1\" framför enheten och stänger aldrig"},
        {28, 23, ObalanseradEnhet, "fall 4: \"#100 cm d.v.s.\" stängs aldrig (fall 3 och 6 saknar \")\")"},
        {28, 33, ObalanseradFetstil, "svaret stänger fetstilen två gånger: \"ÓSvar:Ò Vilken sida som helstÒ\""},
        // Angles: 34's answer closes a unit it never opened ("ÓSvar: Â x = 92°Ò# ").
        {29, 34, ObalanseradEnhet, "svarets \"°Ò# \" utan början"},
        // The figure test exercises 46-54 write no short answer and the same
        // texts in the contents listings; 53 and 54 ask and answer nothing.
        {29, 46, SvaretLämnas | UtanListrad, "figurprov"},
        {29, 47, SvaretLämnas | UtanListrad, "figurprov"},
        {29, 48, SvaretLämnas | UtanListrad, "figurprov"},
        {29, 49, SvaretLämnas | UtanListrad, "figurprov"},
        {29, 50, SvaretLämnas | UtanListrad, "figurprov"},
        {29, 51, SvaretLämnas | UtanListrad | FigurtextUtanför | FigurMedMarginal,
         "figurprov; fälttexten kan hamna utanför rutan, den slumpvis vridna vinkelns strålar i marginalen"},
        {29, 52, SvaretLämnas | UtanListrad, "figurprov"},
        {29, 53, SvaretLämnas | UtanListrad | TomText | TomLösning, "figurprov utan texter"},
        {29, 54, SvaretLämnas | UtanListrad | TomText | TomLösning, "figurprov utan texter"},
        {28, 64, ObalanseradEnhet, "svaret \"#ÓSvar:Ò #Arean är 38 cm²# \" har tre \"#\""},
        {28, 65, ObalanseradEnhet, "svaret \"#ÓSvar:Ò #Arean är 32 cm²# \" har tre \"#\""},
        {28, 69, ObalanseradFetstil, "lösningen börjar med \"Ò\" utan att fetstil är på"},
        {28, 79, ObalanseradFetstil | ObalanseradEnhet,
         "svaret stänger fetstilen två gånger och har fem \"#\": \"#® 37¤#Ò cm# d.v.s. Óungefär #6,083 cm.Ò#\""},
        {28, 80, ObalanseradFetstil, "svaret stänger fetstilen två gånger: \"ÓSvar:Ò Vilken sida som helstÒ\""},
        {66, 5, LösFormelkod, "svaret \"Ó#ungefär R Õ #Ò \" före radbrytningen"},
        {66, 8, ObalanseradFetstil, "lösningens andra rad börjar med \"Ò\" utan att fetstil är på"},
        {66, 9, ObalanseradFetstil, "lösningen slutar med ett extra \"Ò\""},
        {66, 10, ObalanseradFetstil | ObalanseradEnhet, "frågan slutar med \"?Ò\", lösningen börjar med \"Ò\" och har \"(= cm³).#\""},
        {66, 19, ObalanseradEnhet, "\"3,6 km/h.)# \" och \"km/h.#Ò# \" i lösningen"},
        {66, 27, PunktMellanSiffror, "\"9.82 m/s²\" och \"9.80665 m/s²\" i slutkommentaren"},
        {53, 5, ObalanseradFetstil, "frågan slutar med \"Ò\" utan \"Ó\""},
        {53, 6, ObalanseradFetstil, "frågan slutar med \"Ò\" utan \"Ó\""},
        {53, 7, ObalanseradFetstil, "frågan slutar med \"Ò\" utan \"Ó\""},
        {53, 8, ObalanseradFetstil, "frågan slutar med \"Ò\" utan \"Ó\""},
        {53, 29, ObalanseradEnhet, "lösningsraderna \"]## + (...)# =#\""},
        {53, 30, ObalanseradEnhet, "lösningsraderna \"]## + (...)# =#\""},
        // Powers of ten: the answers of 19-22 end "»Ò# " with a lone "#",
        // 23's first row closes its unit twice, and 29's form 3 writes
        // "# # " after its number, before the row break.
        {57, 19, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {57, 20, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {57, 21, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {57, 22, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {57, 23, ObalanseradEnhet, "lösningsraden \"#(...»# = ...)# \""},
        {57, 29, LösFormelkod, "form 3: talet följs av \"# # \" före radbrytningen"},
        // Exponential equations: 11's answer row "#Óx = ß...¶# ( Ã 2,066Ò)#"
        // has three "#".
        {13, 11, ObalanseradEnhet, "svarsraden \"¶# ( Ã ...Ò)#\" har tre \"#\""},
        // Complex numbers: 5's short answer sets "i® a¤" outside a unit.
        {60, 5, LösFormelkod, "svaret \"±i® a¤\" utan enhetstecken"},
        // Numbers: the sums end "Summan är Ó0,8Ò#", and the exact sums of 29
        // set their terms in "# #" rows.
        {61, 24, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {61, 25, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {61, 26, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {61, 27, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {61, 28, ObalanseradEnhet, "svaret slutar med ett ensamt \"#\""},
        {61, 29, ObalanseradEnhet, "termerna står i \"# #\"-rader, svaret slutar med ett ensamt \"#\""},
        // Algebra with positive exponents: the texts as the types have
        // always written them.
        {2, 23, ObalanseradEnhet | LösFormelkod, "lösningen slutar med \") #  \", en enhet av två blanksteg"},
        {2, 26, ObalanseradFetstil, "svaret lämnar fetstilen på; lösningen slår av den"},
        {2, 37, LösFormelkod, "svarsradens radbrytning står inom \"#\"-paret"},
        {2, 40, LösFormelkod, "variant 3 sätter \"# # \" i svarsraden"},
        {2, 42, ObalanseradEnhet | LösFormelkod, "variant 1 börjar lösningens bråk med \"##\""},
        // Fractions: the answer line of 5 and the sorted fractions of 11
        // open a unit that runs to the end of the text; 17 switches bold on
        // three times and off once, so the whole answer prints bold.
        // Integrals: 18's bold integral row "Ó#È...dx #Ò " opens its unit
        // after the bold switch; 23's short answer "#ÓSvar: Värdet är ...# " leaves its
        // bold on; 25 asks nothing of its own (empty texts, a fixed figure);
        // 30 writes its placeholder also in a contents listing.
        {37, 18, ObalanseradEnhet, "integralraden \"Ó#È...dx #Ò \": enheten öppnas efter \"Ó\""},
        {37, 23, ObalanseradFetstil, "svaret \"#ÓSvar: Värdet är ...# \" utan \"Ò\""},
        {37, 25, TomText, "frågan och lösningen är tomma"},
        {37, 30, UtanListrad, "platshållaren skrivs även i innehållslistan"},
        {54, 5, ObalanseradEnhet | ÖppenEnhet, "svarsraden \"#ÓSvar: ...\" stängs vid textens slut"},
        {54, 11, ObalanseradEnhet | ÖppenEnhet, "de sorterade bråken står i en enhet till textens slut"},
        {54, 17, ObalanseradFetstil, "\"ÓSvar:Ó Bråken Ó ... Òär\": hela svaret i fetstil"},
        // Decimals: 1's worked solution opens three units and closes two; 22
        // and 23 open the question's unit and never close it; 24's worked
        // solution opens "#2961 / 1000 = 2,961.)" without a close; 25 and 26
        // end the asked product with "# # ".
        {55, 1, ObalanseradEnhet, "lösningen \"(0,037 = #... # = #... # = ß37÷1000¶)#\", fem \"#\""},
        {55, 22, ObalanseradEnhet, "frågan börjar \"#Multiplicera\" utan slut"},
        {55, 23, ObalanseradEnhet, "frågan börjar \"#Multiplicera\" utan slut"},
        {55, 24, ObalanseradEnhet, "förklaringens \"#2961 / 1000 = 2,961.)\" utan slut"},
        {55, 25, ObalanseradEnhet, "frågan slutar \"# # \""},
        {55, 26, ObalanseradEnhet, "frågan slutar \"# # \""},
        // Quadratic equations: 20's question row " (3y + 7)² = 9# " has only
        // its closing "#".
        {10, 20, ObalanseradEnhet, "frågans ekvation har bara sitt avslutande \"#\""},
        // Higher-degree equations: the power answers' own bold switches,
        // 11's solution "ÓSvar: #Ò... Ò[", 12's "ÓSvar: #Ó" and 13's
        // "ÓSvar: Ó#Ó" each with one "Ò" fewer than "Ó".
        {11, 11, ObalanseradFetstil, "lösningens \"Ò[\" efter svaret"},
        {11, 12, ObalanseradFetstil, "svaret \"ÓSvar: #Ó\" slår på fetstil två gånger"},
        {11, 13, ObalanseradFetstil, "svaret \"ÓSvar: Ó#Ó\" slår på fetstil flera gånger"},
        // Similarity: 17's answer "ÓSvar:Ò #BD Ã Ó2,3Ò  cm " opens a unit
        // that runs to the end of the text.
        {34, 17, ObalanseradEnhet | ÖppenEnhet, "svaret \"#BD ...\" stängs vid textens slut"},
        // Clock: the start and end times are written "9.05"; 42's queue
        // scenario puts a "#" straight after the name ("Disa# ställde sig").
        {39, 42, PunktMellanSiffror | ObalanseradEnhet, "klockslag skrivs 9.05, \"#\" efter namnet i scenario 9"},
        {39, 43, PunktMellanSiffror, "klockslag skrivs 9.05"},
        // Statistics: 19's running times are written minutes.seconds,tenths.
        {51, 19, PunktMellanSiffror, "löptider skrivs 4.43,0"},
        // 6's row "... #L2 kr - #X kr = # #L1 kr.# " and 8's "efter bytet #"
        // + "#(...) U =# " have an odd number of "#"; 14 writes its figure
        // flags in the header.
        {51, 6, ObalanseradEnhet, "raden \"Lön januari-...\" har ett udda antal \"#\""},
        {51, 8, ObalanseradEnhet, "raden \"Sammanlagd ... efter bytet\" har ett udda antal \"#\""},
        // Spreadsheets: 7's short answer closes bold after "=C.. & ´´  ´´&B.."
        // that it never opened, 21's solution opens "Ó=SUMMA(A6:D6). " and
        // never closes it, 22's solution begins "ÒHär har".
        {38, 7, ObalanseradFetstil, "svaret \" # =C4 & ´´  ´´&B5Ò# \" utan början"},
        {38, 21, ObalanseradFetstil, "lösningens \"Ó=SUMMA(A6:D6). \" stängs aldrig"},
        {38, 22, ObalanseradFetstil, "lösningen börjar \"ÒHär har\""},
        {51, 14, HuvudSätterFigurflaggor, "figurflaggorna skrivs redan i rubriken"},
        // 21's ratio row "# ßFw÷Fl¶ =#r = u %# " has three "#"; 23's first
        // short answer "ÓSvar: ÓA/Ò" turns bold on twice and off once.
        {51, 21, ObalanseradEnhet, "kvotraden \"# ß...¶ =#... %# \" har tre \"#\""},
        {51, 23, ObalanseradFetstil, "svaret \"ÓSvar: ÓA/Ò\" slår på fetstil två gånger"},
        // Probability: 15's worked solution starts "k" + "Ò utfall av 36", a bold
        // switch-off that nothing switched on.
        {50, 15, ObalanseradFetstil, "lösningen börjar \"3Ò utfall av 36\""},
        // Number sequences: the third pairing row of 10 and 11,
        // "#a+1 + b-1 = #a + b.# ", has three "#".
        {25, 10, ObalanseradEnhet, "raden \"Andra talet ... #a+1 + b-1 = #a + b.# \""},
        {25, 11, ObalanseradEnhet, "raden \"Andra talet ... #(a+1) + (b-1) = #a + b.# \""},
        // Diagrams: 13 and 16 write their figure flags with the header.
        {8, 13, HuvudSätterFigurflaggor, "figurflaggorna skrivs redan i rubriken"},
        {8, 16, HuvudSätterSvarsfigurflagga, "figurflaggorna skrivs redan i rubriken"},
        // Mixed units: the star's worked part closes a unit it never opened.
        {17, 14, ObalanseradEnhet, "lösningsraden \"Diameter (d = 2·r) ...m# \""},
        {17, 15, ObalanseradEnhet, "lösningsraden \"#... ml# (= cm³).# \" har tre \"#\""},
        // Other units: the mile written with a decimal point in one worked row
        // of each mile type, as the types have always written it.
        {18, 1, PunktMellanSiffror, "lösningsraden \"n·1609.344 Ã ...\""},
        {18, 2, PunktMellanSiffror, "lösningsraden \"10000 / 1609.344 Ã ...\""},
        // 42's sign and reduction rows each close a unit they never opened;
        // 45-48 break the question's row inside its unit; 55's answer opens
        // bold twice and closes it once.
        {54, 42, ObalanseradEnhet, "tecken- och förkortningsraden slutar med \"¶#\""},
        {54, 45, LösFormelkod, "frågans radbrytning står inom \"#\"-paret"},
        {54, 46, LösFormelkod, "frågans radbrytning står inom \"#\"-paret"},
        {54, 47, LösFormelkod, "frågans radbrytning står inom \"#\"-paret"},
        {54, 48, LösFormelkod, "frågans radbrytning står inom \"#\"-paret"},
        {54, 55, ObalanseradFetstil, "\"ÓSvar: #Ó ... Ò# \": fetstil på två gånger, av en gång"},
        // Radical equations: 6's row C opens bold twice ("ÓC/ ÓÒ") and closes
        // it once, and the "#" pairs of rows 5-6 and 8-9 enclose the row break
        // between them; the short answer is the whole worked solution.
        {14, 6, ObalanseradFetstil | LösFormelkod, "rad C \"#ÓC/ ÓÒ\", \"#\"-par kring radbrytningarna"},
        // 9's layout 2 ends its equation with a row break, inside the "#" pair
        // the question puts around it.
        {14, 9, LösFormelkod, "layout 2: radbrytningen står inom \"#\"-paret"},
        // Inequalities: 21's question closes "Ò#" that it never opened (the
        // line breaking ends it).
        {45, 21, ObalanseradFetstil | ObalanseradEnhet, "frågans \"Ò# \" utan början"},
        // 22's and 23's worked solution is empty: the shaded answer figure
        // is the solution.
        // The circle: 1's worked solution is empty, the labelled answer
        // figure is the solution.
        {30, 1, TomLösning, "lösningen är den märkta svarsfiguren"},
        {45, 22, TomLösning, "lösningen är den skuggade svarsfiguren"},
        {45, 23, TomLösning, "lösningen är den skuggade svarsfiguren"},
        // Functions: 1's answer closes bold once more after "ÓETT bestämt
        // y-värde.Ò"; 2 clears its figure flags already in the header pass.
        {23, 1, ObalanseradFetstil, "svaret slutar \"Ò Ò \""},
        {23, 2, HuvudRensarFigurflaggor, "rensar figurflaggorna före sökmärkena"},
        // Functions in general: 1's answer closes bold once more as topic
        // 23's 1 does; 2 clears its figure flags already in the header pass.
        {20, 1, ObalanseradFetstil, "svaret slutar \"Ò Ò \""},
        {20, 2, HuvudRensarFigurflaggor, "rensar figurflaggorna före sökmärkena"},
        // Exponential functions: 3's answer starts "ÒA/ " with bold off.
        {24, 3, ObalanseradFetstil, "svaret börjar med \"ÒA/\" utan att fetstil är på"},
        // Rational exponents: 1's answer rows "ÓSvar: x = c#Ò" and "#...Ò"
        // close bold inside the unit they open, across a row break.
        {59, 1, ObalanseradFetstil | ObalanseradEnhet, "\"ÓSvar: x = c#Ò \" och \"(y = 0,5) #Ò\" över radbrytningar"},
        // 62, 14: the three given values end "# " with no "#" before them.
        {62, 14, ObalanseradEnhet, "frågans tre värden slutar var och en med \"# \" utan början"},
        // The graph tool's picture: no header, no question or answer, the
        // same fields in the listings; the figure is the exercise.
        {99, 1, UtanHuvud | UtanListrad | TomText | SvaretLämnas, "bilden är hela uppgiften"},
        // Variables: 8's sum row "#x + (x + 1) + (x + 2)#  + (x + 3) + (x + 4)# "
        // has three "#"; 12's question "#Nils är a år.# Eva är b år.# " and
        // its check row "#(a) # (... år.]# " one each too many.
        {63, 8, ObalanseradEnhet, "summaraden har tre \"#\""},
        {63, 12, ObalanseradEnhet, "\"#N1 är a år.# N2 är b år.# \" och kontrollraden har ett udda antal \"#\""},
        // The circuit of the parallel resistors belongs to the exercise, so
        // the listings keep the question figure flag.
        {12, 32, FigurIListan, "kretsen hör till uppgiften även i listan"},
        {12, 33, FigurIListan, "kretsen hör till uppgiften även i listan"},
        {19, 17, FigurIListan, "kretsen hör till uppgiften även i listan"},
        // Formulas: the BMI question "han #är #180 cm lång.#" has three "#".
        {19, 19, ObalanseradEnhet, "frågans \"#är #180 cm lång.#\""},
        // The polygon's area: the computation row "#2·10·4 + 4² = # 80 + 16 = 96# " has three "#".
        {19, 6, ObalanseradEnhet, "uträkningen \"#2·10·4 + 4² = # 80 + 16 = 96# \""},
        // Linear functions: 1's second answer row "#ÓSvar: Óy = ...Ò" opens
        // bold twice; 5's answer list leaves the bold of "Talparen är Ó" on
        // (its worked solution switches it off at the end); 7's and 26's
        // worked answer rows close bold once more than they open it.
        {21, 1, ObalanseradFetstil, "\"#ÓSvar: Óy = ...Ò\": fetstil på två gånger, av en gång"},
        {21, 5, ObalanseradFetstil, "svaret \"Talparen är Ó\" slås aldrig av"},
        {21, 7, ObalanseradFetstil, "lösningens \"#ÓSvar:Ò y = ...Ò#\""},
        {21, 26, ObalanseradFetstil, "lösningens \"ÓC/ BådaÒ ... ¶Ò#\""},
        // 30-32 write their description before the search tags, so also in
        // the header-only pass.
        {21, 30, HuvudSkriverBeskrivning, "beskrivningen skrivs före sökmärkena"},
        {21, 31, HuvudSkriverBeskrivning, "beskrivningen skrivs före sökmärkena"},
        {21, 32, HuvudSkriverBeskrivning, "beskrivningen skrivs före sökmärkena"},
        {23, 19, ObalanseradFetstil | ObalanseradEnhet, "svarets \"ÓSvar:Ò f(x) Ã y0Ò#\": Ò och # utan början"},
        {31, 15, ObalanseradFetstil, "svaret i den större enheten \"Ó1,1 m^3»# \" stänger inte fetstilen"},
        {23, 22, ObalanseradFetstil | ObalanseradEnhet,
         "frågans \"Uppskatta ... f(x). #\" före radbytet och svarets \"ÓSvar:Ò f(x) Ã yÒ#\""},
        // 30's definition closes bold once more after "(det kan finnas
        // flera),"; 44's answer ends "Ò# " with no unit opened; 59 with
        // a = -1 and x0 = 0 writes -x0² as "-0^2»" (the minus of -x², not a
        // negative zero); 73's answers close the bold that "ÓSvar: " opens
        // only in the worked solution.
        {23, 30, ObalanseradFetstil, "svaret \"(det kan finnas flera),Ò Ósom\""},
        {23, 44, ObalanseradEnhet, "svarsraden slutar \"Ò# \" utan början"},
        {23, 59, MinusNoll, "raden #y = -0^2» - ...# är -x² vid x = 0"},
        {23, 61, MinusNoll, "punktens rad #f(0) =  -0^3» + ...# är -x³ vid x = 0"},
        {23, 73, ObalanseradFetstil, "svarens \"A/Ò\" och \"x-värdenaÒ\" stänger fetstil som \"ÓSvar: \" öppnar"},
        // Figures that reach into their column's indent beside the square,
        // as the types place them.
        {10, 39, FigurIKolumnen, "bågen i svarsfiguren når in i indraget till vänster"},
        {28, 14, FigurIKolumnen, "svarsfigurens båge når in i indraget till höger"},
        {28, 15, FigurIKolumnen, "figurens båge når in i indraget till höger"},
        {29, 23, FigurIKolumnen, "bågen i svarsfiguren når in i indraget till vänster"},
        {29, 53, FigurIKolumnen, "figurprov: yttervinkelns båge når in i indraget till vänster"},
        {34, 12, FigurIKolumnen, "trianglarnas vinkelbågar når in i indragen"},
        {34, 13, FigurIKolumnen, "trianglarnas vinkelbågar når in i indragen"},
        {34, 14, FigurIKolumnen, "trianglarnas vinkelbågar når in i indragen"},
        {34, 16, FigurIKolumnen, "trianglarnas vinkelbågar når in i indragen"},
        {52, 47, FigurIKolumnen, "svarsfigurens siffror i högra kanten når in i indraget"},
        {62, 1, FigurIKolumnen, "vinkelbågen vid högra hörnet når in i indraget"},
        {62, 5, FigurIKolumnen, "vinkelbågen vid högra hörnet når in i indraget"},
        // Figure texts that stand above or below the square.
        {50, 14, FigurtextUtanför, "rutbladets nedersta siffror är högre än sin ruta"},
        {50, 15, FigurtextUtanför, "rutbladets nedersta siffror är högre än sin ruta"},
        {50, 16, FigurtextUtanför, "rutbladets nedersta siffror är högre än sin ruta"},
        {50, 17, FigurtextUtanför, "rutbladets nedersta siffror är högre än sin ruta"},
    };
    return lista;
}

unsigned TillåtnaFormer(int moment, int nr) {
    unsigned f = 0;
    for (const Avsiktlig& a : AvsiktligaFormer())
        if (a.moment == moment && a.nr == nr) f |= a.former;
    return f;
}

// Markup codes a type prints as the characters they are, with the reason:
// one entry per exercise type.
struct Kodtecken {
    int moment, nr;
    const char* tecken;
    const char* varför;
};
QString TillåtnaKodtecken(int moment, int nr) {
    // None today: every type closes the constructs it opens.
    static const std::vector<Kodtecken> lista = {};
    QString t;
    for (const Kodtecken& k : lista)
        if (k.moment == moment && k.nr == nr) t += QString::fromUtf8(k.tecken);
    return t;
}

std::string S(const QString& t) { return t.toStdString(); }

QString Märke(const char* fält) { return QStringLiteral("<<orörd ") + QString::fromUtf8(fält) + QStringLiteral(">>"); }

void SättMärken(Uppgiftsplats& p) {
    p.UppgiftVersion = -1;
    p.Uppgiftsrubrik = Märke("rubrik");
    p.Sökmärken = Märke("sökmärken");
    p.Uppgiftsbeskrivning = Märke("beskrivning");
    p.Uppgiftstext = Märke("text");
    p.Lösningstext = Märke("lösning");
    p.Svarstext = Märke("svar");
    p.FigurParameter = Märke("figur");
    p.FigurParameterSvar = Märke("svarsfigur");
    p.HarFigur = true;
    p.HarSvarsfigur = true;
    p.Skrivrader = 77;
    p.SkärmFaktor = 77;
    p.Uppgiftsmoment = 0;
    p.Uppgiftsnummer = 0;
}

std::string Namn(int moment, int nr) {
    return "moment " + std::to_string(moment) + " uppgift " + std::to_string(nr);
}

// The listing line of slot n: "#n. ..." or "n. ..." (or a type's own text after the
// number), or the empty line of a type that stays out of the listing.
bool ÄrListrad(const QString& text, int nr) {
    const QString n = QString::number(nr);
    return text.isEmpty() || text == NyRad() || text.startsWith(n) || text.startsWith(QStringLiteral("#") + n);
}

void KontrolleraHuvud(int moment, int nr, InspelningsYta& yta) {
    const std::string vem = Namn(moment, nr);
    if (TillåtnaFormer(moment, nr) & UtanHuvud) return;
    Uppgiftsplats& p = Plats(kPlats);
    SättMärken(p);
    SkriptadSlump tom;
    MedSlump med(tom);
    try {
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, true);
    } catch (const SlumpSlut&) {
        ADD_FAILURE() << vem << ": endast huvudet drog ett slumptal";
        return;
    } catch (const std::exception& e) {
        ADD_FAILURE() << vem << ": endast huvudet kastade " << e.what();
        return;
    }
    EXPECT_NE(p.Uppgiftsrubrik, Märke("rubrik")) << vem << ": rubriken skrevs inte";
    EXPECT_NE(p.Sökmärken, Märke("sökmärken")) << vem << ": sökmärkena skrevs inte";
    EXPECT_EQ(p.Sökmärken.size() % 3, 0) << vem;
    if (!(TillåtnaFormer(moment, nr) & HuvudSkriverBeskrivning)) {
        EXPECT_EQ(p.Uppgiftsbeskrivning, Märke("beskrivning")) << vem;
    }
    EXPECT_EQ(p.Uppgiftstext, Märke("text")) << vem;
    EXPECT_EQ(p.Lösningstext, Märke("lösning")) << vem;
    EXPECT_EQ(p.Svarstext, Märke("svar")) << vem;
    EXPECT_EQ(p.FigurParameter, Märke("figur")) << vem;
    EXPECT_EQ(p.FigurParameterSvar, Märke("svarsfigur")) << vem;
    if (TillåtnaFormer(moment, nr) & HuvudRensarFigurflaggor) {
        EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur) << vem << ": figurflaggorna rensades inte";
    } else if (TillåtnaFormer(moment, nr) & HuvudSätterFigurflaggor) {
        EXPECT_TRUE(p.HarFigur && !p.HarSvarsfigur) << vem << ": figurflaggorna sattes inte";
    } else if (TillåtnaFormer(moment, nr) & HuvudSätterSvarsfigurflagga) {
        EXPECT_TRUE(!p.HarFigur && p.HarSvarsfigur) << vem << ": figurflaggorna sattes inte";
    } else
        EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur) << vem << ": figurflaggorna ändrades";
    EXPECT_EQ(p.Skrivrader, 77) << vem;
    EXPECT_EQ(p.SkärmFaktor, 77) << vem;
    EXPECT_TRUE(yta.Logg().empty()) << vem << ": endast huvudet ritade";
}

void KontrolleraListning(int moment, int nr, bool detaljerad, InspelningsYta& yta) {
    const std::string vem = Namn(moment, nr) + (detaljerad ? " (detaljerad lista)" : " (kort lista)");
    Flaggor().KortBeskrivning = !detaljerad;
    Flaggor().DetaljeradBeskrivning = detaljerad;
    Uppgiftsplats& p = Plats(kPlats);
    SättMärken(p);
    yta.TömLogg();
    bool genererades = false;
    {
        SkriptadSlump tom;
        MedSlump med(tom);
        try {
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
        } catch (const SlumpSlut&) {
            genererades = true;  // a type that is generated as usual in the listing
        } catch (const std::exception& e) {
            ADD_FAILURE() << vem << ": kastade " << e.what();
        }
    }
    if (genererades) {
        SättMärken(p);
        try {
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
        } catch (const std::exception& e) {
            ADD_FAILURE() << vem << ": kastade " << e.what();
        }
    } else if (!(TillåtnaFormer(moment, nr) & UtanListrad)) {
        if (!(TillåtnaFormer(moment, nr) & FigurIListan)) { EXPECT_FALSE(p.HarFigur) << vem; }
        EXPECT_FALSE(p.HarSvarsfigur) << vem;
        EXPECT_TRUE(ÄrListrad(p.Uppgiftstext, kPlats)) << vem << ": listraden är «" << p.Uppgiftstext.toStdString() << "»";
        EXPECT_EQ(p.Lösningstext, Märke("lösning")) << vem;
        EXPECT_EQ(p.Svarstext, Märke("svar")) << vem;
        EXPECT_EQ(p.FigurParameter, Märke("figur")) << vem;
    }
    EXPECT_TRUE(yta.Logg().empty()) << vem << ": listningen ritade";
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;
}

// A unit left open on purpose closed at the end, as the line breaking does;
// a row break inside it is part of no word.
QString MedStängdEnhet(const QString& text, unsigned tillåtna) {
    if (!(tillåtna & ÖppenEnhet) || text.count(QLatin1Char('#')) % 2 == 0) return text;
    const qsizetype sista = text.lastIndexOf(QLatin1Char('#'));
    return text.left(sista + 1) + QString(text.mid(sista + 1)).remove(QChar(10)) + QLatin1Char('#');
}

void KontrolleraText(const std::string& vem, const char* fält, const QString& text, const QString& märke,
                     unsigned tillåtna, bool fårVaraTom = false) {
    EXPECT_NE(text, märke) << vem << ": " << fält << " skrevs inte";
    if (!fårVaraTom && !(tillåtna & TomText)) {
        EXPECT_FALSE(text.isEmpty()) << vem << ": " << fält << " är tom";
    }
    if (auto fel = FormelkodFel(MedStängdEnhet(text, tillåtna)); fel && !(tillåtna & LösFormelkod)) {
        // A unit a type leaves open on purpose runs on over its row breaks.
        const bool öppenEnhet =
            (tillåtna & ObalanseradEnhet) && fel->startsWith(QStringLiteral("radbrytning inuti en enhet"));
        if (!öppenEnhet) ADD_FAILURE() << vem << ": " << fält << ": " << fel->toStdString();
    }
    if (auto fel = TextformFel(text, tillåtna))
        ADD_FAILURE() << vem << ": " << fält << ": " << *fel << " i «" << S(text) << "»";
}

// The figure drawer of the sweep's sheets: the dispatcher, noting where each
// figure's square lies, which primitives the figure drew and what it threw.
struct Figurruta {
    QString bild;
    double x0 = 0, y0 = 0, bredd = 0;
    std::size_t från = 0, till = 0;
    std::optional<std::string> fel;
};

class Figurvakt final : public Figurritare {
public:
    explicit Figurvakt(const InspelningsYta& yta) : m_yta(yta) {}
    void RitaFigur(Byte Moment, Byte Nummer, Byte Plats, const QString& Figur, const QString& ParameterF,
                   const QString& ParameterS, float Bredd) override {
        Figurruta r{Figur, static_cast<double>(Ut().CurrentX()), static_cast<double>(Ut().CurrentY()),
                    static_cast<double>(Bredd), m_yta.Logg().size(), 0, std::nullopt};
        try {
            KörUppgift(Moment, Nummer, Plats, false, Figur, ParameterF, ParameterS, Bredd);
        } catch (const std::exception& e) {
            r.fel = e.what();
        }
        r.till = m_yta.Logg().size();
        rutor.push_back(std::move(r));
    }
    std::vector<Figurruta> rutor;

private:
    const InspelningsYta& m_yta;
};

// The codes of the markup (core/formelkod.h) that must never reach the paper
// as characters. The evaluation bracket "]" is drawn as itself.
bool ÄrFormelkod(QChar c) {
    using namespace fk;
    static const QChar tabell[] = {
        FetPå, FetAv, BråkStart, BråkStreck, BråkSlut, ExpStart, ExpSlut, IndexStart, IndexSlut, RotStart, RotSlut,
        Vinkel, KlammerÖvre, KlammerUndre, Klammer3Topp, Klammer3Mitt, Klammer3Botten, StorVänsterParentes,
        StorHögerParentes, SmalBlank, Pi, UngefärLika, MindreÄnEllerLika, StörreÄnEllerLika, InteLika, Identiskt,
        Likformig, Kongruent, Prim, DubbelPrim, StorDelta, Promille, Oändligt, PilUppHöger, PilHöger, PilNedHöger,
        Alfa, Beta, Gamma, Delta, Epsilon, Zeta, Eta, Theta, Jota, Kappa, Lambda, My, Ny, Xi, Omikron, Rho, Sigma,
        Tau, Ypsilon, Fi, Chi, Psi, Omega, StorGamma, StorTheta, StorLambda, StorXi, StorPi, StorFi, StorPsi,
        StorOmega, LimH, LimDeltaX, LimTabell, Integral, Summa, UndreGränsSlut, ÖvreGränsSlut, Enhet, Radbrytning};
    static const QString koder(tabell, std::size(tabell));
    return koder.contains(c);
}

// The fonts whose characters stand for signs: a code's character number is
// the sign's place there (the Greek letters, the arrows).
bool ÄrTeckenfont(const QString& typsnitt) {
    return typsnitt.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 ||
           typsnitt.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
}

// One sheet ("f" or "s") of the chosen slot on paper, with the figures the
// page writer has the dispatcher draw: no drawn text holds a markup code the
// type does not print on purpose, and every figure keeps its ink in its
// square (or in its column, where the type's placement needs it), throws
// nothing and leaves the slot as it was.
void KontrolleraBlad(int moment, int nr, const char* blankett, InspelningsYta& yta, const std::string& vem) {
    const std::string blad = vem + " (" + (*blankett == 'f' ? "frågebladet" : "facit") + ")";
    const Uppgiftsplats före = Plats(kPlats);
    Figurvakt vakt(yta);
    Figurritare* förra = SättFigurritare(&vakt);
    yta.TömLogg();
    try {
        SkrivAllaSidor(QString::fromLatin1(blankett), 1, true);
    } catch (const std::exception& e) {
        ADD_FAILURE() << blad << ": kastade " << e.what();
    }
    SättFigurritare(förra);
    Utdata() = Utläge{};
    SkrivAvtryck(blad);
    SkrivAvtryck(yta.Logg());

    const unsigned tillåtna = TillåtnaFormer(moment, nr);
    const QString tecken = TillåtnaKodtecken(moment, nr);
    for (const Ritning& r : yta.Logg()) {
        if (r.slag != Ritslag::Text || ÄrTeckenfont(r.läge.typsnitt)) continue;
        const auto kod = std::find_if(r.text.begin(), r.text.end(),
                                      [&](QChar c) { return ÄrFormelkod(c) && !tecken.contains(c); });
        if (kod != r.text.end()) {
            ADD_FAILURE() << blad << ": formelkoden «" << S(QString(*kod)) << "» skrivs ut i «" << S(r.text) << "»";
            break;
        }
    }
    for (const Figurruta& f : vakt.rutor) {
        const std::string bild = "figuren \"" + S(f.bild) + "\"";
        if (f.fel) {
            ADD_FAILURE() << blad << ": " << bild << " kastade " << *f.fel;
            continue;
        }
        std::vector<Ritning> bläck(yta.Logg().begin() + static_cast<std::ptrdiff_t>(f.från),
                                   yta.Logg().begin() + static_cast<std::ptrdiff_t>(f.till));
        // Blanks in transparent type put no ink on the paper.
        std::erase_if(bläck, [](const Ritning& r) {
            return r.slag == Ritslag::Text && r.läge.genomskinligText && r.text.trimmed().isEmpty();
        });
        if (tillåtna & FigurtextUtanför)
            std::erase_if(bläck, [](const Ritning& r) { return r.slag == Ritslag::Text; });
        // Ink may reach a hundredth of the width beyond the square (the
        // arrow tips of the coordinate axes stand 0.8 % above it, in the
        // gap over the figure); the column reaches the indent beyond the
        // square on either side.
        const double tolerans = 0.01 * f.bredd;
        const double kant = ((tillåtna & FigurIKolumnen) ? Sidor().Indrag : 0.0) + tolerans;
        const Figurgräns ruta{f.x0 - kant, f.y0 - tolerans, f.x0 + f.bredd + kant, f.y0 + f.bredd + tolerans};
        const auto fel = (tillåtna & FigurMedMarginal) ? FigurbläckFel(bläck, f.x0, f.y0, f.bredd)
                                                       : FigurbläckFel(bläck, ruta);
        if (fel) ADD_FAILURE() << blad << ": " << bild << ": " << *fel;
    }
    const Uppgiftsplats& efter = Plats(kPlats);
    EXPECT_TRUE(efter.Uppgiftstext == före.Uppgiftstext && efter.Lösningstext == före.Lösningstext &&
                efter.FigurParameter == före.FigurParameter && efter.FigurParameterSvar == före.FigurParameterSvar)
        << blad << ": figuren ändrade platsen (dirigerad till uppgiftsmetoden?)";
}

void KontrolleraGenerering(int moment, int nr, int frö, InspelningsYta& yta) {
    const std::string vem = Namn(moment, nr) + " frö " + std::to_string(frö);
    Uppgiftsplats& p = Plats(kPlats);
    SättMärken(p);
    StandardSlump().Frö(static_cast<std::uint64_t>(frö) * 7919u + static_cast<std::uint64_t>(moment * 101 + nr));
    yta.TömLogg();
    try {
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
    } catch (const std::exception& e) {
        ADD_FAILURE() << vem << ": kastade " << e.what();
        return;
    }
    EXPECT_TRUE(yta.Logg().empty()) << vem << ": genereringen ritade";
    SkrivAvtryck(vem + "\n" + S(p.Uppgiftstext) + "\n" + S(p.Lösningstext) + "\n" + S(p.Svarstext));
    const unsigned tillåtna = TillåtnaFormer(moment, nr);
    KontrolleraText(vem, "Uppgiftstext", p.Uppgiftstext, Märke("text"), tillåtna);
    KontrolleraText(vem, "Lösningstext", p.Lösningstext, Märke("lösning"), tillåtna, (tillåtna & TomLösning) != 0);
    // A few types whose answer is a figure leave the short answer empty.
    if (!(tillåtna & SvaretLämnas)) KontrolleraText(vem, "Svarstext", p.Svarstext, Märke("svar"), tillåtna, true);
    EXPECT_NE(p.Uppgiftsbeskrivning, Märke("beskrivning")) << vem;

    const Momentgenerator* g = Momentgeneratorn(moment);
    const Rutt* rutt = g ? g->Rutter().Hitta(nr) : nullptr;
    if (p.HarFigur) { EXPECT_TRUE(rutt && rutt->fråga) << vem << ": frågefigur utan figurmetod"; }
    if (p.HarSvarsfigur) { EXPECT_TRUE(rutt && rutt->svar) << vem << ": svarsfigur utan figurmetod"; }
    // Both sheets of the exercise alone, as the page writer prints them.
    p.Uppgiftsmoment = static_cast<Byte>(moment);
    p.Uppgiftsnummer = static_cast<Byte>(nr);
    Valda().AntalValda = kPlats;
    KontrolleraBlad(moment, nr, "f", yta, vem);
    KontrolleraBlad(moment, nr, "s", yta, vem);
    Valda().AntalValda = 0;
}

}  // namespace

std::optional<std::string> TextformFel(const QString& text, unsigned tillåtna) {
    struct Regel {
        Textform form;
        const char* namn;
        QRegularExpression mönster;
    };
    constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;
    static const Regel regler[] = {
        {IckeTal, "\"nan\" eller \"inf\"",
         QRegularExpression(QStringLiteral("(?<!\\p{L})(nan|inf|infinity)(?!\\p{L})"),
                            QRegularExpression::CaseInsensitiveOption | kUnicode)},
        {Exponentform, "exponentform", QRegularExpression(QStringLiteral("[0-9][Ee][+-][0-9]"))},
        {MinusNoll, "ett ensamt \"-0\"",
         QRegularExpression(QString::fromUtf8("(?<![0-9A-Za-zåäöÅÄÖ,.)])-0(,0+)?(?![0-9,])"), kUnicode)},
        {PunktMellanSiffror, "decimalpunkt mellan siffror", QRegularExpression(QStringLiteral("[0-9]\\.[0-9]"))},
        {DubblaTecken, "\"+ -\" eller \"- -\"", QRegularExpression(QStringLiteral("[+-] -"))},
    };
    for (const Regel& r : regler) {
        if (tillåtna & r.form) continue;
        const QRegularExpressionMatch m = r.mönster.match(text);
        if (m.hasMatch()) return std::string(r.namn) + " («" + S(m.captured(0)) + "» vid " +
                                  std::to_string(m.capturedStart()) + ")";
    }
    if (!(tillåtna & ObalanseradFetstil)) {
        int djup = 0;
        for (const QChar c : text) {
            if (c == QChar(0xD3)) ++djup;         // Ó bold on
            else if (c == QChar(0xD2)) --djup;    // Ò bold off
            if (djup < 0) return "fetstil slås av utan att ha slagits på";
        }
        if (djup != 0) return "fetstil slås på utan att slås av";
    }
    if (!(tillåtna & ObalanseradEnhet) && text.count(QLatin1Char('#')) % 2 != 0) return "ett udda antal \"#\"";
    return std::nullopt;
}

std::optional<std::string> FigurbläckFel(const std::vector<Ritning>& logg, double x0, double y0, double bredd) {
    // Labels may stand a little outside the square.
    const double marg = std::max(0.15 * bredd, 300.0);
    return FigurbläckFel(logg, Figurgräns{x0 - marg, y0 - marg, x0 + bredd + marg, y0 + bredd + marg});
}

std::optional<std::string> FigurbläckFel(const std::vector<Ritning>& logg, const Figurgräns& gräns) {
    const auto [vänster, topp, höger, botten] = gräns;
    for (std::size_t k = 0; k < logg.size(); ++k) {
        const Ritning& r = logg[k];
        const std::string vad = "primitiv " + std::to_string(k) + (r.text.isEmpty() ? "" : " «" + S(r.text) + "»");
        for (double v : {r.x1, r.y1, r.x2, r.y2, r.radie})
            if (!std::isfinite(v)) return vad + " har en koordinat som inte är ändlig";
        double minX = r.x1, maxX = r.x1, minY = r.y1, maxY = r.y1;
        switch (r.slag) {
            case Ritslag::Text: {
                // the fixed metrics of the recording surface; blanks at the
                // ends of transparent type put no ink on the paper
                const double tecken = static_cast<double>(r.läge.storlek) * 10.0;
                qsizetype från = 0, till = r.text.size();
                if (r.läge.genomskinligText) {
                    while (från < till && r.text.at(från).isSpace()) ++från;
                    while (till > från && r.text.at(till - 1).isSpace()) --till;
                }
                minX += static_cast<double>(från) * tecken;
                maxX += static_cast<double>(till) * tecken;
                maxY += static_cast<double>(r.läge.storlek) * 23.0;
                break;
            }
            case Ritslag::Linje:
                minX = std::min(r.x1, r.x2), maxX = std::max(r.x1, r.x2);
                minY = std::min(r.y1, r.y2), maxY = std::max(r.y1, r.y2);
                break;
            case Ritslag::Cirkel: {
                const double rx = r.aspekt > 1 ? r.radie / r.aspekt : r.radie;
                const double ry = r.aspekt > 1 ? r.radie : r.radie * r.aspekt;
                if (!r.start && !r.slut) {
                    minX -= rx, maxX += rx, minY -= ry, maxY += ry;
                    break;
                }
                // An arc: only the points it passes, and the centre when a
                // negative end also draws its radius.
                const double a = r.start ? std::abs(*r.start) : 0.0;
                double b = r.slut ? std::abs(*r.slut) : 2 * std::numbers::pi;
                if (b <= a) b += 2 * std::numbers::pi;
                if ((r.start && *r.start < 0) || (r.slut && *r.slut < 0)) {
                    // the centre is (x1, y1), already in the box
                } else {
                    minX = maxX = r.x1 + rx * std::cos(a);
                    minY = maxY = r.y1 - ry * std::sin(a);
                }
                for (int i = 0; i <= 180; ++i) {
                    const double t = a + (b - a) * i / 180;
                    const double x = r.x1 + rx * std::cos(t), y = r.y1 - ry * std::sin(t);
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
                break;
            }
            case Ritslag::Punkt:
                break;
            default:
                return vad + " rensar eller byter sida";
        }
        if (minX < vänster || maxX > höger || minY < topp || maxY > botten)
            return vad + " har bläck utanför figurens ruta (" + std::to_string(minX) + ", " + std::to_string(minY) +
                   ") - (" + std::to_string(maxX) + ", " + std::to_string(maxY) + ")";
    }
    return std::nullopt;
}

void KontrolleraUppgiftstyp(int moment, int nr, int frön) {
    InspelningsYta yta;
    MedUt ut(yta);
    Vakthund vakt(Namn(moment, nr), std::chrono::seconds(60));
    KontrolleraHuvud(moment, nr, yta);
    KontrolleraListning(moment, nr, false, yta);
    KontrolleraListning(moment, nr, true, yta);
    for (int frö = 1; frö <= frön; ++frö) KontrolleraGenerering(moment, nr, frö, yta);
}

void KontrolleraMoment(int moment, int frön) {
    if (const char* mapp = std::getenv("ZOK_KONFORMITET_AVTRYCK")) {
        char namn[32];
        std::snprintf(namn, sizeof namn, "/moment-%02d.txt", moment);
        Avtryck() = std::make_unique<std::ofstream>(std::string(mapp) + namn);
    }
    const std::vector<int> nummer = SvepNummer(moment);
    const Momentgenerator* g = Momentgeneratorn(moment);
    // A number the generator does not route yet does nothing; which numbers
    // those are is checked on its own (OdirigeradeNummer).
    for (int nr : nummer)
        if (!g || g->Rutter().Hitta(nr)) KontrolleraUppgiftstyp(moment, nr, frön);
    Avtryck().reset();
}

}  // namespace zok::test
