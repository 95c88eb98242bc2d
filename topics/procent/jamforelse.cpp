// Comparisons in percent: how many percent larger one number is than
// another, and how many percent smaller the other is than the first.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using procent::AvrundadKvot;
using procent::kNivåer;
using procent::LikaTecken;

namespace {

// d / r as a quotient with at most three decimals and a percentage with at
// most one. Both are the one rounding of 1000 d / r, so the row and the
// answer can never disagree.
struct Jämförelsekvot {
    QString tecken;    // " = " or " Ã "
    QString kvot;      // 0,167
    QString procent;   // 16,7
    QString svar;      // 16,7 or "ungefär " 16,7 (with its zero kept)
};

Jämförelsekvot Kvot(long long d, long long r) {
    const long long tusendelar = AvrundadKvot(1000 * d, r);
    const bool exakt = (1000 * d) % r == 0;
    Jämförelsekvot k;
    k.tecken = LikaTecken(exakt);
    k.kvot = TalTillSträng(tusendelar / 1000.0, 3, false);
    k.procent = TalTillSträng(tusendelar / 10.0, 1, false);
    k.svar = exakt ? k.procent : Txt("ungefär ", TalTillSträng(tusendelar / 10.0, 1, true));
    return k;
}

}  // namespace

constexpr Uppgiftshuvud kNr68{
    .version = 72,
    .rubrik = "Procent större än... mindre än ...",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .miniräknare = true,
    .beskrivning = "Två tal ges. Frågor på hur många procent större det ena är ÄN det andra och hur många "
                   "procent mindre det andra är ÄN det ena. ",
    .listform = ListEnkel,
};

void frmProcent::Nr68(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr68)) return;
    const Heltal a = SH(30, 70);
    const Heltal b1 = CInt(1.2 * a);
    const Heltal b2 = CInt(1.2 * b1);
    const Heltal c = SH(b1, b2);
    const Heltal d = Minus16(c, a);
    const Jämförelsekvot större = Kvot(d, a);
    const Jämförelsekvot mindre = Kvot(d, c);

    const QString frågaStörre = Txt("Hur många procent större är talet ", c, " än talet ", a, "? ", NyRad());
    const QString frågaMindre = Txt("Hur många procent mindre är talet ", a, " än talet ", c, "? ", NyRad());
    const QString radStörre =
        Txt(d, "/", a, större.tecken, större.kvot, " = #", större.procent, " %.# ", NyRad());
    const QString radMindre = Txt(d, "/", c, mindre.tecken, mindre.kvot, " = ", mindre.procent, " %. ", NyRad());
    const QString svarStörre = Txt("Talet ", c, " är ", större.svar, " %# större än talet ", a, ". ", NyRad());
    const QString svarMindre = Txt("Talet ", a, " är ", mindre.svar, " % mindre än talet ", c, ". ", NyRad());

    const bool störreFörst = SH(1, 2) == 1;
    const QString& fråga1 = störreFörst ? frågaStörre : frågaMindre;
    const QString& fråga2 = störreFörst ? frågaMindre : frågaStörre;
    const QString& rad1 = störreFörst ? radStörre : radMindre;
    const QString& rad2 = störreFörst ? radMindre : radStörre;
    const QString& svar1 = störreFörst ? svarStörre : svarMindre;
    const QString& svar2 = störreFörst ? svarMindre : svarStörre;
    const QString svarshuvud = Txt(störreFörst ? "ÓSvar: " : "ÓSvar:", NyRad());

    SkrivUppgift(Nr, Txt("A/ ", fråga1, NyRad(), "B/ ", fråga2, NyRad()),
                 Txt("Differensen mellan talen är ", d, ".  ",
                     "(Differensen skall jämföras med det, som kommer efter ordet ´´än´´.) ", NyRad(), "A/ ",
                     rad1, "B/ ", rad2, svarshuvud, "A/ ", svar1, "B/ ", svar2, "Ò ", NyRad()),
                 Txt(svarshuvud, "A/ ", svar1, "B/ ", svar2), 4, 18);
}

}  // namespace zok
