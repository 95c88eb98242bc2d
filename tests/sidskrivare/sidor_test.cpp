// Worksheet pages in the columns layout: the page chain, the page's fixed
// parts, separators, labels, answer-sheet texts, messages and figures.
#include "sidfixtur.h"

#include "core/dispatcher.h"
#include "core/generator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace zok;
using namespace zok::test;

namespace {

class Sidskrivning : public Sidfixtur {};

bool Vågrät(const Ritning& r) { return r.y1 == r.y2 && r.x1 != r.x2; }
// Horizontal lines inside the frame: the separators between exercises.
std::vector<Ritning> Avskiljare(const std::vector<Ritning>& linjer) {
    std::vector<Ritning> a;
    for (const Ritning& r : linjer)
        if (Vågrät(r) && r.y1 > 2200 && r.y1 < 15200) a.push_back(r);
    return a;
}

}  // namespace

TEST_F(Sidskrivning, SidkedjanFörTrettioOchHundraUppgifter) {
    // One-row texts at 12 points: 14 exercises fill a column.
    struct Fall {
        int kolumner, antal, sidor;
    };
    for (const Fall& f : {Fall{1, 30, 3}, Fall{1, 100, 8}, Fall{2, 30, 2}, Fall{2, 100, 4}, Fall{3, 30, 1},
                          Fall{3, 100, 3}}) {
        SCOPED_TRACE(testing::Message() << f.kolumner << " kolumner, " << f.antal << " uppgifter");
        ut.TömLogg();
        Fyll(f.antal);
        Layout().AntalKolumnerFrågor = static_cast<Byte>(f.kolumner);
        EXPECT_EQ(Ark("f"), f.sidor);
        EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
        EXPECT_FALSE(Sidor().NästaSidaAktiv);

        // Every exercise once, in order; each page starts where the chain says.
        const auto sidor = NummerPerSida();
        ASSERT_EQ(static_cast<int>(sidor.size()), f.sidor);
        int nästa = 1;
        for (int p = 1; p <= f.sidor; ++p) {
            const auto& nr = sidor[static_cast<std::size_t>(p - 1)];
            ASSERT_FALSE(nr.empty());
            EXPECT_EQ(Sidor().FörstaUppgiftPåSida[p], nr.front());
            for (int n : nr) EXPECT_EQ(n, nästa++);
            if (p < f.sidor) {
                EXPECT_EQ(static_cast<int>(nr.size()), 14 * f.kolumner);
            }
        }
        EXPECT_EQ(nästa, f.antal + 1);
    }
}

TEST_F(Sidskrivning, SidansFastaDelar) {
    Layout().Huvudrubrik = QStringLiteral("Prov");
    Layout().Underrubrik = QStringLiteral("Bråk");
    Sidor().FörstaUppgiftPåSida[12] = 1;
    SkrivEnSida(12, 1, true);   // no exercises chosen

    // Frame and the lines of three columns, the last on the frame's right edge.
    const auto linjer = Linjer();
    ASSERT_EQ(linjer.size(), 7u);
    for (double x : {4200.0, 7200.0, 10200.0}) {
        const bool finns = std::any_of(linjer.begin() + 4, linjer.end(), [&](const Ritning& r) {
            return r.x1 == x && r.x2 == x && r.y1 == 2200 && r.y2 == 15200;
        });
        EXPECT_TRUE(finns) << x;
    }
    // Notice, headings and page number, centred on 5700 (the number where
    // "Sid 7" would be centred) in "comic sans ms".
    const Ritning* notis = nullptr;
    for (const Ritning& r : ut.Logg())
        if (r.slag == Ritslag::Text && r.text.contains(QLatin1String("ZOK"))) notis = &r;
    ASSERT_NE(notis, nullptr);
    EXPECT_EQ(notis->läge.storlek, 9.0f);
    EXPECT_DOUBLE_EQ(notis->x1, 5700 - notis->text.size() * 90 / 2.0);
    EXPECT_DOUBLE_EQ(notis->y1, 500 - 207);
    const Ritning* huvud = Text(QStringLiteral("Prov"));
    ASSERT_NE(huvud, nullptr);
    EXPECT_DOUBLE_EQ(huvud->x1, 5700 - 4 * 200 / 2.0);
    EXPECT_DOUBLE_EQ(huvud->y1, 1200 - 460);
    EXPECT_EQ(huvud->läge.typsnitt, QStringLiteral("comic sans ms"));
    const Ritning* under = Text(QStringLiteral("Bråk"));
    ASSERT_NE(under, nullptr);
    EXPECT_DOUBLE_EQ(under->y1, 1800 - 322);
    const Ritning* sid = Text(QStringLiteral("Sid 12"));
    ASSERT_NE(sid, nullptr);
    EXPECT_DOUBLE_EQ(sid->x1, 5700 - 5 * 90 / 2.0);
    EXPECT_DOUBLE_EQ(sid->y1, 15800 - 207);
    EXPECT_FALSE(Sidor().AllaUppgifterSkrivna);
    EXPECT_FALSE(Sidor().NästaSidaAktiv);
    // The writer leaves the text font, bold off.
    EXPECT_EQ(ut.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(ut.FontBold());
}

TEST_F(Sidskrivning, FacitFöreRubrikenBaraPåSvarssidor) {
    struct Fall {
        const char* blankett;
        const char* huvud;
        const char* under;
        const char* tryckt;   // nullptr: no heading text at all
        double y;
    };
    for (const Fall& f : {
             Fall{"s", "Prov 3", "Bråk", "Facit - Prov 3", 1200 - 460},
             Fall{"S", "Prov 3", "", "Facit - Prov 3", 1400 - 460},
             Fall{"f", "Prov 3", "Bråk", "Prov 3", 1200 - 460},
             Fall{"s", "", "Bråk", nullptr, 0},
         }) {
        SCOPED_TRACE(f.blankett);
        ut.TömLogg();
        Layout().Huvudrubrik = QString::fromUtf8(f.huvud);
        Layout().Underrubrik = QString::fromUtf8(f.under);
        Utdata().Blankett = QString::fromUtf8(f.blankett);
        SkrivEnSida(1, 1, true);
        EXPECT_EQ(Layout().Huvudrubrik, QString::fromUtf8(f.huvud));
        for (const QString& t : ut.Texter()) {
            EXPECT_FALSE(t.contains(QLatin1String("Facit")) && !f.tryckt) << t.toStdString();
        }
        if (f.tryckt) {
            const Ritning* r = Text(QString::fromUtf8(f.tryckt));
            ASSERT_NE(r, nullptr);
            EXPECT_DOUBLE_EQ(r->y1, f.y);
        }
    }
    EXPECT_EQ(Utdata().Blankett, QStringLiteral("s"));
}

TEST_F(Sidskrivning, RubrikenKrymperTillsDenRyms) {
    // At 20 points a character is 200 twips; the limit is 9000.
    struct Fall {
        int tecken;
        float storlek;
    };
    for (const Fall& f : {Fall{45, 20}, Fall{50, 18}, Fall{200, 7}}) {
        ut.TömLogg();
        Layout().Huvudrubrik = QString(f.tecken, QLatin1Char('x'));
        SkrivEnSida(1, 1, true);
        const Ritning* r = Text(Layout().Huvudrubrik);
        ASSERT_NE(r, nullptr) << f.tecken;
        EXPECT_EQ(r->läge.storlek, f.storlek) << f.tecken;
    }
}

TEST_F(Sidskrivning, IngetMellanrumEllerStreckFöreSidansOchKolumnensFörstaUppgift) {
    // Two columns, one blank row between exercises: 11 exercises a column.
    Fyll(30);
    Layout().AntalKolumnerFrågor = 2;
    Layout().Tilläggsrader = 1;
    EXPECT_EQ(Ark("f"), 2);
    const auto sidor = NummerPerSida();
    ASSERT_EQ(sidor.size(), 2u);
    EXPECT_EQ(sidor[0].size(), 22u);
    EXPECT_EQ(sidor[1].size(), 8u);

    const auto e = Etiketter();
    // The first of each page and of each column stands at the top.
    for (int i : {0, 11, 22}) {
        EXPECT_DOUBLE_EQ(e[static_cast<std::size_t>(i)].y, 2200 + 138) << i + 1;
        EXPECT_DOUBLE_EQ(e[static_cast<std::size_t>(i)].x, i == 11 ? 5700 + 150 : 1350) << i + 1;
    }
    // The second: the gap, the blank row, the line across its column, the label.
    const double streck = 2200 + 138 + 276 + 276 + 0.7 * 276 + 276;
    EXPECT_NEAR(e[1].y, streck + 138, 1e-3);
    for (int p : {1, 2}) {
        const auto a = Avskiljare(Linjer(p));
        EXPECT_EQ(a.size(), p == 1 ? 20u : 7u);
        for (const Ritning& r : a) {
            EXPECT_TRUE((r.x1 == 1200 && r.x2 == 5700) || (r.x1 == 5700 && r.x2 == 10200));
            EXPECT_EQ(r.läge.linjebredd, 1);
        }
    }
    EXPECT_NEAR(Avskiljare(Linjer(1))[0].y1, streck, 1e-3);

    // One column: the separator runs from frame edge to frame edge.
    ut.TömLogg();
    Layout().AntalKolumnerFrågor = 1;
    SkrivEnSida(1, 1, true);
    const auto a = Avskiljare(Linjer());
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0].x1, 1200);
    EXPECT_EQ(a[0].x2, 10200);
}

TEST_F(Sidskrivning, EtiketternasForm) {
    struct Fall {
        const char* namn;
        std::function<void()> sätt;
        QStringList etiketter;
    };
    Fyll(2);
    Plats(1).Uppgiftstext.clear();
    Plats(2).Uppgiftstext.clear();
    const QStringList vanliga{QStringLiteral("Uppgift nr 1"), QStringLiteral("Uppgift nr 2")};
    for (const Fall& f : {
             Fall{"vanlig", [] {}, vanliga},
             Fall{"moment 44", [] { Sidor().AktuelltMoment = 44; }, {}},
             Fall{"diagnos", [] { Layout().FrånDiamant = true; }, {QStringLiteral(" 1 "), QStringLiteral(" 2 ")}},
             Fall{"diagnos och moment 44",
                  [] {
                      Layout().FrånDiamant = true;
                      Sidor().AktuelltMoment = 44;
                  },
                  {QStringLiteral(" 1 "), QStringLiteral(" 2 ")}},
             Fall{"kort innehåll", [] { Flaggor().KortBeskrivning = true; }, {}},
             Fall{"detaljerat innehåll", [] { Flaggor().DetaljeradBeskrivning = true; }, {}},
         }) {
        SCOPED_TRACE(f.namn);
        ut.TömLogg();
        Layout().FrånDiamant = false;
        Sidor().AktuelltMoment = 0;
        Flaggor().KortBeskrivning = Flaggor().DetaljeradBeskrivning = false;
        f.sätt();
        SkrivEnSida(1, 1, true);
        QStringList etiketter;
        for (const Ritning& r : ut.Logg())
            if (r.slag == Ritslag::Text && r.x1 == 1350) {
                etiketter << r.text;
                EXPECT_TRUE(r.läge.fet);
                EXPECT_EQ(r.läge.typsnitt, QStringLiteral("Times New Roman"));
            }
        EXPECT_EQ(etiketter, f.etiketter);
    }
    // After the bare number the figure still starts at the column's indent.
    Layout().FrånDiamant = true;
    Plats(1).HarFigur = true;
    SkrivEnSida(1, 1, true);
    ASSERT_EQ(figurer.anrop.size(), 1u);
    EXPECT_EQ(figurer.anrop[0].x, 1350);
}

TEST_F(Sidskrivning, SvarsbladetsTreSorterPåEnFöljdAvSammaTyp) {
    // Slots of the types A, A, B, A, C; the solution has three rows, the
    // answer one. At 10 points a label is 736 twips below the one before
    // after a one-row text and 1196 after a three-row text.
    const std::pair<int, int> typer[] = {{47, 1}, {47, 1}, {47, 2}, {47, 1}, {48, 1}};
    Fyll(5);
    for (int i = 1; i <= 5; ++i) {
        Plats(i).Uppgiftsmoment = static_cast<Byte>(typer[i - 1].first);
        Plats(i).Uppgiftsnummer = static_cast<Byte>(typer[i - 1].second);
        Plats(i).Lösningstext = Rader(3, "lösning");
    }
    Layout().AntalKolumnerSvar = 1;
    struct Fall {
        const char* namn;
        bool endastSvar, lösningFörsta, papper;
        const char* långa;   // L: the solution, S: the answer, for slots 1..4
    };
    for (const Fall& f : {
             Fall{"hela lösningar", false, false, true, "LLLL"},
             Fall{"endast svar", true, false, true, "SSSS"},
             Fall{"lösning för den första", false, true, true, "LSLL"},
             Fall{"båda valda", true, true, true, "LSLL"},
             Fall{"endast svar på skärmen", true, false, false, "LLLL"},
         }) {
        SCOPED_TRACE(f.namn);
        ut.TömLogg();
        Layout().FacitEndastSvar = f.endastSvar;
        Layout().FacitLösningFörsta = f.lösningFörsta;
        Utdata().Blankett = QStringLiteral("s");
        SkrivEnSida(1, 1, f.papper);
        const auto e = Etiketter();
        ASSERT_EQ(e.size(), 5u);
        QString långa;
        for (int i = 0; i < 4; ++i) {
            const double d = e[static_cast<std::size_t>(i + 1)].y - e[static_cast<std::size_t>(i)].y;
            långa += std::abs(d - 1196) < 1e-3 ? QLatin1Char('L') : std::abs(d - 736) < 1e-3 ? QLatin1Char('S') : QLatin1Char('?');
        }
        EXPECT_EQ(långa, QString::fromUtf8(f.långa));
        if (f.lösningFörsta && f.papper) {
            EXPECT_FALSE(Layout().FacitEndastSvar);
        }
        // The slots keep their solutions for the preview and later printouts.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Plats(i).Lösningstext, Rader(3, "lösning"));
    }
}

TEST_F(Sidskrivning, MeddelandenVidSidansSlut) {
    const QString minska = QStringLiteral("Minska, om det behövs, teckenstorleken och/eller antal kolumner ");
    const QString brett = QStringLiteral("Något/några uttryck har eventuellt inte fått plats i kolumnen");
    const QString rader25 = QStringLiteral("En eller flera uppgifter har mer text än vad som ryms på 25 rader ");
    // A unit of 30 characters (3600 twips) is wider than a row of 2700.
    const QString förBred = QStringLiteral("#") + QString(30, QLatin1Char('x')) + QStringLiteral("#");
    Fyll(3);
    Plats(1).Uppgiftstext = Rader(26);
    Plats(2).Uppgiftstext = Rader(30);
    {
        // Two over-long texts: one message, once, at the end of the page.
        SkriptadeDialoger d;
        d.VäntaMeddelande(minska, Svar::OK, rader25);
        SkrivEnSida(1, 1, false);
        d.KontrolleraFörbrukade();
        EXPECT_EQ(d.AntalPip(), 1);
        EXPECT_TRUE(Sidor().FörMångaRader);
    }
    {
        // Both: the too-wide formula first.
        Plats(3).Uppgiftstext = förBred;
        SkriptadeDialoger d;
        d.VäntaMeddelande(minska, Svar::OK, brett);
        d.VäntaMeddelande(minska, Svar::OK, rader25);
        SkrivEnSida(1, 1, false);
        d.KontrolleraFörbrukade();
        EXPECT_EQ(d.AntalPip(), 2);
    }
    {
        // On paper, nothing.
        SkriptadeDialoger d;
        SkrivEnSida(1, 1, true);
        EXPECT_TRUE(d.Visade().isEmpty());
    }
    // Only 25 rows are drawn: the page ends 25 rows below the label.
    Fyll(1);
    Plats(1).Uppgiftstext = Rader(26);
    Layout().AntalKolumnerFrågor = 1;
    SkrivEnSida(1, 1, true);
    EXPECT_FLOAT_EQ(ut.CurrentY(), 2200 + 138 + 276 + 25 * 276);
}

TEST_F(Sidskrivning, AllaPåEnSidaKrävs) {
    // 50 exercises need two pages of three columns.
    Fyll(50);
    Plats(50).Uppgiftstext = QStringLiteral("#") + QString(30, QLatin1Char('x')) + QStringLiteral("#");
    Sidor().EnSidaKrav = true;
    SkriptadeDialoger d;
    d.VäntaMeddelande(QStringLiteral("Backa, om du vill, och ändra till mindre typstorlek och / eller fler kolumner "),
                      Svar::OK, QStringLiteral("Alla uppgifterna fick inte plats på samma sida ! "));
    Utdata().Blankett = QStringLiteral("f");
    SkrivEnSida(1, 1, false);
    EXPECT_FALSE(Sidor().FickIntePlats);
    EXPECT_TRUE(Sidor().NästaSidaAktiv);
    SkrivEnSida(2, 1, false);   // the too-wide message does not follow
    d.KontrolleraFörbrukade();
    EXPECT_TRUE(Sidor().FickIntePlats);
    EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
}

TEST_F(Sidskrivning, FigurensBreddOchPlats) {
    // On paper with the indent 150: the figure starts under the label
    // (2338 + 276) lowered by 0.3 x 276, at the column's indent; the text
    // comes the square's side lower.
    struct Fall {
        int kolumner;
        float bredd;
        double nästaEtikett;
    };
    // The typesetter puts a row on whole twips.
    for (const Fall& f : {Fall{1, 8700, 2697 + 8700 + 276 + 193.2 + 138}, Fall{3, 2700, 2697 + 2700 + 276 + 193.2 + 138}}) {
        SCOPED_TRACE(f.kolumner);
        ut.TömLogg();
        figurer.anrop.clear();
        Fyll(2);
        Plats(1).HarFigur = true;
        Plats(1).FigurParameter = QStringLiteral("p1");
        Plats(1).FigurParameterSvar = QStringLiteral("s1");
        Layout().AntalKolumnerFrågor = static_cast<Byte>(f.kolumner);
        SkrivEnSida(1, 1, true);
        ASSERT_EQ(figurer.anrop.size(), 1u);
        const Figuranrop& a = figurer.anrop[0];
        EXPECT_EQ(a.bredd, f.bredd);
        EXPECT_EQ(a.x, 1350);
        EXPECT_NEAR(a.y, 2696.8, 1e-3);
        EXPECT_EQ(a.figur, QStringLiteral("f"));
        EXPECT_EQ(a.parameterF, QStringLiteral("p1"));
        EXPECT_EQ(a.parameterS, QString());
        EXPECT_EQ(a.moment, 47);
        EXPECT_EQ(a.nummer, 1);
        EXPECT_EQ(a.plats, 1);
        EXPECT_NEAR(Etiketter()[1].y, f.nästaEtikett, 1e-3);
    }
    // The answer sheet draws answer figures only.
    figurer.anrop.clear();
    Plats(2).HarSvarsfigur = true;
    Plats(2).FigurParameterSvar = QStringLiteral("s2");
    Utdata().Blankett = QStringLiteral("s");
    SkrivEnSida(1, 1, true);
    ASSERT_EQ(figurer.anrop.size(), 1u);
    EXPECT_EQ(figurer.anrop[0].plats, 2);
    EXPECT_EQ(figurer.anrop[0].figur, QStringLiteral("s"));
    EXPECT_EQ(figurer.anrop[0].parameterF, QString());
    EXPECT_EQ(figurer.anrop[0].parameterS, QStringLiteral("s2"));
}

TEST_F(Sidskrivning, FigurenLämnarIngetEfterSigTillTexten) {
    figurer.stök = true;
    Fyll(2);
    Plats(1).HarFigur = true;
    SkrivEnSida(1, 1, true);
    const auto e = Etiketter();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR(e[1].y, 2697 + 2700 + 276 + 193.2 + 138, 1e-3);
    EXPECT_EQ(e[1].x, 1350);
    EXPECT_EQ(e[1].läge.typsnitt, QStringLiteral("Times New Roman"));
    EXPECT_EQ(e[1].läge.storlek, 12.0f);
    EXPECT_EQ(e[1].läge.förgrund, RGB(0, 0, 0));
    EXPECT_TRUE(e[1].läge.genomskinligText);
    const auto a = Avskiljare(Linjer());
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].läge.linjebredd, 1);
    EXPECT_EQ(a[0].färg, RGB(0, 0, 0));
}

TEST_F(Sidskrivning, EnFigurSomFallerKostarBaraSinUppgift) {
    // The figure of exercise 2 throws: on paper and in the preview, on both
    // sheets, every exercise is placed as if the figure had been drawn, the
    // page goes on with its state as it was, and the teacher is told which
    // exercise lost its figure.
    const QString titel = QStringLiteral("En eller flera figurer kunde inte ritas");
    const QString text = QStringLiteral(
        "Figuren till följande uppgifter kunde inte ritas färdigt och kan saknas helt eller delvis på sidan: "
        "\r\nUppgift nr 2: Division med noll");
    figurer.kastarFör = 2;
    for (const char* blankett : {"f", "s"}) {
        for (const bool påSkrivare : {true, false}) {
            SCOPED_TRACE(testing::Message() << blankett << (påSkrivare ? " på papper" : " på skärmen"));
            Fyll(3);
            for (int i = 1; i <= 3; ++i) Plats(i).HarFigur = Plats(i).HarSvarsfigur = true;
            Utdata().Blankett = QString::fromUtf8(blankett);
            ut.TömLogg();
            figurer.anrop.clear();
            SkriptadeDialoger d;
            d.VäntaMeddelande(text, Svar::OK, titel);
            SkrivEnSida(1, 1, påSkrivare);
            d.KontrolleraFörbrukade();
            EXPECT_EQ(d.AntalPip(), 1);
            EXPECT_EQ(figurer.anrop.size(), 3u);
            EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
            const auto e = Etiketter();
            ASSERT_EQ(e.size(), 3u);
            const QString ord = QString::fromUtf8(*blankett == 'f' ? "Fråga" : "Lösning");
            std::vector<double> underEtiketten;
            for (int i = 1; i <= 3; ++i) {
                const Ritning* r = Text(Txt(ord, i));
                ASSERT_NE(r, nullptr) << i;
                underEtiketten.push_back(r->y1 - e[static_cast<std::size_t>(i - 1)].y);
                EXPECT_FALSE(r->läge.fet) << i;
            }
            // Each text under its square, the square's side and more below its label.
            EXPECT_GT(underEtiketten[0], 2700);
            EXPECT_NEAR(underEtiketten[1], underEtiketten[0], 1);
            EXPECT_NEAR(underEtiketten[2], underEtiketten[0], 1);
        }
    }
}

// The real dispatcher with a topic whose figure draws a line and a label
// on it: once when the surface fails to measure the label as the rule
// places it, once when the figure throws after drawing them. Either way the
// line and the label reach the page, the label where the figure printed
// it, the page goes on, and its message names the exercise.
TEST_F(Sidskrivning, EnFigurVarsEtiketterFallerRitasOchNämns) {
    constexpr int kProvmoment = 120;
    struct Provmoment : Momentgenerator {
        explicit Provmoment(std::function<void()> efter) {
            m_rutter.Lägg({1, {}, [efter](Byte, const QString&, float) {
                               Yta& y = Ut();
                               const double x = y.CurrentX(), t = y.CurrentY();
                               y.Line(x, t + 500, x + 2000, t + 500);
                               y.SetCurrentX(x + 500);
                               y.SetCurrentY(t + 400);
                               y.Print(QStringLiteral("Q"));
                               efter();
                           }, {}});
        }
    };
    bool faller = false;
    ut.SättMätare([&faller](const QString& t, const Ritläge& l) {
        if (faller) {
            faller = false;
            throw DivisionMedNoll();
        }
        return Textmått{static_cast<double>(t.size()) * static_cast<double>(l.storlek) * 10,
                        static_cast<double>(l.storlek) * 23};
    });
    const QString titel = QStringLiteral("En eller flera figurer kunde inte ritas");
    const QString text = QStringLiteral(
        "Figuren till följande uppgifter kunde inte ritas färdigt och kan saknas helt eller delvis på sidan: "
        "\r\nUppgift nr 1: Division med noll");
    for (const bool iPlaceringen : {true, false}) {
        SCOPED_TRACE(iPlaceringen ? "placeringen faller" : "figuren kastar");
        RegistreraMoment(kProvmoment, [iPlaceringen, &faller] {
            return std::make_unique<Provmoment>([iPlaceringen, &faller] {
                if (iPlaceringen) faller = true;
                else throw DivisionMedNoll();
            });
        });
        SättFigurritare(nullptr);
        Fyll(2);
        Plats(1).Uppgiftsmoment = kProvmoment;
        Plats(1).Uppgiftsnummer = 1;
        Plats(1).HarFigur = true;
        Utdata().Blankett = QStringLiteral("f");
        ut.TömLogg();
        SkriptadeDialoger d;
        d.VäntaMeddelande(text, Svar::OK, titel);
        SkrivEnSida(1, 1, false);
        d.KontrolleraFörbrukade();
        const Ritning* q = Text(QStringLiteral("Q"));
        ASSERT_NE(q, nullptr);
        const auto linje = std::find_if(ut.Logg().begin(), ut.Logg().end(), [&](const Ritning& r) {
            return r.slag == Ritslag::Linje && r.y1 == r.y2 && std::abs(r.y1 - (q->y1 + 100)) < 1e-6;
        });
        ASSERT_NE(linje, ut.Logg().end());
        EXPECT_DOUBLE_EQ(q->x1, linje->x1 + 500);
        EXPECT_NE(Text(QStringLiteral("Fråga2")), nullptr);
        EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
    }
    AvregistreraAllaMoment();
}

TEST_F(Sidskrivning, FigurensLayoutkopieringÄndrarInteSidan) {
    // The real dispatcher copies the layout window's options (a squared test
    // sheet) into the layout flags at every figure; topic 0 has no generator.
    SättFigurritare(nullptr);
    LayoutKnappar() = Layoutknappar{false, true, false, false};
    Layout().KolumnLäge = false;
    Layout().Rutig = Layout().Provblad = true;
    Fyll(3);
    for (int i = 1; i <= 3; ++i) {
        Plats(i).Uppgiftsmoment = 0;
        Plats(i).HarFigur = Plats(i).HarSvarsfigur = true;
    }
    // An answer sheet of three columns goes over to columns for good.
    Utdata().Blankett = QStringLiteral("s");
    SkrivEnSida(1, 1, true);
    EXPECT_FALSE(Layout().Provblad);
    EXPECT_TRUE(Layout().KolumnLäge);
    // A question page after it stays a columns page, figures and all: thin
    // separators inside their columns, no page break after the first.
    ut.TömLogg();
    Utdata().Blankett = QStringLiteral("f");
    SkrivEnSida(1, 1, true);
    EXPECT_EQ(Etiketter().size(), 3u);
    const auto a = Avskiljare(Linjer());
    ASSERT_FALSE(a.empty());
    for (const Ritning& r : a) {
        EXPECT_EQ(r.läge.linjebredd, 1);
        EXPECT_LE(r.x2 - r.x1, 3000);
    }
    EXPECT_FALSE(Layout().Provblad);
}

TEST_F(Sidskrivning, EnFörHögUppgiftTömmerInteDeFöljandeSidorna) {
    // At 30 points 26 rows are taller than a page.
    Fyll(3);
    Plats(2).Uppgiftstext = Rader(26);
    Layout().AntalKolumnerFrågor = 1;
    Layout().TypstorlekFrågor = 30;
    EXPECT_EQ(Ark("f"), 3);
    EXPECT_EQ(NummerPerSida(), (std::vector<std::vector<int>>{{1}, {2}, {3}}));
}

TEST_F(Sidskrivning, SidkedjanSlutarVidSida100) {
    Fyll(30);
    Layout().AntalKolumnerFrågor = 1;
    Sidor().FörstaUppgiftPåSida[100] = 1;
    EXPECT_NO_THROW(SkrivEnSida(100, 1, true));
    EXPECT_FALSE(Sidor().NästaSidaAktiv);
    EXPECT_FALSE(Sidor().AllaUppgifterSkrivna);
    EXPECT_THROW(SkrivEnSida(101, 1, true), OgiltigtArgument);
    Layout().AntalKolumnerFrågor = 10;
    EXPECT_THROW(SkrivEnSida(1, 1, true), IndexFel);
}

TEST_F(Sidskrivning, Skala) {
    // The preview at half size: frame, headings and positions halved.
    Fyll(1);
    Layout().AntalKolumnerFrågor = 1;
    Layout().Huvudrubrik = QStringLiteral("Prov");
    SkrivEnSida(1, 0.5, false);
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].x1, 600);
    EXPECT_EQ(l[0].y1, 1100);
    EXPECT_EQ(l[1].y1, 7600);
    EXPECT_EQ(l[0].x2, 5100);
    const Ritning* r = Text(QStringLiteral("Prov"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->läge.storlek, 10.0f);
    EXPECT_DOUBLE_EQ(r->y1, 700 - 0.5 * 230);
    const auto e = Etiketter();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0].x, 675);
    EXPECT_DOUBLE_EQ(e[0].y, 1100 + 69);
    EXPECT_EQ(e[0].läge.storlek, 6.0f);
    EXPECT_EQ(ut.Logg().front().slag, Ritslag::Rensa);
}
