// The preview is the paper: the page window's preview picture (an image at
// screen scale) and the printout to a PDF file of the same 75 percent
// exercises place every exercise on the same page and in the same column,
// in every layout mode, and draw the same cells of every grid figure.
#include "tests/output/utfixtur.h"

#include "platform/dialoger.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <random>

namespace zok::test {
namespace {

// What a surface drew that shows where the exercises went: every text with
// its corner, and every box drawn with a fill (a marked cell of a grid).
struct Ritlogg {
    struct Text {
        double x, y;
        QString text;
    };
    std::vector<Text> texter;
    std::vector<QRectF> rutor;
};

template <class Bas>
class Loggyta final : public Bas, public Ritlogg {
public:
    using Bas::Bas;

protected:
    void RitaText(double x, double y, const QString& text) override {
        texter.push_back({x, y, text});
        Bas::RitaText(x, y, text);
    }
    void RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) override {
        if (form == Linjeform::Ruta && this->Läge().fyllning != Fyllning::Ingen)
            rutor.push_back(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
        Bas::RitaLinje(x1, y1, x2, y2, färg, form);
    }
};

// Printouts go to one PDF file that notes what was drawn.
class Loggskrivare final : public Skrivarval {
public:
    explicit Loggskrivare(QString fil) : m_fil(std::move(fil)) {}
    bool VäljSkrivare(QWidget*) override { return true; }
    std::unique_ptr<QtYta> NyttJobb(int) override { return std::make_unique<Loggyta<PdfYta>>(m_fil); }

private:
    QString m_fil;
};

// Every message is answered OK: the preview may warn about wide formulas.
class TystaDialoger final : public Dialoger {
public:
    TystaDialoger() : m_förra(SättDialoger(this)) {}
    ~TystaDialoger() override { SättDialoger(m_förra); }
    Svar Meddelande(const QString&, Knappar knappar, const QString&) override {
        return knappar == Knappar::OK ? Svar::OK : Svar::Avbryt;
    }
    std::optional<QString> Inmatning(const QString&, const QString&, const QString&) override { return {}; }
    void Pip() override {}

private:
    Dialoger* m_förra;
};

// Where exercise nr went: page and column.
struct Placering {
    int sida, kolumn, nr;
    double y = 0;   // the label's top
    friend bool operator==(const Placering& a, const Placering& b) {
        return a.sida == b.sida && a.kolumn == b.kolumn && a.nr == b.nr;
    }
};
// A figure drawn, in paper twips: its slot, page, kind, width and corner,
// and its marked cells as fractions of the width from the corner.
struct Figurspår {
    int sida, nr;
    QString slag;
    double bredd, x, y;
    std::vector<QRectF> rutor;
};
// One sheet as one surface drew it.
struct Ark {
    std::vector<int> sidstart;   // the first slot of each page drawn
    std::vector<Placering> placeringar;
    std::vector<Figurspår> figurer;
};

std::ostream& operator<<(std::ostream& o, const Placering& p) {
    return o << "sida " << p.sida << " kolumn " << p.kolumn << " nr " << p.nr;
}

// Draws figures through the dispatcher and notes them and the cells they mark.
class Figurlogg final : public Figurritare {
public:
    Ritlogg* logg = nullptr;
    Ark* ark = nullptr;
    int sida = 0;

    void RitaFigur(Byte Moment, Byte Nummer, Byte Plats, const QString& Figur, const QString& ParameterF,
                   const QString& ParameterS, float Bredd) override {
        const double x0 = Ut().CurrentX(), y0 = Ut().CurrentY();
        const std::size_t från = logg->rutor.size();
        KörUppgift(Moment, Nummer, Plats, false, Figur, ParameterF, ParameterS, Bredd);
        Figurspår f{sida, Plats, Figur, Bredd, x0, y0, {}};
        const double b = Bredd;
        for (std::size_t k = från; k < logg->rutor.size(); ++k) {
            const QRectF& r = logg->rutor[k];
            f.rutor.emplace_back((r.left() - x0) / b, (r.top() - y0) / b, r.width() / b, r.height() / b);
        }
        ark->figurer.push_back(std::move(f));
    }
};

enum class Layoutläge { Kolumner, Rutig, Randig, Omönstrat, EnITaget, Bild };

const char* Namn(Layoutläge l) {
    switch (l) {
    case Layoutläge::Kolumner: return "kolumner";
    case Layoutläge::Rutig: return "rutig";
    case Layoutläge::Randig: return "randig";
    case Layoutläge::Omönstrat: return "omonstrat";
    case Layoutläge::EnITaget: return "enitaget";
    case Layoutläge::Bild: return "bild";
    }
    return "";
}

class FörhandsvisningOchPapper : public Utdatatest {
protected:
    void SetUp() override {
        Utdatatest::SetUp();
        m_förraFigurer = SättFigurritare(&figurer);
        SättSidritare([this](long sida, double skala, bool påSkrivare) { RitaSida(sida, skala, påSkrivare); });
    }
    void TearDown() override {
        SättFigurritare(m_förraFigurer);
        Utdatatest::TearDown();
    }

    // The 75 exercise types of the topic, in a mixed order.
    static std::vector<int> Blandade() {
        std::vector<int> typer(75);
        for (int k = 0; k < 75; ++k) typer[static_cast<std::size_t>(k)] = k + 1;
        std::shuffle(typer.begin(), typer.end(), std::mt19937(75));
        return typer;
    }

    // One page through the page window's own call: the preview on a twin of
    // the window's picture (the same size and dots at the window's scale),
    // the printout on the job's PDF.
    void RitaSida(long sida, double skala, bool påSkrivare) {
        const bool svar = Utdata().Blankett == QLatin1String("s");
        Ark& ark = påSkrivare ? papper[svar] : skärm[svar];
        Ritlogg* logg = nullptr;
        std::optional<MedUt> med;
        if (påSkrivare) {
            logg = dynamic_cast<Ritlogg*>(&Ut());
        } else {
            // A twin of the window's picture that notes what it draws: the
            // same dots, size, scale, paper lines and colours.
            BildYta& bild = Fönster<frmSidor>().pctSida.Bildyta();
            EXPECT_EQ(&Ut(), static_cast<Yta*>(&bild));
            if (!förhandsbild || förhandsbild->Enhetsbredd() != bild.Enhetsbredd() ||
                förhandsbild->Enhetshöjd() != bild.Enhetshöjd())
                förhandsbild = std::make_unique<Loggyta<BildYta>>(bild.Enhetsbredd(), bild.Enhetshöjd(), bild.Dpi(),
                                                                   bild.BackColor());
            förhandsbild->SättSkala(bild.Skala());
            förhandsbild->SomPapper(bild.Papper());
            förhandsbild->SetForeColor(bild.ForeColor());
            förhandsbild->SetBackColor(bild.BackColor());
            förhandsskala = bild.Skala();
            if (sida == 1 && !svar) {
                // The window's own picture of page 1, to hold the twin's against.
                Ritlogg slask;
                Ark slaskark;
                figurer.logg = &slask;
                figurer.ark = &slaskark;
                zok::SkrivEnSida(sida, skala, påSkrivare);
                fönstrets = bild.Bild();
            }
            med.emplace(*förhandsbild, false);
            logg = förhandsbild.get();
        }
        ASSERT_NE(logg, nullptr);
        figurer.logg = logg;
        figurer.ark = &ark;
        figurer.sida = static_cast<int>(sida);
        const std::size_t från = logg->texter.size();
        ark.sidstart.push_back(Sidor().FörstaUppgiftPåSida[static_cast<int>(sida)]);
        zok::SkrivEnSida(sida, skala, påSkrivare);

        // The labels: "Uppgift nr n" in its column, or one at a time the
        // number alone at the top left.
        const int n = svar ? Layout().AntalKolumnerSvar : Layout().AntalKolumnerFrågor;
        for (std::size_t k = från; k < logg->texter.size(); ++k) {
            const Ritlogg::Text& t = logg->texter[k];
            int nr = 0;
            if (t.text.startsWith(QLatin1String("Uppgift nr ")))
                nr = t.text.mid(11).toInt();
            else if (Layout().EnITaget && t.x == 200 && t.y == 200)
                nr = t.text.trimmed().toInt();
            if (nr == 0) continue;
            int kolumn = 1;
            for (int c = 2; c <= n; ++c)
                if (Sidor().KolumnX[c] <= t.x) kolumn = c;
            ark.placeringar.push_back({static_cast<int>(sida), kolumn, nr, t.y});
        }
        if (!påSkrivare && sida == 1 && !svar) {
            sidaEtt = förhandsbild->Bild();
            EXPECT_TRUE(sidaEtt == fönstrets) << "the twin draws what the window's picture shows";
        }
    }

    // The preview of a whole sheet, page by page, as the page buttons ask.
    void VisaArk(frmSidor& f) {
        for (int p = 1; p <= HögstaSida; ++p) {
            Layout().AktuellSida = static_cast<Byte>(p);
            f.SkrivEnSida(p);
            if (Sidor().AllaUppgifterSkrivna || !Sidor().NästaSidaAktiv) break;
        }
    }

    // The selection through the layout window in the given mode to the page
    // window; both sheets previewed, then printed.
    void VisaOchSkrivUt(Layoutläge läge) {
        const QString fil = QStringLiteral(ZOK_ARTEFAKTER "/forhandsvisning_papper_%1.pdf").arg(QLatin1String(Namn(läge)));
        utskrivare = std::make_unique<Loggskrivare>(fil);
        SättUtskrivare(utskrivare.get());

        frmLayout& l = ÖppnaLayout(QStringLiteral("Procent"));
        switch (läge) {
        case Layoutläge::Kolumner: l.OptKolumner.SetValue(true); break;
        case Layoutläge::Rutig: l.OptRutig.SetValue(true); break;
        case Layoutläge::Randig: l.OptRandig.SetValue(true); break;
        case Layoutläge::Omönstrat: l.OptOmönstrat.SetValue(true); break;
        case Layoutläge::EnITaget: l.OptEnITaget.SetValue(true); break;
        case Layoutläge::Bild: l.OptOH.SetValue(true); break;
        }
        l.cmdFortsätta4.Klicka();
        frmSidor& f = Fönster<frmSidor>();
        ASSERT_TRUE(f.Visas());
        const bool bild = läge == Layoutläge::Bild;
        // Page 1 came with the continue; the preview starts again from it.
        skärm[0] = Ark{};
        VisaArk(f);
        if (!bild) {
            f.cmdFrågorna.Klicka();   // the answer sheet
            skärm[1] = Ark{};
            Utdata().Blankett = QStringLiteral("s");
            VisaArk(f);
            const Ark frågor = skärm[0];
            f.cmdFrågorna.Klicka();   // back to the questions (page 1 drawn again)
            skärm[0] = frågor;
        }
        f.SkrivUt(bild ? 0 : 1);
        if (!sidaEtt.isNull())
            sidaEtt.save(QStringLiteral(ZOK_ARTEFAKTER "/forhandsvisning_papper_%1.png").arg(QLatin1String(Namn(läge))));
        // The PDF's first page at the preview's dots, beside it.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            QProcess p;
            p.start(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(96 * förhandsskala, 'f', 3), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), fil,
                     QStringLiteral(ZOK_ARTEFAKTER "/forhandsvisning_papper_%1_pdf").arg(QLatin1String(Namn(läge)))});
            p.waitForFinished(60000);
        }
    }

    // The preview lays the page out in the paper's twips: every label and
    // figure stands exactly where it stands on paper.
    static void JämförArk(const Ark& s, const Ark& p) {
        EXPECT_EQ(s.sidstart, p.sidstart);
        EXPECT_EQ(s.placeringar, p.placeringar);
        for (std::size_t k = 0; k < std::min(s.placeringar.size(), p.placeringar.size()); ++k)
            EXPECT_EQ(s.placeringar[k].y, p.placeringar[k].y) << p.placeringar[k];
        ASSERT_EQ(s.figurer.size(), p.figurer.size());
        for (std::size_t k = 0; k < s.figurer.size(); ++k) {
            const Figurspår& a = s.figurer[k];
            const Figurspår& b = p.figurer[k];
            SCOPED_TRACE(testing::Message() << "figur " << b.slag.toStdString() << " nr " << b.nr << " sida " << b.sida);
            EXPECT_EQ(a.sida, b.sida);
            EXPECT_EQ(a.nr, b.nr);
            EXPECT_EQ(a.slag, b.slag);
            EXPECT_EQ(a.bredd, b.bredd);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.rutor, b.rutor);
        }
    }

    Figurlogg figurer;
    std::unique_ptr<Loggskrivare> utskrivare;   // installed until the fixture ends
    std::unique_ptr<Loggyta<BildYta>> förhandsbild;
    double förhandsskala = 1;
    QImage sidaEtt, fönstrets;
    Ark skärm[2], papper[2];

private:
    Figurritare* m_förraFigurer = nullptr;
};

TEST_F(FörhandsvisningOchPapper, SammaSidkedjaOchSammaMarkeradeRutorILägena) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER)));
    for (const Layoutläge läge : {Layoutläge::Kolumner, Layoutläge::Rutig, Layoutläge::Randig, Layoutläge::Omönstrat,
                                  Layoutläge::EnITaget, Layoutläge::Bild}) {
        SCOPED_TRACE(Namn(läge));
        LaddaUrAllaFönster();
        TömBortkastade();
        ÅterställSidor();
        ÅterställLayout();
        StandardSlump().Frö(4711);
        VäljProcent(Blandade());
        skärm[0] = skärm[1] = papper[0] = papper[1] = Ark{};
        sidaEtt = QImage();
        TystaDialoger tysta;
        VisaOchSkrivUt(läge);
        // A real preview: the page smaller than paper, at the window's scale.
        ASSERT_GT(förhandsskala, 0.3);
        ASSERT_LT(förhandsskala, 1.0);
        EXPECT_DOUBLE_EQ(förhandsskala, frmSidor::Förhandsskala());
        for (int svar : {0, 1}) {
            if (läge == Layoutläge::Bild && svar == 1) continue;
            SCOPED_TRACE(svar ? "facit" : "frågor");
            EXPECT_FALSE(papper[svar].sidstart.empty());
            if (läge != Layoutläge::Bild) {
                EXPECT_FALSE(papper[svar].placeringar.empty());
            }
            JämförArk(skärm[svar], papper[svar]);
        }
        // Grid figures with marked cells are among them.
        std::size_t markerade = 0;
        for (const Figurspår& f : papper[0].figurer) markerade += f.rutor.size();
        for (const Figurspår& f : papper[1].figurer) markerade += f.rutor.size();
        EXPECT_GT(markerade, 20u);
    }
}

}  // namespace
}  // namespace zok::test
