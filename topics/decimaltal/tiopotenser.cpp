// Multiplying and dividing by 10, 100 and 1000, and by 0,1, 0,01, 0,001 and
// 0,0001. Every decimal shown is built from the drawn whole number and a
// power of ten.

#include "topics/decimaltal/decimaltal.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace decimaltal;

namespace {

// The draw shared by types 21 and 29: a = d / 10^(k+1), f = 10^m, m <= k.
struct Kommaflytt {
    // k from 1 to 3 gives a two to four decimals, and m <= k leaves at least one decimal position
    // in P. With d = 47, k = 2, m = 1: a = 0,047, f = 10, P = 0,47, D = 1000 and E = 100.
    int d, k, m;
    long long D() const { return Tiopotens(k + 1); }
    long long f() const { return Tiopotens(m); }
    // E is the denominator left after shortening d · f / D by f, so D = E · f. The exponent is at
    // least 1, which keeps E at 10 or more.
    long long E() const { return Tiopotens(k + 1 - m); }
    QString a() const { return Dec(d, k + 1, 5); }
    // P equals d / E. Type 21 gives it as the answer, while type 29 starts from it and gets back
    // to a.
    QString P() const { return Dec(d, k + 1 - m, 5); }
};

Kommaflytt DragKommaflytt() {
    Kommaflytt u{};
    u.d = UtanSlutnolla(11, 99);
    u.k = SH(1, 3);
    // The upper bound is the k just drawn, so k must be set first. A larger m could move the comma
    // past the last digit and leave a whole number.
    u.m = SH(1, u.k);
    return u;
}

}  // namespace

constexpr Uppgiftshuvud kNr21{
    .version = 60,
    .rubrik = "Mult decimaltal med 10, 100, ... ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "I facit visas med hjälp av bråk med bråkstreck ´´hur kommat flyttas´´. ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const Kommaflytt u = DragKommaflytt();
    const long long E = u.E();
    const QString L = Txt("ÓSvar: ", u.P(), "Ò", NyRad());
    // The last step to mixed form is added only when the fraction exceeds one. As d has two digits
    // and E is a power of ten, that means E = 10: 47/10 becomes 4 and 7/10. For a larger E only
    // the closing sign is written.
    const QString slut = E < u.d ? Txt(" = ##", u.d / E, "ß", u.d % E, "÷", E, "¶# ") : QStringLiteral("#");
    // The fractions follow d/D · f/1 = d·f/D = d/E, so the shortening by f shows why the comma
    // moves m steps to the right.
    const QString lösning = Txt(L, "(Flytta decimaltalets komma ", TalTillText(u.m), " steg åt höger vid multiplikation med ",
                                u.f(), ".) ", "#(", u.a(), "·", u.f(), " = # ", "#ß", u.d, "÷", u.D(), "¶ · ß", u.f(),
                                "÷1¶", " = ##ß", u.d * u.f(), "÷", u.D(), "¶", " = ##ß", u.d, "÷", E, "¶", slut, ")",
                                NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", u.a(), "·", u.f(), "#"), lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr29{
    .version = 60,
    .rubrik = "Div. decimaltal med 10, 100, ... ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "I facit visas med hjälp av bråk med bråkstreck ´´hur kommat flyttas´´. ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    // The same draw as in type 21 read backwards: P is divided by f and the answer is a, for
    // example 0,47 / 10 = 0,047.
    const Kommaflytt u = DragKommaflytt();
    const long long E = u.E(), f = u.f();
    const QString L = Txt("ÓSvar: ", u.a(), "Ò", NyRad());
    // Division by f/1 is turned into multiplication by 1/f, and the denominators E and f multiply
    // to D. With d = 47, E = 100 and f = 10 the chain ends in 47/1000.
    const QString lösning =
        Txt(L, "(Flytta decimaltalets komma ", TalTillText(u.m), " steg åt vänster vid division med ", f, ".) ",
            NyRad(), "#(", u.P(), " / ", f, " = # ", "#ß", u.d, "÷", E, "¶ / ß", f, "÷1¶ = #", "#ß", u.d, "÷", E,
            "¶ · ß1÷", f, "¶ = #", "#ß", u.d, "·1", "÷", E, "·", f, "¶ = #", "#ß", u.d, "÷", u.D(), "¶ = #", u.a(),
            ")", NyRad());
    SkrivUppgift(Nr, Txt("Dividera ", NyRad(), "#", u.P(), " / ", f, "#"), lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr28{
    .version = 60,
    .rubrik = "Div. heltal med 10, 100, ... ",
    .sökmärken = Sök(kNivåer, 2, "CH"),
    .beskrivning = "Dividera ett tvåsiffrigt heltal med 10, 100, eller 1000  ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const int n = UtanSlutnolla(11, 99);
    // k is the number of comma steps, the exponent of the divisor and, less one, the index into W.
    // The answer has at most three decimals, as in 47 / 1000 = 0,047.
    const int k = SH(1, 3);
    const char* const W[] = {"tio", "hundra", "tusen"};
    const QString L = Txt("ÓSvar: ", Dec(n, k, 3), "Ò", NyRad());
    // n % 10 is the last digit, the one the unseen comma stands after: 7 for n = 47.
    const QString lösning = Txt(L, "(Efter siffran ", n % 10, " finns ett ´´osynligt´´ decimalkomma i talet ", n,
                                " så länge talet inte har några decimaler. ", "Flyttas det och sätts ut ",
                                TalTillText(k), " steg åt vänster, blir talet ", n, " ", W[k - 1],
                                " gånger mindre.) ");
    SkrivUppgift(Nr, Txt("Dividera ", NyRad(), "#", n, " / ", Tiopotens(k), "#"), lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr22{
    .version = 80,
    .rubrik = "Multiplicera heltal med 0,1 / 0,01 /, ... ",
    .sökmärken = Sök(kNivåer, 3, "CH"),
    .beskrivning = "Multiplikation av ett heltal med något av decimaltalen 0,1 eller 0,01 eller 0,001  ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    // The number may end in zero here, so the answer can have fewer than k decimals: 120 · 0,01 =
    // 1,2.
    const int n = SH(29, 300);
    const int k = SH(1, 3);
    const long long p = Tiopotens(k);
    const QString L = Txt("ÓSvar: ", Dec(n, k, 3), "Ò ", NyRad());
    // The factor 0,01 is shown as the fraction 1/100, so n/1 · 1/p becomes n/p and the
    // multiplication turns into a division by p.
    const QString lösning = Txt(L, "(Skriver man multiplikationen med bråkstreck,ser man att multiplicera med ",
                                Dec(1, k, 3), " ger samma svar som att dividera med ", p, ". ", NyRad(), "#ß", n,
                                "÷1¶ · ß1÷", p, "¶ = ß", n, "÷", p, "¶#)", NyRad());
    SkrivUppgift(Nr, Txt("#Multiplicera ", n, " · ", Dec(1, k, 5), NyRad(), NyRad()), lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr23{
    .version = 80,
    .rubrik = "Mult. decimaltal med 0,1 / 0,01 /, ... ",
    .sökmärken = Sök(kNivåer, 4, "CH"),
    .beskrivning = "Multiplikation av ett decimaltal med något av decimaltalen 0,1 eller 0,01 eller 0,001  ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const int n = SH(29, 300);
    const int k1 = SH(1, 3);
    // The two exponents are drawn independently and add up in the answer, at most to 6, which is
    // why the product is written with up to six decimals. With n = 123, k1 = 2 and k = 3 the task
    // is 1,23 · 0,001 and the answer 0,00123.
    const int k = SH(1, 3);
    const long long p = Tiopotens(k);
    // x = n / 10^k1 written plainly; the product n / 10^(k1 + k).
    const QString L = Txt("ÓSvar: ", Dec(n, k1 + k, 6), "Ò ", NyRad());
    const QString lösning = Txt(L, "(Multiplikation med talet ", Dec(1, k, 3), " innebär division med talet ", p, ". ",
                                "Kommat flyttas ", TalTillText(k), " steg åt vänster.) ", NyRad());
    SkrivUppgift(Nr, Txt("#Multiplicera ", Dec(n, k1), " · ", Dec(1, k, 5), NyRad(), NyRad()), lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr30{
    .version = 80,
    .rubrik = "Dividera heltal med 0,1 / 0,01 /, ... ",
    .sökmärken = Sök(kNivåer, 4, "CH"),
    .beskrivning = "Division av ett heltal med något av decimaltalen 0,1 eller 0,01 eller 0,001 eller 0,0001 ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const int n = SH(29, 300);
    const int k = SH(1, 4);
    // p is long long, so q is computed in that type as well. Its largest value is 300 · 10000 =
    // 3000000.
    const long long p = Tiopotens(k), q = n * p;
    const QString f = Dec(1, k, 5);
    const QString L = Txt("ÓSvar: ", q, "Ò ", NyRad());
    // Numerator and denominator are both multiplied by p. As f · p = 1, the denominator
    // disappears: 45 / 0,01 becomes 4500 / 1.
    const QString lösning = Txt(L, "(Dividera med en ", DelarText(static_cast<double>(p), true),
                                " ger samma svar som att multiplicera med ", p, ".) ", NyRad(),
                                "(Divisionen kan ses som ett bråk. Bråket förlängs med ", p, ". ", NyRad(), "#ß", n,
                                "·", p, "÷", f, "·", p, "¶ = ", "ß", q, "÷1¶ = ", q, ")# ", NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ", "ß", n, "÷", f, "¶# ", NyRad(), NyRad()), lösning, L, 0, 11);
}

constexpr Uppgiftshuvud kNr31{
    .version = 80,
    .rubrik = "Dividera decimaltal med 0,1 / 0,01 /, ... ",
    .sökmärken = Sök(kNivåer, 5, "CH"),
    .beskrivning = "Division av ett tal med decimalkomma med något av talen 0,1 eller 0,01 eller 0,001 eller 0,0001 ",
    .listform = ListEnkel,
};

void frmDecimaltal::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int n = UtanSlutnolla(29, 300);
    const int k1 = SH(1, 4);
    const int k = SH(1, 4);
    const long long p = Tiopotens(k);
    // Both numbers have at most four decimals, so a limit of five cuts nothing. For q three are
    // enough, because the division moves the comma at least one step to the right: 0,0123 / 0,1 =
    // 0,123. When k is at least k1 the result is whole, as in 1,23 / 0,001 = 1230.
    const QString x = Dec(n, k1, 5), f = Dec(1, k, 5);
    // q = x * p = n * 10^k / 10^k1.
    const QString q = Dec(n * p, k1, 3);
    const QString L = Txt("ÓSvar: ", q, "Ò ", NyRad());
    // The comma steps are counted by k, not k1. The fraction shows x and f as decimals while q is
    // already worked out, so both sides must come from the same n, k1 and k.
    const QString lösning = Txt(L, "(Dividera med en ", DelarText(static_cast<double>(p), true),
                                " ger samma svar som att multiplicera med ", p, ". ", "Flytta kommat ", k,
                                " steg åt höger.) ", NyRad(), "(Divisionen kan ses som ett bråk. Bråket förlängs med ",
                                p, ". ", NyRad(), "#ß", x, "·", p, "÷", f, "·", p, "¶ = ", "ß", q, "÷1¶ = ", q, ")# ",
                                NyRad());
    SkrivUppgift(Nr, Txt("#Dividera ", "ß", x, "÷", f, "¶# ", NyRad(), NyRad()), lösning, L, 0, 11);
}

}  // namespace zok
