// The prefixes milli, kilo, hekto, deci and centi: short forms, reading
// them out, their meanings and the prefix of a meaning.

#include "topics/prefix/prefix.h"

#include "core/falt.h"
#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"

#include <vector>

namespace zok {

namespace {

// Builds four exercises about five prefixes from one table: two go between prefixed units and
// their short forms, two between prefixes and their meanings. Each method stops if Huvud returns
// false; otherwise it draws a random order of the numbers 1 to 5 and uses them as keys into the
// table and, where units are needed, into an array of drawn units. Question and answer grow in the
// same loop, which keeps their letters matched, and SkrivUppgift receives both at the end.
constexpr const char* kNivåer = "s123tyYSE";

// One row ties the three forms together, so a question and its answer read from the same row stay
// in agreement.
struct Prefix {
    const char* namn;
    const char* betydelse;
    const char* kort;
};
constexpr Prefix kPrefix[5] = {
    {"milli", "tusendel", "m"}, {"kilo", "tusen", "k"}, {"hekto", "hundra", "h"},
    {"deci", "tiondel", "d"},   {"centi", "hundradel", "c"},
};
// Takes the numbers 1 to 5 that Ordning yields, so 3 gives kPrefix[2], hekto. Other numbers throw
// IndexFel before the table is read.
const Prefix& PrefixNr(int i) {
    if (i < 1 || i > 5) throw IndexFel();
    return kPrefix[i - 1];
}

// A random order of the five prefixes (SlumpaSiffror, read digit by digit).
std::vector<int> Ordning() {
    const QString s = SlumpaSiffror(5, false);
    std::vector<int> d;
    for (int i = 1; i <= 5; ++i) d.push_back(TeckenNummer(i, s).toInt());
    return d;
}

// A prefixed unit: the prefix and a base unit drawn for each prefix.
struct PrefixEnhet {
    QString namn, kort;
};
// The index is the prefix number, not the place in the exercise: callers look up e[j] with the j
// taken from Ordning. The base unit is drawn anew for each prefix, so the same one may recur. With
// b = 2, entry 4 becomes deciliter and dl.
Fält<PrefixEnhet, 1, 5> DraEnheter() {
    Fält<PrefixEnhet, 1, 5> e;
    for (int j = 1; j <= 5; ++j) {
        const int b = SH(1, 3);
        const char* namn = b == 1 ? "meter" : b == 2 ? "liter" : "gram";
        const char* symbol = b == 1 ? "m" : b == 2 ? "l" : "g";
        e[j] = {Txt(PrefixNr(j).namn, namn), Txt(PrefixNr(j).kort, symbol)};
    }
    return e;
}

QString Etikett(int kod) { return ChrS(kod); }

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Skriv decimeter, milligram,... kortare ",
    .sökmärken = Sök(kNivåer, 2, "BED"),
    .beskrivning = "Gram / liter / meter med prefix anges. Uppgiften är att ange hur de skrivs kort.  ",
};
constexpr Uppgiftshuvud kNr5{
    .version = 61,
    .rubrik = "Läs ut mg, km, cl, ...  ",
    .sökmärken = Sök(kNivåer, 2, "BED"),
    .beskrivning = "Sex förkortade enheter med prefix m till k visas slumpvis. Hur läser man ut dem? ",
};
constexpr Uppgiftshuvud kNr6{
    .version = 61,
    .rubrik = "Vad betyder kilo, deci... ?",
    .sökmärken = Sök(kNivåer, 4, "BEDT"),
    .beskrivning = "Prefixen milli till kilo visas i slumpad ordning. Frågan gäller vad prefixen betyder. ",
};
constexpr Uppgiftshuvud kNr7{
    .version = 61,
    .rubrik = "Prefixet för hundra, tiondel,... ? ",
    .sökmärken = Sök(kNivåer, 4, "BEDT"),
    .beskrivning = "Orden tusendel till tusen visas i slumpad ordning. Uppgiften är att ange motsvarande prefix. ",
};

}  // namespace

// The first prefix drawn becomes the worked example and the loop from 2 asks the other four, so
// the example gives no answer away. The code 63 + 2 = 65 is A, which letters the questions A to D.
void frmPrefix::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const auto d = Ordning();
    const auto e = DraEnheter();
    const int x = d[0];
    QString fråga = Txt("Enheter kan ha ´´prefix´´. ", "I enheten ", e[x].namn, " (", e[x].kort,
                        ") är prefixet ´´", PrefixNr(x).namn, "´´. ", NyRad(),
                        "Hur skriver man kortare följande enheter med prefix? ", NyRad());
    QString svar = QStringLiteral("ÓSvar:Ò ");
    for (int i = 2; i <= 5; ++i) {
        const int j = d[static_cast<std::size_t>(i - 1)];
        fråga += Txt("#", Etikett(63 + i), " / ", e[j].namn, "#", NyRad());
        svar += Txt("#Ó", Etikett(63 + i), " /Ò ", e[j].namn, " skrivs Ó", e[j].kort, "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 81);
}

// All five prefixes are asked here, from short form to full name, so the letters start at 64 + 1,
// which is A, and end at E.
void frmPrefix::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const auto d = Ordning();
    const auto e = DraEnheter();
    QString fråga = Txt("Hur läser man ut dessa enheter med prefix? ", NyRad());
    QString svar = QStringLiteral("ÓSvar:Ò ");
    for (int i = 1; i <= 5; ++i) {
        const int j = d[static_cast<std::size_t>(i - 1)];
        fråga += Txt("#", Etikett(64 + i), " / ", e[j].kort, "#", NyRad());
        svar += Txt("#Ó", Etikett(64 + i), " /Ò ", e[j].kort, " - Ó", e[j].namn, "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmPrefix::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const auto d = Ordning();
    QString fråga = Txt("Vad betyder följande prefix? ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int i = 1; i <= 5; ++i) {
        const Prefix& p = PrefixNr(d[static_cast<std::size_t>(i - 1)]);
        fråga += Txt("#", Etikett(64 + i), " / ", p.namn, "#", NyRad());
        svar += Txt("#Ó", Etikett(64 + i), " /Ò ", p.namn, " - Ó", p.betydelse, "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmPrefix::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // With the order 3, 1, 5, 2, 4 the example is hundra and hekto, and A to D ask for tusendel,
    // hundradel, tusen and tiondel.
    const auto d = Ordning();
    const Prefix& x = PrefixNr(d[0]);
    QString fråga = Txt("Prefixet för ", x.betydelse, " är ", x.namn, NyRad(), "Vad är prefixen för ", NyRad());
    QString svar = QStringLiteral("ÓSvar:Ò ");
    for (int i = 2; i <= 5; ++i) {
        const Prefix& p = PrefixNr(d[static_cast<std::size_t>(i - 1)]);
        fråga += Txt("#", Etikett(63 + i), " / ", p.betydelse, "#", NyRad());
        svar += Txt("#Ó", Etikett(63 + i), " /Ò ", p.betydelse, " - Ó", p.namn, "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
