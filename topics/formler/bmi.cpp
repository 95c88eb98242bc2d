// The body mass index, BMI = weight in kg / (length in metres)²: a woman's
// BMI (type 18), a man's weight (19) and length (20) from his rounded BMI.

#include "topics/formler/formler.h"

#include "core/namn.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

namespace {

// Draws a person and measurements, then writes a question, a worked solution and a short answer
// about BMI into the slot Nr. Type 18 calculates forwards from weight and length, while 19 and 20
// take a man from DraMan and calculate backwards from his rounded BMI. Each method first hands its
// constant header to Huvud and goes on only if that returns true, and it ends with SkrivUppgift.
// Definitionen supplies the shared opening of the questions and Rader joins the rows of the
// solutions.
constexpr Uppgiftshuvud BmiHuvud(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                  const char* typer, const char* beskrivning) {
    return {.version = version, .rubrik = rubrik, .sökmärken = Sök(nivåer, svårighet, typer), .miniräknare = true,
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr18 = BmiHuvud(
    200309, "Beräkna BMI när vikt och längd är givna", "312styYSE", 3, "CT",
    "BMI-definitionen presenteras. Här är det bara att fylla i värdena i formeln och räkna ut svaret direkt. ");
constexpr Uppgiftshuvud kNr19 = BmiHuvud(
    200308, "Beräkna vikt utifrån BMI och längd ", "312styYSE", 5, "CT",
    "BMI-definitionen presenteras. Uppgiften leder till en enkel ekvation (tal i V.L. och x med nämnare i H.L. ");
constexpr Uppgiftshuvud kNr20 =
    BmiHuvud(200308, "Beräkna längd utifrån BMI och vikt", "32styYSE", 6, "PC",
             "BMI-definitionen presenteras. Uppgiften leder till en enkel förstagrads ekv typ c = x/b. ");

QString Definitionen() {
    return Txt("BMI (Body Mass Index) är ett tal som anger sambandet mellan en människas vikt och längd. Talet "
               "beräknas så här:",
               NyRad(), "#BMI = ßVikt i kg÷(Längd i meter)²¶# ", NyRad());
}

// Every row gets a line break after it, the last one too, so a caller adds none at the end. An
// empty list gives an empty string.
QString Rader(std::initializer_list<QString> rader) {
    QString s;
    for (const QString& r : rader) s += r + NyRad();
    return s;
}

// A man's name, his length in metres and weight, and his BMI rounded to a
// whole number (a half to the even neighbour).
struct Man {
    QString namn;
    float L, V, B;
};
// The ranges keep B well away from zero, which Nr20 needs because it divides by B: the lightest
// and tallest man, 40 kg at 1.90 m, has 40 / 3.61 = 11.08, so B is at least 11. Check this again
// if a range is widened.
Man DraMan() {
    Man m;
    const int n = SH(1, 21);
    m.namn = Namn(n, false);
    m.L = static_cast<float>(SH(145, 190)) / 100.0f;
    m.V = static_cast<float>(SH(40, 130));
    // The exercises show only this rounded value. For 80 kg and 1.80 m the quotient is 80 / 3.24 =
    // 24.69, so B becomes 25.
    m.B = static_cast<float>(std::nearbyint(m.V / (m.L * m.L)));
    return m;
}

}  // namespace

void frmFormler::Nr18(Byte& Nr, bool Kort) {
    // A false return ends the method before any random number is drawn and before any text is
    // written here.
    if (!Huvud(Nr, Kort, kNr18)) return;
    const int n = SH(1, 21);
    const QString namn = Namn(n, true, false);
    const float L = static_cast<float>(SH(140, 170));
    const float V = static_cast<float>(SH(40, 80));
    // L is in centimetres here, unlike Man::L, so the factor 10000 turns cm² into m². With 60 kg
    // and 160 cm this gives 60 / 25600 · 10000 = 23.4375.
    const float BMI = V / (L * L) * 10000;
    const QString fråga = Txt(Definitionen(), "Beräkna BMI för ", namn, " om hon väger ", Taltext(V), " kg och är ",
                              Taltext(L), " cm lång. ", NyRad(), NyRad());
    const QString m = Taltext(L / 100);
    // The answer is rounded to a whole number, while the solution row before it shows one decimal:
    // 23.4375 gives 23.4 and then 23.
    const QString b0 = TalTillSträng(BMI, 0, false);
    const QString lösning = Rader({QStringLiteral("Formeln ger: "), Txt("#BMI = ß", Taltext(V), "÷", m, "·", m, "¶# "),
                                   Txt("BMI Ã ", TalTillSträng(BMI, 1, true), " "),
                                   Txt("ÓSvar:Ò  BMI för ", namn, " är Óungefär ", b0, ".Ò ")});
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò BMI för ", namn, " är Óungefär ", b0, ".Ò ", NyRad()), 4, 18);
}

void frmFormler::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const Man m = DraMan();
    // The weight is worked out from the rounded BMI, as the pupil must do it, and not taken from
    // m.V. The man of 80 kg and 1.80 m has B = 25, so the answer is 25 · 1.8 · 1.8 = 81 kg, not
    // 80.
    const float X = m.L * m.B * m.L;
    const QString B = Taltext(m.B), l = TalTillSträng(m.L, 2, true);
    const QString fråga = Txt(Definitionen(), "Beräkna hur mycket ", m.namn, " väger om hans BMI är ", B,
                              " och han #är #", TalTillSträng(100 * m.L, 0, false), " cm lång.#  ", NyRad(), NyRad());
    const QString svar = Txt("ÓSvar:Ò ", m.namn, " väger #ungefär Ó", TalTillSträng(X, 0, false), " kg.Ò #");
    const QString lösning = Rader(
        {QStringLiteral("Sökta vikten kallas x. "), QStringLiteral("Formeln ger ekvationen: "),
         Txt(B, " = #ßx÷", l, "·", l, "¶#"), QStringLiteral("(Multiplicera båda leden med nämnaren.) "),
         Txt(B, "·", l, "·", l, " = x "), Txt("#x Ã ", TalTillSträng(X, 2, true), "# "), svar});
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 4, 18);
}

void frmFormler::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const Man m = DraMan();
    // Y is the length squared in m², again from the rounded BMI. For 80 kg and B = 25 it is 3.2,
    // and its root 1.789 gives the answer 179 cm although 180 was drawn.
    const float Y = m.V / m.B;
    const float x = std::sqrt(Y);
    const QString B = Taltext(m.B), V = Taltext(m.V);
    const QString fråga = Txt(Definitionen(), "Beräkna hur lång ", m.namn, " är om hans BMI är ", B, " och han #väger ",
                              V, " kg.#  ", NyRad(), NyRad());
    // The root is in metres, so it is scaled by 100 before rounding, which gives whole
    // centimetres. The same string closes the solution and serves as the short answer.
    const QString svar = Txt("ÓSvar:Ò ", m.namn, " är #ungefär Ó", Taltext(std::nearbyint(100 * x)), " cmÒ lång. #");
    const QString lösning =
        Rader({QStringLiteral("Sökta längden kallas x. "), QStringLiteral("Formeln ger ekvationen: "),
               Txt(B, " = #ß", TalTillSträng(m.V, 1, false), "÷x²", "¶#"),
               QStringLiteral("(Multiplicera båda leden med x²) "), Txt(B, "x² = ", V, " "),
               Txt("(Dividera båda leden med ", B, ") "), Txt("#x² Ã ", TalTillSträng(Y, 2, true), "# "),
               Txt("#x Ã (+)", TalTillSträng(x, 2, true), "# "), svar});
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 4, 18);
}

}  // namespace zok
