#include "konformitet.h"
#include "konformitetsfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

using namespace zok;

namespace {

int AntalFrön() {
    if (const char* s = std::getenv("ZOK_KONFORMITET_FRON")) {
        const int n = std::atoi(s);
        if (n > 0) return n;
    }
    return 20;
}

class Konformitet : public test::Konformitetsfixtur {};

}  // namespace

TEST_P(Konformitet, VarjeUppgiftstyp) {
    const int moment = GetParam();
    if (!ÄrRegistrerat(moment)) GTEST_SKIP() << "moment " << moment << " har ingen generator ännu";
    test::KontrolleraMoment(moment, AntalFrön());
}

INSTANTIATE_TEST_SUITE_P(Moment, Konformitet, ::testing::ValuesIn(test::AllaMoment()));

// The offered numbers that a registered generator does not route yet (the
// sweep passes them by): one line per topic whose remaining types come later.
TEST(KonformitetensKontroller, OdirigeradeNummer) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    // Every registered topic routes all its offered numbers now; a topic
    // registered before all its types are built gets a line here.
    std::map<int, std::vector<int>> väntade;
    for (int moment : test::AllaMoment()) {
        const Momentgenerator* g = Momentgeneratorn(moment);
        if (!g) continue;
        std::vector<int> odirigerade;
        for (int nr = 1; nr <= Moment().AntalIMomentet[moment]; ++nr)
            if (!g->Rutter().Hitta(nr)) odirigerade.push_back(nr);
        EXPECT_EQ(odirigerade, väntade[moment]) << "moment " << moment;
    }
    AvregistreraAllaMoment();
}

// The checks themselves must catch the faults they are there for.
namespace {

class Trasig : public Momentgenerator {
public:
    static constexpr int Moment = 90;
    Trasig() {
        m_rutter.Lägg({1, Metod(this, &Trasig::Nr1)});
        m_rutter.Lägg({2, Metod(this, &Trasig::Nr2)});
        m_rutter.Lägg({3, Metod(this, &Trasig::Nr3)});
        m_rutter.Lägg({4, Metod(this, &Trasig::Nr4), Figur(this, &Trasig::Nr4F)});
        m_rutter.Lägg({5, Metod(this, &Trasig::Nr5)});
        m_rutter.Lägg({6, Metod(this, &Trasig::Nr6), Figur(this, &Trasig::Nr6F)});
        m_rutter.Lägg({7, Metod(this, &Trasig::Nr7)});
        m_rutter.Lägg({8, Metod(this, &Trasig::Nr6), Figur(this, &Trasig::Nr8F)});
        m_rutter.Lägg({9, Metod(this, &Trasig::Nr6), Figur(this, &Trasig::Nr9F)});
        m_rutter.Lägg({10, Metod(this, &Trasig::Nr10)});
        m_rutter.Lägg({11, Metod(this, &Trasig::Nr11), {}, Figur(this, &Trasig::Nr11S)});
    }
    static constexpr Uppgiftshuvud kHuvud{.version = 1, .rubrik = "Trasig", .sökmärken = SökFast("3C2")};
    static constexpr Uppgiftshuvud kMedFigur{.version = 1, .rubrik = "Figur", .harFigur = true};

    // An open fraction in the answer.
    void Nr1(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kHuvud)) return;
        Fyll(Nr, QString::fromUtf8("ÓSvar:Ò ß1÷2"));
    }
    // Writes the description in a header-only pass.
    void Nr2(Byte& Nr, bool Kort) {
        Plats(Nr).Uppgiftsbeskrivning = QStringLiteral("fel");
        if (!Huvud(Nr, Kort, kHuvud)) return;
        Fyll(Nr, QStringLiteral("ok"));
    }
    // Announces a figure without a figure routing.
    void Nr3(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kMedFigur)) return;
        Fyll(Nr, QStringLiteral("ok"));
    }
    // A figure method that reads a field that is not there.
    void Nr4(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kMedFigur)) return;
        Fyll(Nr, QStringLiteral("ok"));
    }
    void Nr4F(Byte, const QString& p, float) { (void)Plats(p.size() + 200); }
    // Never writes the short answer.
    void Nr5(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kHuvud)) return;
        Plats(Nr).Uppgiftstext = QStringLiteral("Fråga");
        Plats(Nr).Lösningstext = QStringLiteral("Lösning");
    }

    // A sound type with a question figure.
    void Nr6(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kMedFigur)) return;
        Fyll(Nr, QString::fromUtf8("ÓSvar:Ò ß1÷2¶"));
        Plats(Nr).FigurParameter = QStringLiteral("100£200");
    }
    void Nr6F(Byte, const QString& p, float b) {
        const auto f = p.split(QChar(u'£'));
        const double x = Ut().CurrentX(), y = Ut().CurrentY();
        Ut().Line(x, y, x + f.at(0).toInt() + b / 2, y + f.at(1).toInt());
    }
    // A number text that lost its sign rule in the solution.
    void Nr7(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kHuvud)) return;
        Fyll(Nr, QStringLiteral("ok"));
        Plats(Nr).Lösningstext = QStringLiteral("x = -0");
    }
    // A figure that draws far below its square, and one with a NaN coordinate.
    void Nr8F(Byte, const QString&, float b) { Ut().Line(Ut().CurrentX(), Ut().CurrentY() + 3 * b, 0, 0); }
    void Nr9F(Byte, const QString&, float) { Ut().Circle(Ut().CurrentX(), std::nan(""), 100); }
    // An index closed by the exponent's mark: the typesetter prints "¿" and
    // "»" as they are.
    void Nr10(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kHuvud)) return;
        Fyll(Nr, QStringLiteral("ok"));
        Plats(Nr).Lösningstext = QString::fromUtf8("Sträckan #s¿o» (m)#");
    }
    // An answer figure whose label starts a little left of its square.
    static constexpr Uppgiftshuvud kMedSvarsfigur{.version = 1, .rubrik = "Svarsfigur", .harSvarsfigur = true};
    void Nr11(Byte& Nr, bool Kort) {
        if (!Huvud(Nr, Kort, kMedSvarsfigur)) return;
        Fyll(Nr, QStringLiteral("ok"));
    }
    void Nr11S(Byte, const QString&, float b) {
        Ut().Line(Ut().CurrentX(), Ut().CurrentY() + b / 2, Ut().CurrentX() + b, Ut().CurrentY() + b / 2);
        // Wider than the square: no place inside it takes the label.
        Ut().SetCurrentX(Ut().CurrentX() - 40);
        Ut().Print(QString(200, QLatin1Char('y')));
    }

private:
    static void Fyll(Byte Nr, const QString& svar) {
        Plats(Nr).Uppgiftstext = QStringLiteral("Fråga");
        Plats(Nr).Lösningstext = QStringLiteral("Lösning");
        Plats(Nr).Svarstext = svar;
    }
};

// Runs the checks on one broken type and returns the failure messages.
std::vector<std::string> FelFörTrasig(int nr) {
    ::testing::TestPartResultArray resultat;
    {
        ::testing::ScopedFakeTestPartResultReporter fångare(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultat);
        AvregistreraAllaMoment();
        RegistreraMoment(Trasig::Moment, [] { return std::make_unique<Trasig>(); });
        test::KontrolleraUppgiftstyp(Trasig::Moment, nr, 2);
        AvregistreraAllaMoment();
    }
    std::vector<std::string> fel;
    for (int i = 0; i < resultat.size(); ++i) fel.emplace_back(resultat.GetTestPartResult(i).message());
    return fel;
}

bool NågotInnehåller(const std::vector<std::string>& fel, const std::string& text) {
    for (const auto& f : fel)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(KonformitetensKontroller, FångarTrasigaUppgiftstyper) {
    struct Fall { int nr; const char* väntat; };
    for (const Fall f : {Fall{1, "Svarstext: en konstruktion"}, {2, "moment 90 uppgift 2"},
                         {3, "frågefigur utan figurmetod"}, {4, "figuren \"f\" kastade"},
                         {5, "Svarstext skrevs inte"}, {7, "Lösningstext: ett ensamt \"-0\""},
                         {8, "bläck utanför figurens ruta"}, {9, "inte är ändlig"},
                         {10, "formelkoden «¿» skrivs ut"},
                         {11, "facit): figuren \"s\": primitiv 1 «yyy"}}) {
        const auto fel = FelFörTrasig(f.nr);
        EXPECT_TRUE(NågotInnehåller(fel, f.väntat)) << "uppgift " << f.nr << " borde ge «" << f.väntat << "»"
                                                     << (fel.empty() ? std::string() : ", först kom: " + fel.front());
    }
}

TEST(KonformitetensKontroller, GodkännerEnHelUppgiftstyp) {
    const auto fel = FelFörTrasig(6);
    EXPECT_TRUE(fel.empty()) << (fel.empty() ? std::string() : fel.front());
}

TEST(KonformitetensKontroller, TextformerSomInteHörHemmaISvaret) {
    struct Fall { const char* text; const char* fel; };
    const Fall fall[] = {
        {"x = nan", "nan"},               {"Svar: -inf", "nan"},
        {"1,5E-07 m", "exponentform"},    {"2e+20", "exponentform"},
        {"x = -0", "-0"},                 {"(-0,00; 2)", "-0"},
        {"2,5.3", "decimalpunkt"},        {"5 + -3", "+ -"},
        {"7 - -2", "+ -"},                {"ÓSvar: 3", "fetstil"},
        {"Svar:Ò 3", "fetstil"},          {"#3 m", "#"},
        // sound texts
        {"En annan infart, 2,5 m", nullptr}, {"-0,5 + 10-0,2", nullptr},
        {"ÓSvar:Ò #3 m# = 3,0", nullptr},    {"Kl. 8,30", nullptr},
        {"x^-2»", nullptr},                   {"E-post 3", nullptr},
    };
    for (const Fall& f : fall) {
        const auto fel = test::TextformFel(QString::fromUtf8(f.text));
        if (f.fel) {
            ASSERT_TRUE(fel.has_value()) << f.text;
            EXPECT_NE(fel->find(f.fel), std::string::npos) << f.text << ": " << *fel;
        } else {
            EXPECT_FALSE(fel.has_value()) << f.text << ": " << fel.value_or("");
        }
    }
    // A deliberate form is allowed for the type that declares it.
    EXPECT_FALSE(test::TextformFel(QStringLiteral("Klockan 8.30"), test::PunktMellanSiffror).has_value());
}
