// Solving by dividing both sides by the coefficient: a·x sign k directly
// (type 13), after sorting and reducing with a positive coefficient (14) and
// with a negative one, where the sign turns in the division (15).

#include "topics/olikheter/olikheter.h"
#include "topics/olikheter/olikheter_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using olikheter::kNivåer;

namespace {

const QString kTomt;

// The sign of selector h (1-4) and the sign it turns into when both sides
// are divided by a negative number.
struct Teckenpar {
    const char* tecken;
    const char* vänt;
};
constexpr std::array<Teckenpar, 4> kTecken{{{">", "<"}, {"<", ">"}, {"æ", "Æ"}, {"Æ", "æ"}}};

// a·L sign k with the bound d = k / a, and the division and answer rows.
struct Division {
    int a, d, k;
    QString L;
    // Both sides over a, with sign t, as one formula unit.
    QString Rad(const char* t) const {
        return Txt(" #ß", a, L, "÷", a, "¶ ", t, " ß", k, "÷", a, "¶# ", NyRad());
    }
    QString Svar(const char* t) const { return Txt("ÓSvar: #", L, " ", t, " ", d, "Ò# ", NyRad()); }
    // Type 15 sets only the formula in bold.
    QString SvarMedFetFormel(const char* t) const { return Txt("Svar: #Ó", L, " ", t, " ", d, "Ò# ", NyRad()); }
    QString Reducerad(const QString& t) const {
        return Ekvation(static_cast<float>(a), L, kTomt, 0, t, kTomt, static_cast<float>(k), kTomt, kTomt);
    }
};

// Types 14 and 15: a and d drawn by the caller, the rest here, in the order
// of the draws. The question, the sorted row and the reduced row.
struct Sortering {
    Division div;
    Teckenpar tecken;
    QString E1, E2, E3;
};

Sortering DraSortering(int a) {
    Sortering s;
    s.div.a = a;
    s.div.d = SH(-9, 9, 0, a);
    s.div.k = TillHeltal(s.div.d * a);
    s.tecken = kTecken.at(static_cast<std::size_t>(SH(1, 4) - 1));
    s.div.L = olikheter::Obekant();
    DelaUppTal(a, 2);
    const float p = Hjälp().TalDelar(1), q = -Hjälp().TalDelar(2);
    DelaUppTal(s.div.k, 2);
    const float m = -Hjälp().TalDelar(1), n = Hjälp().TalDelar(2);
    const QString L = s.div.L, R = QString::fromUtf8(s.tecken.tecken);
    switch (SH(1, 4)) {
    case 1: s.E1 = Ekvation(p, L, kTomt, m, kTomt, kTomt, 0, R, kTomt, q, L, kTomt, n, kTomt, kTomt); break;
    case 2: s.E1 = Ekvation(p, L, kTomt, m, kTomt, kTomt, 0, R, kTomt, n, kTomt, kTomt, q, L, kTomt); break;
    case 3: s.E1 = Ekvation(m, kTomt, kTomt, p, L, kTomt, 0, R, kTomt, q, L, kTomt, n, kTomt, kTomt); break;
    default: s.E1 = Ekvation(m, kTomt, kTomt, p, L, kTomt, 0, R, kTomt, n, kTomt, kTomt, q, L, kTomt); break;
    }
    s.E2 = Ekvation(p, L, kTomt, -q, L, kTomt, 0, R, kTomt, n, kTomt, kTomt, -m, kTomt, kTomt);
    s.E3 = s.div.Reducerad(R);
    return s;
}

}  // namespace

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Lös olikheten  3x > 15 ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Olikhet, som löses genom division av leden med ett positivt tal. Heltalslösning ",
};

void frmOlikheter::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    Division div;
    div.a = SH(2, 9);
    div.d = SH(2, 9, div.a);
    div.k = div.d * div.a;
    const char* t = kTecken.at(static_cast<std::size_t>(SH(1, 4) - 1)).tecken;
    div.L = olikheter::Obekant();
    const QString E1 = div.Reducerad(QString::fromUtf8(t));
    SkrivUppgift(Nr, Txt("Lös olikheten ", NyRad(), "#", E1, "# "),
                 Txt(div.Rad(t), div.Svar(t),
                     "(Liksom i ekvationer får man en olikhet med samma lösning, om man dividerar alla termer med "
                     "samma tal. ",
                     " GÄLLER DOCK BARA NÄR TALET ÄR POSITIVT!) ", NyRad()),
                 div.Svar(t), 2, 19);
}

constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Lös olikheten 6 + 8x > 3x + 21",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Olikhet med en variabelterm och en x-term på varje sida. Kräver både ´´sortering´´, reducering "
                   "och division med positivt tal framför variabeln. Heltalslösning ",
};

void frmOlikheter::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const Sortering s = DraSortering(SH(2, 9));
    const char* t = s.tecken.tecken;
    SkrivUppgift(Nr, Txt("Lös olikheten ", NyRad(), " #", s.E1, "# ", NyRad()),
                 Txt("(´´Sortera´´ termerna) ", NyRad(), "#", s.E2, "# ", NyRad(),
                     "[Reducera leden (dvs ´´räkna ihop´´)] ", NyRad(), "#", s.E3, "#", NyRad(),
                     "[Dividera båda leden med talet framför ", s.div.L, " (går bra eftersom talet är positivt)] ",
                     NyRad(), s.div.Rad(t), s.div.Svar(t)),
                 s.div.Svar(t), 3, 18);
}

constexpr Uppgiftshuvud kNr15{
    .version = 60,
    .rubrik = "Lös olikheten 6 + 3x > 8x +21",
    .sökmärken = Sök(kNivåer, 8, "C"),
    .beskrivning = "Olikhet med en variabelterm och en x-term på varje sida. Negativt tal framför variabeln i VL "
                   "efter reducering. Heltalslösning ",
};

void frmOlikheter::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const Sortering s = DraSortering(SH(-9, -2));
    // The question and the sorted and reduced rows keep the drawn sign;
    // dividing by the negative coefficient turns it.
    const char* t = s.tecken.vänt;
    SkrivUppgift(Nr, Txt("Lös olikheten ", NyRad(), " #", s.E1, "# ", NyRad()),
                 Txt("(´´Sortera´´ termerna) ", NyRad(), "#", s.E2, "# ", NyRad(), "(Reducera leden) ", NyRad(),
                     "#", s.E3, "#", NyRad(), "(Dividera båda leden med talet framför ", s.div.L,
                     ". När talet är negativt Ómåste olikhetstecknet samtidigt vändas!Ò) ", NyRad(), s.div.Rad(t),
                     s.div.SvarMedFetFormel(t)),
                 s.div.SvarMedFetFormel(t), 3, 18);
}

}  // namespace zok
