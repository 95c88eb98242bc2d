/*
 * Supplies topic 47 with three exercises: one without figures, one with both a question and an
 * answer figure, and one with a question figure only. The constructor enters them in the route
 * table. Each method logs its name in anrop before anything else, so a test can see which one was
 * reached even when Huvud ends the run early. The figure methods draw nothing and only log.
 */
#pragma once
// A small topic generator for the dispatcher and framework tests.

#include "core/generator.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"

#include <QStringList>

namespace zok::test {

class FalskGenerator : public Momentgenerator {
public:
    static constexpr int Moment = 47;
    // Grows as long as the generator lives, so a test that compares it after several calls has to
    // clear it first.
    QStringList anrop;

    FalskGenerator() {
        m_rutter.Lägg({1, Metod(this, &FalskGenerator::Nr1)});
        m_rutter.Lägg({2, Metod(this, &FalskGenerator::Nr2), Figur(this, &FalskGenerator::Nr2F),
                       Figur(this, &FalskGenerator::Nr2s)});
        m_rutter.Lägg({3, Metod(this, &FalskGenerator::Nr3), Figur(this, &FalskGenerator::Nr3F)});
    }

    static constexpr Uppgiftshuvud kNr1{
        .version = 190730,
        .rubrik = "Skriv b·a enklare ",
        .sökmärken = Sök("s23ytYST", 3, "db"),
        .miniräknare = true,
        .beskrivning = "Förenkla produkten",
        .listform = ListEnkel,
    };
    // Shares its heading with kNr1 but keeps the default list form, so a difference between their
    // listing lines comes from the form and not from the text.
    static constexpr Uppgiftshuvud kNr2{
        .version = 61,
        .rubrik = "Skriv b·a enklare ",
        .sökmärken = Sök2("YST", "td", 3),
        .beskrivning = "Med figur",
        .harFigur = true,
        .harSvarsfigur = true,
    };
    static constexpr Uppgiftshuvud kNr3{
        .version = 70,
        .rubrik = "Tredje",
        .beskrivning = "Endast frågefigur",
        .harFigur = true,
    };

    void Nr1(Byte& Nr, bool Kort) {
        anrop << QStringLiteral("Nr1");
        // False means that the header was all that was wanted. Going on would overwrite the slot's
        // texts, including a listing line that Huvud has put in Uppgiftstext.
        if (!Huvud(Nr, Kort, kNr1)) return;
        Fyll(Nr);
    }
    void Nr2(Byte& Nr, bool Kort) {
        anrop << QStringLiteral("Nr2");
        if (!Huvud(Nr, Kort, kNr2)) return;
        Fyll(Nr);
        Plats(Nr).FigurParameter = QStringLiteral("1£2");
        Plats(Nr).FigurParameterSvar = QStringLiteral("3£4");
    }
    // The width is logged as a whole number so that the entry can be compared exactly: "pf" and
    // 3000.0 give "Nr2F pf 3000".
    void Nr2F(Byte, const QString& p, float b) { anrop << QStringLiteral("Nr2F ") + p + QStringLiteral(" ") + QString::number(static_cast<int>(b)); }
    void Nr2s(Byte, const QString& p, float b) { anrop << QStringLiteral("Nr2s ") + p + QStringLiteral(" ") + QString::number(static_cast<int>(b)); }
    void Nr3(Byte& Nr, bool Kort) {
        anrop << QStringLiteral("Nr3");
        if (!Huvud(Nr, Kort, kNr3)) return;
        Fyll(Nr);
    }
    void Nr3F(Byte, const QString&, float) { anrop << QStringLiteral("Nr3F"); }

private:
    static void Fyll(Byte Nr) {
        // Uses one random value and gives 1 to 9: 0.5 becomes 4.5, cut to 4, plus 1 is 5.
        const int a = static_cast<int>(Rnd() * 9) + 1;
        Uppgiftsplats& p = Plats(Nr);
        p.Uppgiftstext = QStringLiteral("Beräkna ß1÷%1¶").arg(a);
        p.Lösningstext = QString::fromUtf8("ÓSvar:Ò ") + QString::number(a) + NyRad();
        p.Svarstext = QString::fromUtf8("ÓSvar:Ò ") + QString::number(a);
        p.Skrivrader = 2;
        p.SkärmFaktor = 11;
    }
};

}  // namespace zok::test
