// Increase, decrease and change: an amount raised or lowered by a
// percentage in the head and with a calculator, the percentage of a rise or
// a fall, and growth to twice, three times ... as a percentage increase.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/slumptal.h"
#include "core/sokmarken.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using procent::kNivåer;
using procent::Rad;

namespace {

// Draws numbers for exercises on raising and lowering an amount by a percentage, works out the
// result and writes question, worked solution and answer as Swedish text. Each exercise method
// asks Huvud first and stops if it returns false; otherwise it draws, calculates and hands its
// texts to SkrivUppgift, except Nr77, which fills its slot directly. The mental-arithmetic types
// share DraHuvud and Belopp, while the calculator types build the amount as 100 times h, so that p
// percent of it is p times h. Amounts therefore come out in whole kronor by multiplication alone,
// and the printed sums hold exactly.
constexpr QChar LF = fk::Radbrytning;

// Types 59, 61, 63 and 65: a digit a times a hundred (k = 1) or a thousand,
// one percent of it and p percent of it, all whole kronor.
struct Huvudbelopp {
    Heltal B = 0;   // the amount
    Heltal e = 0;   // one percent of it
    Heltal m = 0;   // p percent of it
};

// Works upwards from one percent instead of dividing the amount, so nothing is rounded. With a = 7
// and p = 3, k = 1 gives B = 700, e = 7 and m = 21, while k = 2 gives B = 7000, e = 70 and m =
// 210.
Huvudbelopp Belopp(Byte a, Byte p, Byte k) {
    Huvudbelopp h;
    // Every k other than 1 counts as thousands here; DraHuvud delivers only 1 or 2.
    if (k == 1) {
        h.B = Gånger16(100, a);
        h.e = a;
        h.m = Gånger16(a, p);
    } else {
        h.B = Gånger16(1000, a);
        h.e = Gånger16(10, a);
        // 10 * a is already one percent of the amount, the same value as e. With the callers'
        // limits the product is at most 720, from the digits 8 and 9.
        h.m = Gånger16(10 * a, p);
    }
    return h;
}

// p (from 2) and the amount's digit a (never p) and whether it counts hundreds or thousands.
struct Huvuddrag {
    Byte p = 0, a = 0, k = 0;
};
// The two limits are the highest percentage and the highest digit, and both draws start at 2. The
// callers pass 9 and 9 when the result is asked for, 6 and 6 when the percentage is.
Huvuddrag DraHuvud(double högstaProcent, double högstaSiffra) {
    Huvuddrag d;
    d.p = TillByte(SH(2, högstaProcent));
    // The percentage must be drawn before this, as it is the value left out. For hundreds one
    // percent of the amount equals a, so the solution never shows the same number as both one
    // percent in kronor and the percentage.
    d.a = TillByte(SH(2, högstaSiffra, d.p));
    d.k = TillByte(SH(1, 2));
    return d;
}

// A percentage from låg to hög that is not a multiple of 10.
Heltal ProcentUtanTiotal(double låg, double hög) {
    // Draws again until the last digit is not 0. The range must hold at least one such number, or
    // the loop never ends; the callers use 7 to 42 and 11 to 37.
    Heltal p = 0;
    do p = SlumpaHeltal(låg, hög, 0);
    while (p % 10 == 0);
    return p;
}

// Two decimals suit whole percentages: 7 % becomes 0,07 and 112 % becomes 1,12 with nothing cut
// off. The flag tells whether closing zeros are kept.
QString Decimal2(double v, bool nollor) { return TalTillSträng(v, 2, nollor); }

// The objects of type 67: indefinite form (question) and definite form (answer).
constexpr std::array<std::array<const char*, 2>, 6> kFöremål{{
    {"en aktie", "aktien"},
    {"en lägenhet", "lägenheten"},
    {"en berömd tavla", "tavlan"},
    {"ett sällsynt frimärke", "frimärket"},
    {"en villa", "villan"},
    {"en sommarstuga", "sommarstugan"},
}};

}  // namespace

// The numbers in the heading are fixed sample text and are not tied to what Nr59 draws. The
// description does promise a single-digit percentage and digit, so it has to follow the limits
// given to DraHuvud.
constexpr Uppgiftshuvud kNr59{
    .version = 72,
    .rubrik = "Öka 700 kr med 3%  Huvudr. ",
    .sökmärken = Sök(kNivåer, 4, "CH"),
    .beskrivning = "Beräkna i huvudet ökning med ensiffrigt antal procent av ensiffrigt antal hundra eller "
                   "#tusen kronor.# ",
    .listform = ListEnkel,
};

// The solution takes the steps of mental arithmetic: one percent, p percent, then the sum. For 700
// kr and 3 % it shows 7 kr, 21 kr and 721 kr.
void frmProcent::Nr59(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr59)) return;
    const Huvuddrag d = DraHuvud(9, 9);
    const Huvudbelopp h = Belopp(d.a, d.p, d.k);
    const Heltal N = Plus16(h.B, h.m);
    // Built once and used twice, as the last row of the solution and as the separate answer, so
    // the two cannot differ.
    const QString svar = Txt("#ÓSvar: ", N, " krÒ# ", NyRad());
    SkrivUppgift(Nr, Txt("Öka #", h.B, " kr# med #", d.p, " %# ", NyRad()),
                 Txt("#(1 % av ", h.B, " kr är ", h.e, " kr.# ", NyRad(), "#", d.p, " % av ", h.B, " kr är ",
                     h.m, " kr# ", NyRad(), "#", h.B, " kr + ", h.m, " kr = ", N, " kr)# ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr60{
    .version = 60,
    .rubrik = "Öka 750 kr med 12%  Miniräk. ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "I facit visas 2 metoder \n1/ Räkna ut ökningen och addera. \n2/ Räkna i stället #(vid 12 "
                   "%)# ut #112 %# av gamla beloppet. ",
};

// Shows two methods that must reach the same N: the increase added to the amount, and the amount
// times (100 + p) / 100. For 1200 kr and 12 % the first gives 144 + 1200 = 1344 and the second
// 1,12 times 1200 = 1344.
void frmProcent::Nr60(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr60)) return;
    const Heltal h = SlumpaHeltal(11, 92, 0);
    // A whole number of hundreds is what makes the product p * h below exactly p percent. An
    // amount such as 1250 would need another formula for m.
    const Heltal B = Gånger16(100, h);
    const Heltal p = ProcentUtanTiotal(7, 42);
    const Heltal m = Gånger16(p, h);   // p * B / 100
    // The largest sum is 9200 + 3864 = 13064, at h = 92 and p = 42. Wider ranges must be checked
    // against what the 16-bit helpers can hold.
    const Heltal N = Plus16(B, m);
    const QString q = Decimal2(p / 100.0, true);
    // The sum 100 + p is formed in whole numbers before the division, so the factor agrees with
    // the p + 100 printed beside it.
    const QString q1 = Decimal2((100 + p) / 100.0, true);

    const QString svar = Txt("ÓSvar:Ò Nya beloppet blir #Ó", N, " krÒ.# ", LF);
    SkrivUppgift(Nr, Txt("Öka beloppet #", B, " kr# med #", p, " %.# ", NyRad()),
                 Txt("(ETT SÄTT ", LF, "Ökningen blir ", LF, "#", q, " · ", B, " kr = ", m, " kr# ", LF,
                     "Nya beloppet blir ", LF, "#", m, " kr  + ", B, " kr = ", N, " kr)# ", LF,
                     "(ANNAT SÄTT) ", LF, "Ökas beloppet med #", p, " %# blir det nya beloppet #", p + 100,
                     "%# av det gamla. ", LF, "#", p + 100, " % = ", q1, "# ", LF, "Nya beloppet blir ", LF,
                     "#", q1, " · ", B, " kr = ", N, " kr# ", NyRad(), svar),
                 svar, 3, 16);
}

constexpr Uppgiftshuvud kNr61{
    .version = 72,
    .rubrik = "Minska 700 kr med 3%  Huvudr. ",
    .sökmärken = Sök(kNivåer, 5, "CH"),
    .beskrivning = "Beräkna i huvudet minskning med ensiffrigt antal procent av ensiffrigt antal hundra eller "
                   "#tusen kronor.# ",
    .listform = ListEnkel,
};

// Mirrors Nr59 with a subtraction. The percentage is at most 9, so the new amount stays well above
// zero: 700 kr less 3 % is 700 - 21 = 679 kr.
void frmProcent::Nr61(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr61)) return;
    const Huvuddrag d = DraHuvud(9, 9);
    const Huvudbelopp h = Belopp(d.a, d.p, d.k);
    const Heltal N = Minus16(h.B, h.m);
    const QString svar = Txt("#ÓSvar: ", N, " krÒ# ", NyRad());
    SkrivUppgift(Nr, Txt("Minska #", h.B, " kr# med #", d.p, " %# ", NyRad()),
                 Txt("#(1 % av ", h.B, " kr är ", h.e, " kr.# ", NyRad(), "#", d.p, " % av ", h.B, " kr är ",
                     h.m, " kr# ", NyRad(), "#", h.B, " kr - ", h.m, " kr = ", N, " kr)# ", NyRad(), svar),
                 svar, 3, 11);
}

constexpr Uppgiftshuvud kNr62{
    .version = 60,
    .rubrik = "Minska 7400 kr med 34%  Miniräkn. ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "I facit visas 2 metoder \n1/ Räkna ut minskningen och subtrahera. \n2/ Räkna i stället #(vid "
                   "12 %)# ut #88 %# av gamla beloppet. ",
};

// The counterpart of Nr60 for a decrease, again with two methods that meet in N. For 7400 kr and
// 34 % the decrease is 34 * 74 = 2516 kr, leaving 4884 kr, and 0,66 times 7400 gives the same.
void frmProcent::Nr62(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr62)) return;
    const Heltal h = SlumpaHeltal(11, 89, 0);
    const Heltal B = Gånger16(100, h);
    const Heltal p = ProcentUtanTiotal(11, 37);
    const Heltal m = Gånger16(p, h);   // p * B / 100
    const Heltal N = Minus16(B, m);
    const QString q = Decimal2(p / 100.0, true);
    // The share that remains, not the share taken away. It has to match the 100 - p printed in the
    // second method.
    const QString r = Decimal2((100 - p) / 100.0, true);

    const QString svar = Txt("ÓSvar:Ò Nya beloppet blir #Ó", TalTillSträng(N, 2, false), " krÒ.# ", LF);
    SkrivUppgift(Nr, Txt("Minska beloppet #", B, " kr# med #", p, " %.#  ", NyRad()),
                 Txt("(ETT SÄTT ", LF, "Minskningen blir ", LF, "#", q, " · ", B, " kr = ##", m, " kr.# ", LF,
                     "Nya beloppet blir ", LF, "#", B, " kr - ", m, " kr = ##", N, " kr.)# ", LF,
                     "(ANNAT SÄTT) ", LF, "Minskas beloppet med #", p, " %# blir det nya beloppet ", 100 - p,
                     " % av det gamla. ", LF, "#", 100 - p, " % = ", r, "# ", LF, "Nya beloppet blir ", LF,
                     "#", r, " · ", B, " kr = ##", N, " kr.# ", NyRad(), svar),
                 svar, 3, 17);
}

constexpr Uppgiftshuvud kNr63{
    .version = 72,
    .rubrik = "Från 300 till 312  Ber.  %-ändr. Huvudr.",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Givet ett belopp före och efter en höjning. Procentuella förändringen skall beräknas. "
                   "Svaret blir ental #(högst 6 %).# Lite knepigare huvudräkningsuppgift.  ",
    .listform = ListEnkel,
};

// Runs the calculation backwards: the percentage is drawn first and the new amount derived from
// it, so the answer is a whole percentage by construction. With 300 kr and 4 % the pupil sees 300
// and 312, and the solution compares the rise of 12 kr with one percent, 3 kr.
void frmProcent::Nr63(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr63)) return;
    // The first limit keeps the promise of at most 6 % in the description; change the two
    // together.
    const Huvuddrag d = DraHuvud(6, 6);
    const Huvudbelopp h = Belopp(d.a, d.p, d.k);
    const Heltal N = Plus16(h.B, h.m);
    const QString svar = Txt("#ÓSvar: ", d.p, " % höjningÒ# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Ett belopp höjs från  #", h.B, " kr# till #", N,
                     " kr.# Hur många procent har beloppet ändrats? ", NyRad()),
                 Txt("#(1 %# av beloppet före ändringen är #", h.e, " kr.# ", NyRad(), "Ökningen är #", h.m,
                     " kr# dvs ", d.p, " gånger mer än #1 %# av beloppet före höjningen.) ", NyRad(), svar),
                 svar, 3, 11);
}

constexpr Uppgiftshuvud kNr64{
    .version = 60,
    .rubrik = "Från 1400 till 1834. Ber. %-ändr. Miniräk. ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .miniräknare = true,
    .beskrivning = "I facit visas 2 metoder \n1/ Räkna ut ökningen och sedan dess % av gamla priset. \n2/ "
                   "Beräkna nya/gamla och avgör procenten från kvoten. ",
};

namespace {
// Shared by Nr64 and Nr66. The wording says only that the amount changes, so the pupil must see
// from the two numbers whether it rose or fell.
QString Ändringsfråga(Heltal B, Heltal N) {
    return Txt("Ett belopp ändras från #", B, " kr# till #", N,
               " kr.# Med hur många procent har beloppet ändrats? (Miniräknare) ", LF, " ");
}
}  // namespace

// The drawn p is the answer, and the amounts are made to fit it. With h = 14 and p = 31 the
// amounts are 1400 and 1834; the solution finds 434/1400 = 0,31 and, the other way, 1834/1400 =
// 1,31.
void frmProcent::Nr64(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr64)) return;
    const Heltal h = SlumpaHeltal(11, 48, 0);
    const Heltal B = Gånger16(100, h);
    // Multiples of ten are allowed here, unlike in the other calculator types, so 20 and 30 can
    // come up.
    const Heltal p = SlumpaHeltal(11, 37, 0);
    const Heltal m = Gånger16(p, h);   // p * B / 100
    const Heltal N = Plus16(B, m);
    // Closing zeros are dropped, so 20 % is written as the quotient 0,2.
    const QString q = Decimal2(p / 100.0, false);
    const QString q1 = Decimal2((100 + p) / 100.0, false);

    const QString svar = Txt("ÓSvar:Ò Beloppet har ökat med #Ó", p, " %Ò.# ", LF);
    SkrivUppgift(Nr, Ändringsfråga(B, N),
                 Txt("(ETT SÄTT ", LF, "Ökning ", LF, "#", N, " kr - ", B, " kr = ##", m, " kr# ", LF,
                     "Ökningen dividerad med gamla beloppet ", LF, "#", m, "/", B, " = ", q, "# ", LF, "#", q,
                     " = ", p, " %)# ", LF, "(ANNAT SÄTT) ", LF, "Nya beloppet dividerat med gamla ", LF, "#",
                     N, "/", B, " = ", q1, "# ", LF, "#", q1, " = ", p + 100, " %# ", LF, " ",
                     "Ökningen är #", p, " %# ", NyRad(), svar),
                 svar, 3, 17);
}

constexpr Uppgiftshuvud kNr65{
    .version = 72,
    .rubrik = "Från 300 till 288. Ber. %-ändr. Huvudr. ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .beskrivning = "Givet ett belopp före och efter en minskning. Procentuella förändringen skall beräknas. "
                   "Svaret blir ental #(högst 6 %).# Lite knepigare huvudräkningsuppgift.  ",
    .listform = ListEnkel,
};

// As Nr63 but with a fall: 300 kr and 4 % give 288 kr, and the 12 kr difference is four times one
// percent. The percentage is always taken of the amount before the change.
void frmProcent::Nr65(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr65)) return;
    const Huvuddrag d = DraHuvud(6, 6);
    const Huvudbelopp h = Belopp(d.a, d.p, d.k);
    const Heltal N = Minus16(h.B, h.m);
    const QString svar = Txt("#ÓSvar: ", d.p, " % sänkningÒ# ", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Ett belopp sänks från  #", h.B, " kr# till #", N,
            " kr.# Hur många procent har beloppet ändrats? ", NyRad()),
        Txt("#(1 %# av beloppet före ändringen är #", h.e, " kr.# ", NyRad(), "Minskningen är #", h.m,
            " kr# dvs ", d.p, " gånger mer än #1 %# av beloppet före sänkningen.) ", NyRad(), svar),
        svar, 3, 11);
}

constexpr Uppgiftshuvud kNr66{
    .version = 60,
    .rubrik = "Från 8900 till 7832. Ber. %-ändr. Miniräk. ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .miniräknare = true,
    .beskrivning = "I facit visas 2 metoder \n1/ Räkna ut minskningen och sedan dess % av gamla priset. \n2/ "
                   "Beräkna nya/gamla och avgör procenten från kvoten. ",
};

// As Nr64 but with a fall. With h = 89 and p = 12 the amounts are 8900 and 7832; 1068/8900 = 0,12
// gives the answer directly, while 7832/8900 = 0,88 gives the remaining share, which must still be
// taken from 100 %.
void frmProcent::Nr66(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr66)) return;
    const Heltal h = SlumpaHeltal(11, 89, 0);
    const Heltal B = Gånger16(100, h);
    const Heltal p = ProcentUtanTiotal(11, 37);
    const Heltal m = Gånger16(p, h);   // p * B / 100
    const Heltal N = Minus16(B, m);
    const QString q = Decimal2(p / 100.0, false);

    const QString svar = Txt("ÓSvar:Ò Beloppet har minskat med #Ó", p, "%Ò.# ", LF);
    SkrivUppgift(Nr, Ändringsfråga(B, N),
                 Txt("(ETT SÄTT ", LF, "Minskning ", LF, "#", B, " kr - ", N, " kr = ##", m, " kr# ", LF,
                     "Minskningen dividerad med gamla beloppet ", LF, "#", m, "/", B, " = ", q, "# ", LF, "#",
                     q, " = ", p, " %)# ", LF, "(ANNAT SÄTT) ", LF, "Nya beloppet dividerat med gamla ", LF,
                     "#", N, "/", B, " = ", Decimal2((100 - p) / 100.0, false), "# ", LF, "Nya beloppet är #",
                     100 - p, " %# av det gamla dvs minskning med #", p, "%.# ", NyRad(), svar),
                 svar, 3, 16);
}

constexpr Uppgiftshuvud kNr67{
    .version = 130328,
    .rubrik = "Dubbelt, Tre ggr,... Procentökning?  ",
    .sökmärken = Sök(kNivåer, 5, "BD"),
    .beskrivning = "Fråga på hur många procents ökning som motsvarar värdeökning Två / Tre / Fyra ...  gånger. ",
};

// Turns a growth factor into a percentage increase. The original value is 100 % and does not count
// as increase, so the factor less one is multiplied by 100.
void frmProcent::Nr67(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr67)) return;
    // Rad counts rows from 1, so the upper limit of the draw must equal the number of rows in
    // kFöremål.
    const auto& f = Rad(kFöremål, SH(1, 6));
    const Byte g = TillByte(SH(2, 6));
    // The number of years only colours the story; it takes no part in the calculation.
    const Byte n = TillByte(SH(7, 12));
    // The factors 2 to 6 give 100 to 500 percent; three times the value is an increase of 200
    // percent.
    const Heltal P = Gånger16(g - 1, 100);

    const QString början = Txt("Värdet på ", QString::fromUtf8(f[0]), " ökade på ", TalTillText(n), " år till ");
    // Twice the value has its own phrase, while the factors from 3 up are written as a number word
    // followed by gånger.
    const QString fråga =
        g == 2 ? Txt(början, "det dubbla jämfört med det ursprungliga. ", "Hur många procents ökning motsvarar det? ")
               : Txt(början, TalTillText(g), " gånger det ursprungliga. ",
                     "Hur många procents ökning motsvarar det? ");
    const QString svar =
        Txt("ÓSvar:Ò Värdet på ", QString::fromUtf8(f[1]), " har Óökat med ", P, " procentÒ. ", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt("(Om ett värde fördubblas är ökningen lika stor som värdet d.v.s. 100% . ", NyRad(),
                     "Tre gånger så stort alltså 200% ökning o.s.v.) ", NyRad(), svar),
                 svar, 1, 11);
}

// Borrows the description of type 67, so kNr67 must stay declared above and a change to its text
// shows here as well.
constexpr Uppgiftshuvud kNr77{
    .version = 70,
    .rubrik = "Dubbelt, Tredubbelt ... Procentökning?  ",
    .sökmärken = Sök2("123yst", "td", 5),
    .beskrivning = kNr67.beskrivning,
};

// A reduced form of type 67 without a question; the search tags are those of
// two level groups joined.
void frmProcent::Nr77(Byte& Nr, bool Kort) {
    // The result is kept instead of being tested at once, because the extra search tags must be
    // added even when no exercise is to be generated.
    const bool generera = Huvud(Nr, Kort, kNr77);
    // Appends to the tags already in the slot. It has to come after the call to Huvud and before
    // the early return.
    Plats(Nr).Sökmärken += SkapaSökmärken2(QStringLiteral("YST"), QStringLiteral("TD"), 4);
    if (!generera) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = QString();
    p.Lösningstext = Txt("ÓSvar:Ò ", NyRad());
}

}  // namespace zok
