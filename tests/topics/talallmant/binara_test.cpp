// Base two, bits and bytes: the binary digits read back to the number of
// the question, the byte padding, the codes of the short texts, the
// missing places of type 34, and the worked cases.

#include "talallmant_fixtur.h"

#include "core/txt.h"

#include <set>

namespace zok::test {
namespace {

// This type adds nothing to its base; it only gives the tests below a suite name of their own
// while they use the shared fixture.
class BinäraTal : public TalAllmänt {};

// Reads the digits from the left, doubling the sum before each new digit: "10011" runs 1, 2, 4, 9,
// 19. A character other than 0 or 1 fails the test but counts as 0, so the reading goes on.
long long Binärvärde(const QString& siffror) {
    long long v = 0;
    for (const QChar c : siffror) {
        EXPECT_TRUE(c == u'0' || c == u'1') << siffror.toStdString();
        v = 2 * v + (c == u'1' ? 1 : 0);
    }
    return v;
}

TEST_F(BinäraTal, BinäraSiffrornaLäsesTillbaka) {
    std::set<long long> tal34;
    for (int frö = 1; frö <= 400; ++frö) {
        const auto& p30 = GenereraMedFrö(30, frö);
        // Index 1 is the first bracketed group of the pattern, here the binary digits; the whole
        // match sits at index 0.
        const QString b30 = Fånga(p30.Uppgiftstext, "det binära talet #([01]+) \\?# ")[1];
        const long long n30 = H(Fånga(p30.Svarstext, "motsvarar talet (\\d+) i vårt")[1]);
        EXPECT_EQ(Binärvärde(b30), n30);
        EXPECT_EQ(b30.size(), 5);
        // The sum row: each digit times its place.
        const auto r = Fånga(p30.Lösningstext, "\\n([01])·16 \\+ ([01])·8 \\+ ([01])·4 \\+ ([01])·2 \\+ ([01])·1 = (\\d+) ");
        EXPECT_EQ(16 * H(r[1]) + 8 * H(r[2]) + 4 * H(r[3]) + 2 * H(r[4]) + H(r[5]), H(r[6]));
        EXPECT_EQ(H(r[6]), n30);

        for (int typ : {31, 32, 34}) {
            // The seed is scaled and shifted by the type, so the types in this loop do not all run
            // on the same seed.
            const auto& p = GenereraMedFrö(typ, frö * 3 + typ);
            const long long n = H(Fånga(p.Uppgiftstext, "^Skriv 10-systemets tal (\\d+) i binär form")[1]);
            const QString b = Fånga(p.Lösningstext, "Talet \\d+ blir ([01]+) i binär form")[1];
            EXPECT_EQ(Binärvärde(b), n);
            EXPECT_EQ(b.size(), typ == 31 ? 4 : typ == 32 ? 7 : 8);
            // The leading place of seven binary digits is 64, so n - 64 is what the other six
            // digits have to make up.
            if (typ == 32) { EXPECT_TRUE(p.Lösningstext.contains(Txt("d.v.s. ", n - 64, ". "))); }
            if (typ == 34) {
                tal34.insert(n);
                // The places that hold a zero, named from the digits.
                QStringList platser;
                // Indexes run from the left, so in eight digits b[5], b[6] and b[7] are the places
                // 4, 2 and 1.
                if (b[5] == u'0') platser << QStringLiteral("ett fyrtal");
                if (b[6] == u'0') platser << QStringLiteral("ett tvåtal");
                if (b[7] == u'0') platser << QStringLiteral("ett ental");
                // The sentence names one or two places. 254 is 11111110 and gives "bara ett
                // ental"; 249 is 11111001 and gives "ett fyrtal och ett tvåtal". It relies on at
                // least one zero among the last three digits, which 249 to 254 have and 255 has
                // not.
                const QString väntat = platser.size() == 1 ? Txt("bara ", platser[0], ". ")
                                                           : Txt(platser[0], " och ", platser[1], ". ");
                EXPECT_TRUE(p.Svarstext.contains(Txt("Här saknas ", väntat, NyRad()))) << n;
                // The short answer answers both questions: the binary form
                // and the largest number of eight binary digits, 2^8 - 1.
                EXPECT_TRUE(p.Svarstext.contains(Txt(" blir ", b, " i binär form"))) << n;
                EXPECT_TRUE(p.Svarstext.endsWith(
                    Txt("Ó", (1 << 8) - 1, "Ò är det största talet som kan skrivas binärt med åtta siffror. ", NyRad())))
                    << p.Svarstext.toStdString();
            }
        }
        const auto& p33 = GenereraMedFrö(33, frö);
        const QString b33 = Fånga(p33.Uppgiftstext, "^Skriv binära talet ([01]+) som tal")[1];
        EXPECT_EQ(b33.size(), 7);
        EXPECT_EQ(H(Fånga(p33.Svarstext, "är talet (\\d+) i tiosysytemet")[1]), Binärvärde(b33));

        for (int typ : {40, 41}) {
            const auto& p = GenereraMedFrö(typ, frö * 7 + typ);
            const auto s = typ == 40 ? Fånga(p.Svarstext, "binära talet ([01]{8}) motsvarar #tecknet Ó(.)Ò")
                                     : Fånga(p.Svarstext, "tecknet (.) innehåller binära talet #Ó([01]{8})Ò");
            // The two types state the character and its byte in opposite order, so the groups swap
            // places here.
            const QString byte = typ == 40 ? s[1] : s[2];
            const QChar tecken = (typ == 40 ? s[2] : s[1])[0];
            EXPECT_EQ(Binärvärde(byte), tecken.unicode());
            // QChar counts letters and digits far outside ASCII as such, hence the extra bound of
            // 128 for letters.
            EXPECT_TRUE(tecken.isDigit() || (tecken.unicode() < 128 && tecken.isLetter())) << typ;
            EXPECT_TRUE(p.Lösningstext.contains(Txt(" nummer ", static_cast<int>(tecken.unicode()), " i ASC-tabellen")));
        }
        for (int typ : {38, 39}) {
            const auto& p = GenereraMedFrö(typ, frö * 11 + typ);
            const auto s = typ == 38 ? Fånga(p.Svarstext, "Texten (\\S{3}) motsvaras av numren#Ó (\\d+ \\d+ \\d+)Ò#")
                                     : Fånga(p.Svarstext, "Texten Ó(\\S{3})Ò motsvarar numren# (\\d+ \\d+ \\d+)#");
            const QStringList koder = s[2].split(u' ');
            // Each number is the code of the character in the same position, so the order is
            // checked as well as the values.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(H(koder[i]), s[1][i].unicode());
        }
    }
    // Equality of the sets demands two things: no number outside 249 to 254 was drawn, and each of
    // the six turned up within the 400 seeds.
    EXPECT_EQ(tal34, (std::set<long long>{249, 250, 251, 252, 253, 254}));
}

TEST_F(BinäraTal, RäknadeExempel) {
    const auto& p30 = Generera(30, {Drag(19, 19, 29)});
    EXPECT_TRUE(p30.Lösningstext.startsWith(Txt("#10011# ger: ", NyRad(), "1·16 + 0·8 + 0·4 + 1·2 + 1·1 = 19 ")));
    for (int typ : {40, 41}) {
        // Character 48 is the digit 0, and 48 is 32 + 16, so the byte needs two leading zeros to
        // fill eight places.
        const auto& p = Generera(typ, {Drag(3, 1, 3), Drag(48, 48, 57)});
        EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("00110000"))) << typ;
    }
    const auto& p40 = Generera(40, {Drag(1, 1, 3), Drag(65, 65, 90)});
    EXPECT_EQ(p40.Svarstext, Txt("ÓSvar:Ò Byten med binära talet 01000001 motsvarar #tecknet ÓAÒ.# ", NyRad()));
    // Draw 16 gives P, the sixteenth letter, whose code is 64 + 16 = 80; the digits 1 and 8 have
    // codes 49 and 56.
    const auto& p38 = Generera(38, {Drag(16, 1, 16)});
    EXPECT_EQ(p38.Svarstext, Txt("ÓSvar:Ò Texten P18 motsvaras av numren#Ó 80 49 56Ò# i ASC-tabellen. ", NyRad()));
    const auto& p35 = Generera(35, {Drag(4, 2, 8), Drag(3, 1, 3)});
    EXPECT_EQ(p35.Svarstext, Txt("ÓSvar:Ò 4 biljoner  byte kan skrivas 4 TB. ", NyRad()));

    Byte nr = 2;
    frmTalAllmant g;
    g.Nr98(nr, false);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QString());
    EXPECT_EQ(Plats(2).Svarstext, Txt("ÓSvar:Ò ", NyRad()));

    // In short mode the slot gets its own number, 7, and a one-line description in place of the
    // question. The flag is cleared afterwards so that later calls write full questions.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 31, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("#7. Skriv 10-baserat tal till 4-siffrigt binärt# "));
    Flaggor().KortBeskrivning = false;
}

}  // namespace
}  // namespace zok::test
