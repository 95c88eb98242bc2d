// The output test window: the start menu's hidden button and the way back,
// the power-of-ten variant, the census by version stamp typed and started
// with mouse and keys, the typesetting samples and the printer job kept open
// across the tests.
#include "tests/start/fixtur.h"

#include "core/utyta.h"
#include "devtools/output/frmtestaoutput.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "topics/moment.h"
#include "tests/support/mus.h"
#include "typeset/radbrytning.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>

namespace zok::test {
namespace {

class TestaOutput : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        RegistreraMomentgeneratorer();
        RegistreraStartfönstren();
    }
    static frmTestaOutPut& f() { return Fönster<frmTestaOutPut>(); }
    // Census lines of List1 split into topic, exercise, stamp and title.
    struct Rad {
        int moment, nummer;
        long stämpel;
        QString rubrik;
    };
    static std::vector<Rad> Rader() {
        std::vector<Rad> r;
        for (int i = 0; i < f().List1.ListCount(); ++i) {
            const QStringList d = f().List1.List(i).split(QStringLiteral("   "));
            r.push_back({d.value(0).toInt(), d.value(1).toInt(), d.value(2).toLong(), d.mid(3).join(QStringLiteral("   "))});
        }
        return r;
    }
    static void Räkna(const QString& sökt, const QString& från, const QString& till) {
        Skriv(f().Text1, sökt);
        Skriv(f().Text2, från);
        Skriv(f().Text3, till);
        Klicka(f().cmdBörja);
    }
};

TEST_F(TestaOutput, DoldaKnappenÖppnarFönstretOchTillbaka) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    EXPECT_FALSE(meny.cmdTillTestaOutput.Visible());
    meny.cmdTillTestaOutput.SetVisible(true);
    Klicka(meny.cmdTillTestaOutput);
    ASSERT_TRUE(f().Visas());
    EXPECT_FALSE(meny.Visas());
    EXPECT_EQ(f().Caption(), QStringLiteral("Testa Output"));
    EXPECT_DOUBLE_EQ(f().Left(), 0);
    EXPECT_DOUBLE_EQ(f().List1.Left(), 5760);
    EXPECT_EQ(f().cmdBörja.Caption(), QString::fromUtf8("Börja"));
    EXPECT_EQ(f().Text2.Text(), QStringLiteral("Text2"));
    // A text box is emptied when it gets the focus.
    Skriv(f().Text1, QStringLiteral("7"));
    EXPECT_EQ(f().Text1.Text(), QStringLiteral("7"));
    // The buttons without handlers do nothing.
    for (Knapp* k : {&f().cmdKoordinatsystem, &f().cmdTestaLinje, &f().cmdTestaSidMall, &f().cmdTestaUppgHojd})
        Klicka(*k);
    EXPECT_TRUE(f().Utskrifter().isEmpty());
    Klicka(f().cmdAvsluta);
    EXPECT_TRUE(meny.Visas());
    EXPECT_FALSE(f().Laddat());
    EXPECT_EQ(avslut, 0);
}

TEST_F(TestaOutput, TiopotensvariantenSkriverEnHelEnhet) {
    struct Fall {
        float tal;
        Byte dec;
        bool nollor, etta, exponentEtt, upphöjtNoll;
        const char* väntat;
        bool ettaEfter;
    };
    const Fall fall[] = {
        {0, 0, false, false, false, false, "#0#", false},
        {0, 2, true, false, false, false, "#0,00#", true},
        {0, 0, false, false, false, true, "#0·10º#", false},
        {1, 0, false, false, false, false, "#1#", false},
        {1, 0, false, false, false, true, "#10º#", false},
        {1, 0, false, true, false, true, "#1·10º#", true},
        {10, 0, false, false, false, false, "#10#", false},
        {10, 0, false, false, true, false, "#10^1#", false},
        {1000, 0, false, false, false, false, "#10^3#", false},
        {0.00012392F, 2, true, false, false, false, "#1,24·10^-4#", true},
        {99999, 2, false, false, false, false, "#10·10^4#", false},
        {99999, 2, true, false, false, false, "#10,00·10^4#", true},
        {-1000, 0, false, false, false, false, "#-10^3#", false},
    };
    for (const Fall& c : fall) {
        bool etta = c.etta;
        EXPECT_EQ(frmTestaOutPut::TillGrundPotensFormKasta(c.tal, c.dec, c.nollor, etta, c.exponentEtt, c.upphöjtNoll),
                  QString::fromUtf8(c.väntat))
            << c.tal;
        EXPECT_EQ(etta, c.ettaEfter) << c.tal;
    }
}

TEST_F(TestaOutput, RäkningenAvMoment47) {
    f().Show();
    Räkna(QStringLiteral("0"), QStringLiteral("47"), QStringLiteral("47"));
    ASSERT_FALSE(f().Utskrifter().isEmpty());
    EXPECT_EQ(f().Utskrifter().back(), QStringLiteral("Totalt = 75"));
    std::map<int, int> gånger;
    for (const Rad& r : Rader()) {
        EXPECT_EQ(r.moment, 47);
        ++gånger[r.nummer];
        if (r.nummer == 55) { EXPECT_EQ(r.stämpel, 130326); }
        if (r.nummer == 67) { EXPECT_EQ(r.stämpel, 130328); }
    }
    ASSERT_EQ(gånger.size(), 75U);
    for (const auto& [nr, n] : gånger) EXPECT_EQ(n, (nr == 55 || nr == 67) ? 2 : 1) << nr;

    // Stamp 70: the types stamped 70, and the two date stamps; the summary
    // still counts every type.
    Räkna(QStringLiteral("70"), QStringLiteral("47"), QStringLiteral("47"));
    EXPECT_EQ(f().Utskrifter().back(), QStringLiteral("Totalt = 75"));
    int sjuttio = 0;
    for (const Rad& r : Rader()) {
        if (r.stämpel == 70) ++sjuttio;
        else EXPECT_TRUE(r.nummer == 55 || r.nummer == 67) << r.nummer;
    }
    const QString antal70 = f().Utskrifter().filter(QStringLiteral("Antal 70 = ")).value(0);
    EXPECT_EQ(antal70, QStringLiteral("Antal 70 = ") + QString::number(sjuttio));
    EXPECT_EQ(f().List1.ListCount(), sjuttio + 2);
}

TEST_F(TestaOutput, RäkningensGränserOchStämplarUtanHuvud) {
    f().Show();
    // A date stamp can be sought; topics above 66 are never walked; topics
    // beyond a byte do not wrap around.
    Räkna(QStringLiteral("130326"), QStringLiteral("47"), QStringLiteral("300"));
    EXPECT_GE(f().List1.ListCount(), 3);
    for (const Rad& r : Rader()) EXPECT_GE(r.moment, 47);
    Räkna(QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("400"));
    EXPECT_EQ(f().List1.ListCount(), 0);
    EXPECT_EQ(f().Utskrifter().back(), QStringLiteral("Totalt = 0"));
    // Empty boxes walk nothing.
    Räkna(QString(), QString(), QString());
    EXPECT_EQ(f().Utskrifter().back(), QStringLiteral("Totalt = 0"));
    // A type that writes no stamp is listed with stamp 0 and its own title,
    // not with the previous type's stamp, and counted under "Övriga".
    Räkna(QStringLiteral("0"), QStringLiteral("54"), QStringLiteral("54"));
    int utan = 0;
    bool nr11 = false;
    for (const Rad& r : Rader()) {
        utan += r.stämpel == 0;
        if (r.nummer == 11) {
            nr11 = true;
            EXPECT_EQ(r.stämpel, 0);
            EXPECT_EQ(r.rubrik, QString::fromUtf8("Sortera 5 bråk efter storlek "));
        }
    }
    EXPECT_TRUE(nr11);
    EXPECT_GE(utan, 5);
    const QString övriga = f().Utskrifter().filter(QString::fromUtf8("Övriga =   ")).value(0);
    EXPECT_GE(övriga.mid(11).toInt(), utan) << övriga.toStdString();
}

TEST_F(TestaOutput, TextprovenOchTalen) {
    f().Show();
    Klicka(f().cmdTestaText);
    EXPECT_EQ(&Ut(), &f().Picture1.Bild());
    EXPECT_DOUBLE_EQ(f().Picture1.Width(), 4000);
    EXPECT_EQ(Ut().FontName(), QStringLiteral("comic sans ms"));
    const Radtabell& t = Radbrytning();
    EXPECT_EQ(t.Rader(1, 1), QStringLiteral("Hej"));
    // The row-spacing scan marks rows with raised, root, lowered or fraction
    // markup, and only those.
    bool över = false, under = false;
    for (int r = 1; r <= 20; ++r) {
        QString rad;
        for (int w = 1; w <= t.AntalOrd(r); ++w) rad += t.Rader(r, w);
        const bool ö = rad.contains(QLatin1Char('^')) || rad.contains(QChar(0xAE)) || rad.contains(QChar(0xDF));
        const bool u = rad.contains(QChar(0xBF)) || rad.contains(QChar(0xDF));
        EXPECT_EQ(t.RadExtraÖver(r) != 0, ö) << r;
        EXPECT_EQ(t.RadExtraUnder(r) != 0, u) << r;
        över |= ö;
        under |= u;
    }
    EXPECT_TRUE(över);
    EXPECT_TRUE(under);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    f().Widget()->grab().save(QStringLiteral(ZOK_ARTEFAKTER "/frmtestaoutput_text.png"));

    Klicka(f().cmdTalTillText);
    EXPECT_EQ(f().Utskrifter().back(), QStringLiteral("noll"));
    Klicka(f().cmdTestaTillTiopotens);
    EXPECT_TRUE(f().Utskrifter().back().startsWith(QString::fromUtf8("Resultatet blir #1,24·10^-4"))) 
        << f().Utskrifter().back().toStdString();
    EXPECT_TRUE(f().Utskrifter().contains(QStringLiteral("SkrivEttSomKoefficient False")));
}

// The typesetting samples drawn on recording surfaces handed in for the
// window and for Picture1.
class TextprovPåInspelning : public TestaOutput {
protected:
    void SetUp() override {
        TestaOutput::SetUp();
        f().Show();
        f().SättYtor(&fönster, &bild);
    }
    void TearDown() override {
        f().SättYtor(nullptr, nullptr);
        TestaOutput::TearDown();
    }
    static std::vector<const Ritning*> Texter(const InspelningsYta& y) {
        std::vector<const Ritning*> t;
        for (const Ritning& r : y.Logg())
            if (r.slag == Ritslag::Text) t.push_back(&r);
        return t;
    }
    // Whether row r of the row table holds raised or root markup (room
    // above) and lowered markup (room below); a fraction needs both.
    static std::pair<bool, bool> Rum(int r) {
        QString rad;
        for (int w = 1; w <= Radbrytning().AntalOrd(r); ++w) rad += Radbrytning().Rader(r, w);
        const bool bråk = rad.contains(QChar(0xDF));
        return {bråk || rad.contains(QLatin1Char('^')) || rad.contains(QChar(0xAE)), bråk || rad.contains(QChar(0xBF))};
    }
    // The Y at which each of rows 1-20 starts, and the Y after the last one,
    // for a text printed from y0 in lines of height h.
    static std::vector<double> RadernasY(double y0, double h) {
        const double extra = 0.3 * h;
        std::vector<double> y{y0 + (Rum(1).first ? extra : 0)};
        for (int r = 1; r <= 20; ++r)
            y.push_back(y.back() + h + ((Rum(r).second || (r < 20 && Rum(r + 1).first)) ? extra : 0));
        return y;
    }
    InspelningsYta fönster, bild{4000, 7000};
};

TEST_F(TextprovPåInspelning, FyraKortaProvPåFönstret) {
    Klicka(f().cmdTestaText);
    const auto texter = Texter(fönster);
    ASSERT_FALSE(texter.empty());
    // Each sample starts at X 1250 on its own line; raised, lowered and
    // fraction parts are smaller, but every piece at the full 70 points
    // stands on its sample's line: no new lines between the rows.
    const double linjer[] = {1750, 2750, 3750, 4750};
    std::map<double, std::vector<const Ritning*>> påLinje;
    for (const Ritning* t : texter) {
        EXPECT_EQ(t->läge.typsnitt, QStringLiteral("Times New Roman"));
        EXPECT_LE(t->läge.storlek, 70.0F);
        if (t->läge.storlek == 70.0F) {
            EXPECT_TRUE(std::find(std::begin(linjer), std::end(linjer), t->y1) != std::end(linjer))
                << t->text.toStdString() << " " << t->y1;
            påLinje[t->y1].push_back(t);
        }
    }
    ASSERT_EQ(påLinje.size(), 4U);
    for (double y : linjer) {
        ASSERT_FALSE(påLinje[y].empty()) << y;
        EXPECT_DOUBLE_EQ(påLinje[y].front()->x1, 1250) << y;
        EXPECT_TRUE(påLinje[y].front()->text.startsWith(QLatin1Char('H'))) << y;
    }
    // The plain sample, broken into rows, runs on along one line.
    QString sista;
    double x = 0;
    for (const Ritning* t : påLinje[4750]) {
        EXPECT_GT(t->x1, x);
        x = t->x1;
        sista += t->text;
    }
    EXPECT_EQ(sista.remove(QLatin1Char(' ')), QString::fromUtf8("Hejpådigdu"));
}

TEST_F(TextprovPåInspelning, LångtProvMedRadavståndRad1Till20) {
    for (double bredd : {4000.0, 1300.0}) {
        SCOPED_TRACE(bredd);
        bild.TömLogg();
        bild.SättMått(bredd, 7000);
        Klicka(f().cmdTestaText);
        EXPECT_EQ(&Ut(), &bild);
        EXPECT_EQ(bild.BackColor(), QBColor(15));
        EXPECT_EQ(bild.FontName(), QStringLiteral("comic sans ms"));
        // Every row starts again at X 100; the row starts lie one line
        // apart, 0.3 x the height of "H" more where the row holds lowered or
        // fraction markup or the next one raised, root or fraction markup.
        // Pieces at the full size stand on their row's line; every row whose
        // first word is plain shows where the row starts.
        const auto ren = [](const QString& w) {
            return !w.isEmpty() && std::all_of(w.begin(), w.end(), [](QChar c) {
                return (c.isLetterOrNumber() && c != QChar(0xDF)) || QStringLiteral(" .,?!").contains(c);
            });
        };
        const double h = bild.TextHeight(QStringLiteral("H"));
        const int rader = std::min(Radbrytning().AntalRader(), 20);
        const auto y = RadernasY(50, h);
        std::set<int> radstarter;
        for (const Ritning* t : Texter(bild)) {
            if (t->läge.storlek != 16.0F) continue;
            // Nothing of row 21 on is drawn (a rounding of up to half a
            // twip a row is allowed).
            EXPECT_LE(t->y1, y[19] + 10) << t->text.toStdString();
            if (t->x1 != 100) continue;
            int rad = 0;
            for (int r = 1; r <= 20 && !rad; ++r)
                if (std::fabs(t->y1 - y[static_cast<std::size_t>(r - 1)]) <= 0.5 * r) rad = r;
            EXPECT_NE(rad, 0) << t->text.toStdString() << " " << t->y1;
            radstarter.insert(rad);
        }
        for (int r = 1; r <= rader; ++r)
            if (ren(Radbrytning().Rader(r, 1))) { EXPECT_EQ(radstarter.count(r), 1U) << "rad " << r; }
        EXPECT_GE(radstarter.size(), 8U);
        int extra = 0;
        for (int r = 1; r <= 20; ++r)
            extra += y[static_cast<std::size_t>(r)] - y[static_cast<std::size_t>(r - 1)] > h + 1;
        EXPECT_GT(extra, 1);
        if (bredd < 2000) { EXPECT_GT(Radbrytning().AntalRader(), 21); }
        // Rows 1-20 end with a new line each, empty rows included, and one
        // more line follows.
        EXPECT_NEAR(bild.CurrentY(), y.back() + h, 0.5 * rader);
        EXPECT_FLOAT_EQ(bild.CurrentX(), 0);
        // The long sample never reaches the window's surface.
        for (const Ritning* t : Texter(fönster)) EXPECT_NE(t->läge.typsnitt, QStringLiteral("comic sans ms"));
    }
}

TEST_F(TestaOutput, SkrivarjobbetHållsÖppetMellanProven) {
    QTemporaryDir mapp;
    PdfSkrivarval pdf(mapp.path());
    Skrivarval* förra = SättUtskrivare(&pdf);
    f().Show();
    Klicka(f().cmdPDFtestare);
    ASSERT_NE(f().Skrivarjobb(), nullptr);
    Klicka(f().cmdTestaTextIhopMedRita);
    Klicka(f().cmdNySida);   // continues the open job, then ends it
    EXPECT_EQ(f().Skrivarjobb(), nullptr);
    ASSERT_EQ(pdf.Filer().size(), 1);
    EXPECT_GT(QFile(pdf.Filer().front()).size(), 0);
    Klicka(f().CmdFalse);    // nothing open: nothing sent
    EXPECT_EQ(pdf.Filer().size(), 1);
    Klicka(f().cmdTestaTextIhopMedRita);
    Klicka(f().cmdTrue);
    EXPECT_EQ(pdf.Filer().size(), 2);
    SättUtskrivare(förra);
}

class IngenSkrivare final : public Skrivarval {
public:
    bool VäljSkrivare(QWidget*) override { return false; }
    std::unique_ptr<QtYta> NyttJobb(int) override { return nullptr; }
};

TEST_F(TestaOutput, UtanSkrivareEnRadIFönstret) {
    IngenSkrivare ingen;
    Skrivarval* förra = SättUtskrivare(&ingen);
    f().Show();
    Klicka(f().cmdPDFtestare);
    Klicka(f().cmdNySida);
    EXPECT_EQ(f().Utskrifter().count(QStringLiteral("Ingen skrivare kunde startas.")), 2);
    EXPECT_EQ(f().Skrivarjobb(), nullptr);
    SättUtskrivare(förra);
}

}  // namespace
}  // namespace zok::test
