// The inequality signs: reading and writing the five relations, the values
// allowed under ≤ or ≥, whether an inequality holds, and < or > between
// two whole numbers.

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using olikheter::kNivåer;

namespace olikheter {

// The letter is drawn before the setting is read, so the same draw is made whether or not the
// fixed x then replaces it. Call it once per exercise and keep the result, as Nr3 does, since a
// second call could give another letter.
QString Obekant() {
    const QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

}  // namespace olikheter

namespace {

// The five relations of types 1 and 2, in the order 1 to 5 that the drawn
// digit order picks from.
struct Relation {
    // In these texts æ is the character for ≤ and Æ the one for ≥, as the readings in the table
    // show.
    const char* tecken;
    const char* utläst;     // the reading of type 1, bold inside
    const char* skriven;    // the reading of type 2
};
constexpr std::array<Relation, 5> kRelationer{{
    {"=", " är (exakt) Ólika medÒ ", " är (exakt) lika med "},
    {"<", " är Ómindre änÒ ", " är mindre än "},
    {">", " är Óstörre änÒ ", " är större än "},
    {"æ", " är Ómindre än eller lika medÒ ", " är mindre än eller lika med "},
    {"Æ", " är Óstörre än eller lika medÒ ", " är större än eller lika med "},
}};

constexpr std::array<const char*, 5> kBokstäver{"A", "B", "C", "D", "E"};

// The number, the letter and the order of types 1 and 2.
struct Femrelationer {
    int n;
    QString L;
    QString ordning;
    // k counts from 1. The k-th digit of ordning picks the relation, less 1 for the zero-based
    // table: with ordning 31524 and k = 1 the digit is 3, the index 2 and the relation >. A
    // character that is no digit gives 0 from toInt and so an index far outside the table, where
    // at throws instead of reading past the end.
    const Relation& Post(int k) const { return kRelationer.at(static_cast<std::size_t>(TeckenNummer(k, ordning).toInt() - 1)); }
    QString Uttryck(const Relation& r) const { return Txt(L, " ", r.tecken, " ", n); }
};

// The field n has no default value, so a Femrelationer is complete only once this function has
// filled it. The caller draws one and uses it through its whole loop, which keeps number, letter
// and order the same in question and answer.
Femrelationer DraFemrelationer() {
    Femrelationer f;
    f.n = SlumpaHeltal(2, 9, 0);
    f.L = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
    if (Flaggor().VanligaBeteckningar) f.L = QStringLiteral("x");
    f.ordning = SlumpaSiffror(5, false);
    return f;
}

}  // namespace

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Läs ut olikhetstecknen ",
    .sökmärken = Sök(kNivåer, 4, "BT"),
    .beskrivning = "Hur läser man de olika olikhetstecknen? ",
};

// Question and answer grow in the same pass, so item k gets the same letter and relation in both.
// The answer is passed twice, as solution and as short answer, since there are no steps to show in
// between.
void frmOlikheter::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const Femrelationer f = DraFemrelationer();
    QString fråga = Txt("Hur läser man ut följande uttryck? ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int k = 1; k <= 5; ++k) {
        const Relation& r = f.Post(k);
        const char* b = kBokstäver.at(static_cast<std::size_t>(k - 1));
        fråga += Txt("#", b, "/ ", f.Uttryck(r), "#", NyRad());
        svar += Txt("Ó", b, "/Ò ", f.L, r.utläst, f.n, " #( ", r.tecken, " )# ", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Skriv olikhetstecknen ",
    .sökmärken = Sök(kNivåer, 4, "BT"),
    .beskrivning = "´´Översätt´´ från text till matematikens olikhetstecknen. ",
};

// The reverse of Nr1: the question holds the words from skriven and the symbols from Uttryck
// appear only in the answer.
void frmOlikheter::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const Femrelationer f = DraFemrelationer();
    QString fråga = Txt("Skriv följande med matematiska symboler  ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int k = 1; k <= 5; ++k) {
        const Relation& r = f.Post(k);
        const char* b = kBokstäver.at(static_cast<std::size_t>(k - 1));
        fråga += Txt(b, "/ ", f.L, r.skriven, f.n, NyRad());
        svar += Txt("#Ó", b, "/ ", f.Uttryck(r), "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 2, 91);
}

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Träna använda <=  och >= ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Ett värde är lika, ett under och ett över. Slumpad ordning. ",
    .listform = {.egenText = "Träna använda  Æ  och  æ "},
};

void frmOlikheter::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const QString L = olikheter::Obekant();
    const bool störreEllerLika = SlumpaHeltal(1, 2, 0) == 2;
    const char* S = störreEllerLika ? " Æ " : " æ ";
    const int a = SlumpaHeltal(5, 15, 0);
    // With a from 5 to 15 both ranges hold at least one number: for a = 5 they are 2 to 4 and 6 to
    // 20, for a = 15 they are 2 to 14 and 16 to 20.
    const int under = SlumpaHeltal(2, a - 1, 0);
    const int över = SlumpaHeltal(a + 1, 20, 0);
    const std::array<int, 3> värden{a, under, över};
    const char* möjligt = "Möjligt värde ";
    const char* omöjligt = "Inte möjligt värde ";
    // Runs parallel to värden, so the two must keep the same order. The first verdict is fixed
    // because both ≤ and ≥ allow equality. With a = 9, under = 4, över = 13 and ≥, the numbers 9
    // and 13 are possible and 4 is not; with ≤ the last two verdicts change places.
    const std::array<const char*, 3> omdömen{möjligt, störreEllerLika ? omöjligt : möjligt,
                                             störreEllerLika ? möjligt : omöjligt};
    const QString ordning = SlumpaSiffror(3, false);
    QString fråga = Txt("Om ett okänt tal ", L, " vet vi att ", NyRad(), L, S, a, NyRad(),
                        "Vilket eller vilka av dessa tre tal är möjliga värden på ", L, "? ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int k = 1; k <= 3; ++k) {
        // One index serves both arrays, so a value keeps its own verdict however the three are
        // shuffled.
        const auto i = static_cast<std::size_t>(TeckenNummer(k, ordning).toInt() - 1);
        const char* b = kBokstäver.at(static_cast<std::size_t>(k - 1));
        fråga += Txt("#", b, "/ ", värden.at(i), "#", NyRad());
        svar += Txt("#Ó", b, "/ ", omdömen.at(i), "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Träna använda > och < ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Svara på om ett olikhetstecken mellan två positiva tal är ´´rättvänt´´. ",
};

void frmOlikheter::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int a = SlumpaHeltal(2, 10, 0);
    // b starts at a + 1, so the numbers are never equal and each case below can have its verdict
    // written in advance.
    const int b = SlumpaHeltal(a + 1, 25, 0);
    QString I, V, E;
    // Two of the four cases hold and two do not. The larger number stands first in one of each, so
    // neither the sign nor the order gives the answer away.
    switch (SlumpaHeltal(1, 4, 0)) {
    case 1:
        I = Txt("#", b, " < ", a, "#");
        V = Txt(" #Óstämmer inteÒ# ");
        E = Txt("(", b, " är inte mindre än ", a, ".) ");
        break;
    case 2:
        I = Txt("#", b, " > ", a, "#");
        V = Txt(" ÓstämmerÒ ");
        E = Txt("(", b, " är större än ", a, ".) ");
        break;
    case 3:
        I = Txt("#", a, " < ", b, "#");
        V = Txt(" ÓstämmerÒ ");
        E = Txt("(", a, " är mindre än ", b, ".) ");
        break;
    default:
        I = Txt("#", a, " > ", b, "#");
        V = Txt(" #Óstämmer inteÒ# ");
        E = Txt("(", a, " är inte större än ", b, ".) ");
        break;
    }
    const QString svar = Txt("ÓSvar:Ò ", I, V, NyRad(), E);
    SkrivUppgift(Nr, Txt("Stämmer följande olikhet? ", NyRad(), I), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Träna > och < på neg. tal ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Sätt ut rätt olikhetstecken mellan två hela tal. Minst ett av dem negativt. ",
};

void frmOlikheter::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const int f = SlumpaHeltal(-10, -4, 0);
    // f is at most -4, which keeps one number negative in each draw, while g may be negative, zero
    // or positive. For f = -6, g runs from -5 to 5 and is always the larger.
    const int g = SlumpaHeltal(f + 1, 5, 0);
    QString P, A, E;
    // The draw decides only which number is written first; the sign and the explanation then
    // follow from g > f.
    if (SlumpaHeltal(1, 2, 0) == 1) {
        P = Txt(g, " ? ", f);
        A = Txt("ÓSvar: #", g, " > ", f, "Ò#", NyRad());
        E = Txt("(", g, " är större än ", f, ",# eftersom det ligger till höger om ", f, " på tallinjen.) ");
    } else {
        P = Txt(f, " ? ", g);
        A = Txt("ÓSvar: #", f, " < ", g, "Ò#", NyRad());
        E = Txt("(", f, " är mindre än ", g, ",# eftersom det ligger till vänster om ", g, " på tallinjen.) ");
    }
    SkrivUppgift(Nr, Txt("Vilket av tecknen < eller > skall sättas mellan talen? ", NyRad(), "#", P, "#"),
                 Txt("#", A, E), A, 0, 11);
}

}  // namespace zok
