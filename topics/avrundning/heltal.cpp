// Rounding whole numbers to tens, hundreds and thousands: numbers between
// two multiples, numbers halfway, answers that keep two or three
// significant figures, raising one nine or several, and numbers such as 749
// that must not be rounded in steps. Each member draws its number so that
// rounding to its first k significant figures is the rounding to the place
// the question names.

#include "topics/avrundning/avrundning.h"
#include "topics/avrundning/avrundning_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <array>

namespace zok {

using namespace avrundning;

namespace {

// Sets rounding exercises on whole numbers, drawing the digits under limits instead of checking
// the result afterwards. Each public method passes its table row to Huvud and returns before any
// draw if that gives false. It then draws x and calls SkrivHeltal with the number of significant
// figures, the end of the question and a callback for the explanation. SkrivHeltal rounds once and
// gives the result to both the answer and the callback. The row is looked up by the method's own
// number, so table order and method numbers must change together.
struct Heltalsmedlem {
    Uppgiftshuvud huvud;
    Byte skärmFaktor;
    // Only the first row of kHeltal sets this; the others rely on the default.
    bool svarUtanBlank = false;   // the short answer closes its unit with "Ò#"
};

constexpr Uppgiftshuvud HeltalsHuvud(const char* rubrik, int svårighet, const char* beskrivning) {
    return {.version = 60, .rubrik = rubrik, .sökmärken = Sök(kNivåer, svårighet, "CD"), .beskrivning = beskrivning};
}

// Shared by the rows for Nr6 and Nr7, which differ in how many nines are raised.
constexpr const char* kHöjning =
    "Avrundning slumpvis till tio- hundra- eller tusental. Alltid höjning av en nia i alla uppgifter. ";

// Row i belongs to method number i + 1, so a new row must go last or every later method gets the
// wrong heading.
constexpr std::array<Heltalsmedlem, 8> kHeltal{{
    {HeltalsHuvud("Avrunda till tio/hundratal", 3,
                  "Avrunda till hundratal/tiotal. Talet är antingen mellan 101 och 949. Inget slutar på 50. "
                  "Eller mellan 11 och 94. Inget slutar på 5. "),
     11, true},
    {HeltalsHuvud("Avrunda till tio/hundratal (mitt emellan)", 3,
                  "Avrunda till hundratal/tiotal. Talet slutar på 50 respektive 5. "),
     19},
    {HeltalsHuvud("Avrunda till tusental ", 3, "Talet är mellan 1001 och 9499 och slutar inte på 500. "), 11},
    {HeltalsHuvud("Avrunda till tusental (mitt emellan)  ", 4, "Talet slutar på 500. Storlek från 1500 till 8500. "),
     11},
    {HeltalsHuvud("Fler gällande siffror efter avrundningen ", 3,
                  "Avrundning slumpvis till tio- hundra- eller tusental. Svaret innehåller 2-3 gällande siffror. "),
     11},
    {HeltalsHuvud("\"Höja en nia\" vid avrundning ", 5, kHöjning), 11},
    {HeltalsHuvud("\"Höja flera nior\" vid avrundning ", 7, kHöjning), 19},
    {HeltalsHuvud("Avrunda 749 / 3499 / 84999 ", 6,
                  "Träning på att INTE \"höja från höger\" så att 4:an först blir en femma\" "),
     11},
}};

// nr counts from 1. A number outside 1..8 makes at() throw, and 0 does too, since nr - 1 then
// becomes a huge unsigned index.
const Heltalsmedlem& Medlem(int nr) { return kHeltal.at(static_cast<std::size_t>(nr - 1)); }

// x rounded to k significant figures, a half going up.
Långt AvrundatHeltal(Långt x, int k) { return CLng(AvrundaGällande(x, k)); }

// The family: x rounded to k significant figures, written with the
// member's question tail and explanation (which gets the rounded number).
template <class Förklaring>
void SkrivHeltal(Byte Nr, int nr, Långt x, int k, const QString& svans, Förklaring förklaring) {
    // Rounded here and nowhere else, so the answer and the explanation cannot show different
    // results.
    const Långt r = AvrundatHeltal(x, k);
    const Heltalsmedlem& m = Medlem(nr);
    SkrivAvrundning(Nr, Heltalstext(x), Heltalstext(r), svans, förklaring(r), m.skärmFaktor, m.svarUtanBlank);
}

// A number between two multiples of 10 or 100 (t = 1 tens, t = 0 hundreds).
struct Tiotal {
    // l and u are the multiples just below and just above x, so l < x < u as long as x is not a
    // multiple itself.
    Långt x, l, u;
    QString plats;
};

QString TillPlats(const QString& plats) { return Txt(" till ", plats, ". "); }

// Opens a parenthesis that it does not close; the caller must end its own text with ".)" as Nr1
// and Nr2 do.
QString InnebärNärmaste(const QString& plats) {
    return Txt("(Avrundning till ", plats, " innebär att ersätta talet med närmaste ", plats, ". ", NyRad());
}

}  // namespace

// Two digits go with tens and three with hundreds, which is why one significant figure is the
// right rounding in both branches. With x = 47, l is 40, u is 50 and the answer is 50.
void frmAvrundning::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(1).huvud)) return;
    const int t = SH(0, 1);
    Tiotal v;
    if (t == 1) {
        // Redraws multiples of 5: those ending in 5 lie halfway, which is Nr2's subject, and those
        // ending in 0 need no rounding. The top value 94 keeps the answer at 90 or below.
        do v.x = SH(11, 94);
        while (v.x % 5 == 0);
        v.l = v.x / 10 * 10;
        v.u = v.l + 10;
        v.plats = Platsnamn(1);
    } else {
        // The same rule one place up: multiples of 50 are either halfway or already whole
        // hundreds. 949 is the last number that still rounds to 900.
        do v.x = SH(101, 949);
        while (v.x % 50 == 0);
        v.l = v.x / 100 * 100;
        v.u = v.l + 100;
        v.plats = Platsnamn(2);
    }
    SkrivHeltal(Nr, 1, v.x, 1, TillPlats(v.plats), [&](Långt r) {
        return Txt(InnebärNärmaste(v.plats), v.x, " ligger mellan ", v.l, " och ", v.u, ",  ", "men närmast ", r,
                   ".) ");
    });
}

// Builds the halfway number from its lower multiple: steg = 100 and m = 3 give l = 300 and x =
// 350, which rounds up to 400. With m at most 8 the answer stays within 90 or 900, and so keeps
// the digit count of x.
void frmAvrundning::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(2).huvud)) return;
    const int t = SH(0, 1);
    const Långt m = SH(1, 8);
    const Långt steg = t == 1 ? 10 : 100;
    const Långt l = steg * m;
    const Långt x = l + steg / 2;
    const QString plats = Platsnamn(t == 1 ? 1 : 2);
    SkrivHeltal(Nr, 2, x, 1, TillPlats(plats), [&](Långt) {
        return Txt(InnebärNärmaste(plats), x, " ligger precis mitt emellan ", l, " och ", l + steg,
                   ". Då har man bestämt att man alltid skall avrunda \"uppåt\".)  ");
    });
}

// Multiples of 500 are redrawn, so x is neither halfway nor an exact thousand. x = 6720 gives l =
// 6000 and the answer 7000; the limit 9499 keeps the answer at four digits.
void frmAvrundning::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(3).huvud)) return;
    Långt x;
    do x = SH(1001, 9499);
    while (x % 500 == 0);
    const Långt l = x / 1000 * 1000;
    SkrivHeltal(Nr, 3, x, 1, QStringLiteral(" till tusental. "), [&](Långt r) {
        return Txt("(", x, " ligger mellan ", l, " och ", l + 1000, ",  ", "men närmast ", r, ".) ");
    });
}

// x is halfway by construction, so the answer is l + 1000: l = 3000 gives x = 3500 and 4000.
void frmAvrundning::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(4).huvud)) return;
    const Långt l = 1000 * SH(1, 8);
    const Långt x = l + 500;
    SkrivHeltal(Nr, 4, x, 1, QStringLiteral(" till tusental. "), [&](Långt r) {
        return Txt("(", x, " ligger precis mitt emellan ", l, " och ", l + 1000, ".  ", "Avrunda då uppåt till ", r,
                   ".) ");
    });
}

// Builds x from k kept digits n followed by p digits to drop, so rounding to k figures is rounding
// to place p. For k = 2, p = 2, n = 47 and q = 638, x is 4700 + 63 = 4763 and the answer is 4800.
void frmAvrundning::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(5).huvud)) return;
    const int k = SH(2, 3);
    const int p = SH(1, 3);
    // The last kept digit is never 9, so rounding up changes that digit alone and carries nothing;
    // carries belong to Nr6 and Nr7.
    const Långt e = SH(0, 8);
    Långt n = 10 * SH(1, 9) + e;
    const Långt q = SH(100, 999);
    // Puts a nonzero digit in front, so n has exactly three digits when k is 3.
    if (k == 3) n = 100 * SH(1, 9) + n;
    // The first digit of q is the first dropped digit for every p, because x takes q from the
    // left. It is therefore the digit the explanation can quote as deciding.
    const Långt f = q / 100;
    const Långt x = p == 1 ? 10 * n + f : p == 2 ? 100 * n + q / 10 : 1000 * n + q;
    const QString plats = Platsnamn(p);
    const QString avgör = Platsnamn(p - 1);
    SkrivHeltal(Nr, 5, x, k, Txt(TillPlats(plats), NyRad()), [&](Långt) {
        return Txt("(Vid avrundning till ", plats, " tittar man på ", avgör, "ssiffran. ", " Är den över 4 skall ",
                   plats, "ssiffran höjas ett steg annars inte. ", "Här är ", avgör, "ssiffran ", f, ".) ");
    });
}

namespace {

// The number of Nr6 and Nr7: the kept digits n followed by the dropped
// digits drawn as q (500..999) at place p (1 tens, 2 hundreds, 3 thousands).
Långt MedNior(Långt n, int p, Långt q) { return p == 1 ? 10 * n + q / 100 : p == 2 ? 100 * n + q / 10 : 1000 * n + q; }

}  // namespace

// The kept digits end in a nine and the first dropped digit is at least 5, so the carry is
// certain. One significant figure suffices although the question names a lower place: e = 3, p = 1
// and q = 712 give 397, which becomes 400 both to tens and to one figure.
void frmAvrundning::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(6).huvud)) return;
    const int p = SH(1, 3);
    // Stopping at 8 ends the carry in this digit; a 9 here would pass it on, which the explanation
    // does not describe.
    const Långt e = SH(0, 8);
    const Långt n = 10 * e + 9;
    const Långt q = SH(500, 999);
    const Långt f = q / 100;
    const QString plats = Platsnamn(p);
    SkrivHeltal(Nr, 6, MedNior(n, p, q), 1, Txt(TillPlats(plats), NyRad()), [&](Långt) {
        return Txt("(", Versal(Platsnamn(p - 1)), "ssiffran är här ", f, ". ", Versal(plats),
                   "ssiffran, som är en nia skall höjas. ", Versal(Platsnamn(p + 1)), "ssiffran höjs i sin tur av ",
                   plats, "ssiffran.) ", NyRad());
    });
}

// Like Nr6 but with two nines, so the carry runs through two places. e = 4, p = 2 and q = 712 give
// 49900 + 71 = 49971, which becomes 50000 both to hundreds and to one figure.
void frmAvrundning::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(7).huvud)) return;
    const int p = SH(1, 3);
    const Långt e = SH(0, 8);
    const Långt n = 100 * e + 99;
    // True when e is 0: x then has no written digit where the carry ends, and the explanation adds
    // that it counts as zero.
    const bool noll = n < 100;
    const Långt q = SH(500, 999);
    const Långt f = q / 100;
    const QString plats = Platsnamn(p);
    const QString nästa = Platsnamn(p + 1);
    SkrivHeltal(Nr, 7, MedNior(n, p, q), 1, Txt(TillPlats(plats), NyRad()), [&](Långt) {
        return Txt("(", Versal(Platsnamn(p - 1)), "ssiffran är här ", f, ". ", Versal(plats),
                   "ssiffran, som är en nia skall höjas. ", Versal(nästa), "ssiffran, som också är en nia, höjs av ",
                   plats, "ssiffran. ", NyRad(), Versal(Platsnamn(p + 2)), "ssiffran ", noll ? "(här noll) " : "",
                   "höjs av ", nästa, "ssiffran.) ", NyRad());
    });
}

// The number is one below halfway, so it rounds down to l. k = 2 and m = 7 give 700 + 50 - 1 = 749
// and the answer 700, whereas rounding in steps would go by 750 to 800.
void frmAvrundning::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(8).huvud)) return;
    const int k = SH(2, 4);
    const Långt m = SH(1, 8);
    Långt steg = 1;
    for (int i = 0; i < k; ++i) steg *= 10;
    const Långt l = steg * m;
    const Långt x = l + steg / 2 - 1;   // 49, 499, 4999
    const QString plats = Platsnamn(k);
    SkrivHeltal(Nr, 8, x, 1, Txt(TillPlats(plats), NyRad()), [&](Långt) {
        return Txt("(", Versal(Platsnamn(k - 1)), "ssiffran är en fyra. Alltså ingen höjning av ", plats,
                   "ssiffran. ", NyRad(), "Talet är närmare ", l, " än ", l + steg, ".) ");
    });
}

}  // namespace zok
