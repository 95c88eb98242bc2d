// Adding and subtracting negative numbers: the rules found from an
// equation, how to add or subtract a negative number, practice, and both
// operations in one sum.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using negativatal::kNivåer312;
using negativatal::kNivåerS23;

namespace {

// The answer row of types 16 and 19: x is minus the size, in words and bold.
QString SvarX(int storlek) { return Txt("ÓSvar:Ò ", "x är talet #Óminus ", storlek, "Ò.# "); }

// p, then q from 2 to p - 2, for types 17, 18 and 20.
struct Par {
    int p, q;
};
Par DraStortOchLitet() {
    const int p = SlumpaHeltal(10, 20, 0);
    const int q = SlumpaHeltal(2, p - 2, 0);
    return {p, q};
}

// Adding or subtracting a negative number: the operator pair of the
// question, the operator it is rewritten to, the sign of q in the result,
// the pair as the rule writes it, the sign that replaces it and the short rule.
struct Räknesätt {
    const char* par;
    const char* omskriven;
    int riktning;
    const char* regelpar;
    const char* ersättning;
    const char* regel;
};
constexpr Räknesätt kAddera{" + (-", " - ", -1, "+ (-", "minustecken", "Olika tecken ger minus."};
constexpr Räknesätt kSubtrahera{" - (-", " + ", 1, "- (-", "plustecken", "Lika tecken ger plus."};

int Resultat(const Par& t, const Räknesätt& r) { return t.p + r.riktning * t.q; }

// The calculation "p + (-q) = p - q = r" as one unit; after the closing mark efter.
QString Beräkning(const Par& t, const Räknesätt& r, const char* efter) {
    return Txt("#", t.p, r.par, t.q, ") = ", t.p, r.omskriven, t.q, " = ", Resultat(t, r), efter, NyRad());
}

// Types 17 and 20: the question asks how, and the answer is the whole
// calculation in bold, on the answer sheet framed by ram and followed by the
// explanation.
void SkrivHur(Byte Nr, const Par& t, const Räknesätt& r, const char* verb, const char* ram, const char* förklaring) {
    const QString C = Beräkning(t, r, "#");
    SkrivUppgift(Nr, Txt("ÓHurÒ ", verb, " man ", NyRad(), "#", t.p, r.par, t.q, ")# "),
                 Txt(ram, "ÓSvar: ", C, "Ò", ram, förklaring, " #Ó", r.regelpar, "Ò# kan ersättas med bara ett ",
                     r.ersättning, ". ´´", r.regel, "´´] ", NyRad()),
                 Txt("#ÓSvar: ", C, "Ò# ", NyRad()), 0, 19);
}

// Types 18 and 21: the calculation, the answer row and the rule.
void SkrivÖvning(Byte Nr, const Par& t, const Räknesätt& r, const char* uppmaning, Byte skärmFaktor) {
    const QString S = Txt("ÓSvar: ", Resultat(t, r), "Ò");
    SkrivUppgift(Nr, Txt(uppmaning, NyRad(), "#", t.p, r.par, t.q, ")# "),
                 Txt(Beräkning(t, r, "# "), S, NyRad(), "[Ersätt #Ó", r.regelpar, "Ò# med bara ett ", r.ersättning,
                     "] ", NyRad(), " (´´", r.regel, "´´) ", NyRad()),
                 Txt(S, NyRad()), 0, skärmFaktor);
}

}  // namespace

constexpr Uppgiftshuvud kNr16{
    .version = 160708,
    .rubrik = "Upptäck att 6 + (-3) = 6 - 3  ",
    .sökmärken = Sök(kNivåer312, 4, "CM"),
    .beskrivning = "Lösningen till 8 + x = 5 måste vara att x är -3. Slutsats 8 + (-3) kan skrivas 8 - 3 ",
};

void frmNegativaTal::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const int p = SH(6, 9);
    const int q = SH(2, p - 2);
    const QString A = SvarX(q);
    SkrivUppgift(Nr, Txt("Vilket tal är x här? ", NyRad(), "#", p, " + x = ", p - q, "# ", NyRad()),
                 Txt(A, NyRad(), "[Tydligen gäller att ", NyRad(), "#", p, " + (-", q, ") # kan skrivas ", NyRad(),
                     "#", p, " - ", q, "]# ", NyRad(), NyRad()),
                 Txt(A, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr19{
    .version = 160708,
    .rubrik = "Upptäck att 6 - (-3) = 6 + 3  ",
    .sökmärken = Sök(kNivåer312, 4, "CM"),
    .beskrivning = "Lösningen till 5 - x = 8 måste vara att x är -3. Slutsats 5 - (-3) kan skrivas 5 + 3 ",
};

void frmNegativaTal::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const int p = SH(6, 9);
    const int q = SH(2, p - 2);
    const int d = p - q;
    const QString A = SvarX(d);
    SkrivUppgift(Nr, Txt("Vilket tal är x här? ", NyRad(), "#", q, " - x = ", p, "# ", NyRad()),
                 Txt(A, NyRad(), "[Tydligen gäller att ", NyRad(), "#", q, " - (-", d, ") kan skrivas# ", NyRad(),
                     "#", q, " + ", d, "]# ", NyRad(), NyRad()),
                 Txt(A, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr17{
    .version = 60,
    .rubrik = "Hur Addera 6 + (-3) ? ",
    .sökmärken = Sök(kNivåerS23, 5, "CM"),
    .beskrivning = "Hur adderar man ett negativt tal?  ",
};

void frmNegativaTal::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    SkrivHur(Nr, DraStortOchLitet(), kAddera, "adderar", "",
             "[Addera ett negativt tal ger samma resultat, som att subtrahera motsatta positiva tal. ");
}

constexpr Uppgiftshuvud kNr20{
    .version = 60,
    .rubrik = "Hur subtrahera 6 - (-3) ? ",
    .sökmärken = Sök(kNivåerS23, 5, "CM"),
    .beskrivning = "Hur subtraherar man ett negativt tal?  ",
};

void frmNegativaTal::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    SkrivHur(Nr, DraStortOchLitet(), kSubtrahera, "subtraherar", "#",
             "[Subtrahera ett negativt tal ger samma resultat, som att addera motsatta positiva tal. ");
}

constexpr Uppgiftshuvud kNr18{
    .version = 60,
    .rubrik = "Addera 6 + (-3) ",
    .sökmärken = Sök(kNivåerS23, 5, "CH"),
    .beskrivning = "Addera ett negativt tal. ",
};

void frmNegativaTal::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    SkrivÖvning(Nr, DraStortOchLitet(), kAddera, "Addera ", 19);
}

constexpr Uppgiftshuvud kNr21{
    .version = 60,
    .rubrik = "Subtrahera 6 - (-3) ",
    .sökmärken = Sök(kNivåerS23, 5, "CH"),
    .beskrivning = "Subtrahera ett negativt tal. ",
};

void frmNegativaTal::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const int p = SlumpaHeltal(2, 12, 0);
    const int q = SlumpaHeltal(2, 12, p);
    SkrivÖvning(Nr, {p, q}, kSubtrahera, "Subtrahera ", 11);
}

constexpr Uppgiftshuvud kNr22{
    .version = 60,
    .rubrik = "Beräkna 8 + (-3) - (-2) ",
    .sökmärken = Sök(kNivåerS23, 6, "CH"),
    .beskrivning = "Både en addition och en subtraktion av negativa tal. ",
};

void frmNegativaTal::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    int a = 0, b = 0, c = 0;
    do {
        a = SlumpaHeltal(2, 6, 0);
        b = SlumpaHeltal(2, 12, a);
        c = SlumpaHeltal(2, 12, a, b);
    } while (a - b + c == 0 || a + b - c == 0);
    const int k = SlumpaHeltal(0, 1, 2);
    QString Q, R, I;
    int E = 0, V = 0;
    if (k == 1) {
        Q = Txt(a, " + (-", b, ")", " - (-", c, ")");
        R = Txt(a, " - ", b, " + ", c);
        I = Txt(a, " + ", c, " = ", a + c);
        E = -b;
        V = a - b + c;
    } else {
        Q = Txt(a, " - (-", b, ")", " + (-", c, ")");
        R = Txt(a, " + ", b, " - ", c);
        I = Txt(a, " + ", b, " = ", a + b);
        E = -c;
        V = a + b - c;
    }
    const QString S = Txt("ÓSvar: ", V, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), "#", Q, "#"),
                 Txt("[Byt först #+ (-# mot ett minustecken och #- (-# mot ett plustecken så det blir] ", NyRad(),
                     NyRad(), "#", R, "#", NyRad(), "#(´´Inkomster: ´´ ", I, ")#", NyRad(), "#(´´Utgift: ´´ ", E,
                     ")#", NyRad(), S),
                 S, 0, 11);
}

}  // namespace zok
