// The unit-circle tool driven by mouse and keys: from the chooser through the
// preview and the page window to the printer and back, the angle
// conversions, the limits of angles and arc starts, the rim label of each
// drawing, clearing, the projector preset, and the ink of printed figures
// inside their square on the paper.
#include "tests/tools/ritverktygsfixtur.h"

#include "core/ritverktygsval.h"
#include "help/frmhjalp.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

namespace zok::test {
namespace {

using Kolumn = frmEnhetscirkeln::Kolumn;

frmEnhetscirkeln& e() { return Fönster<frmEnhetscirkeln>(); }

// Everything drawn in a recording lies inside the square of side s at
// (x, y): line ends, circles with their radius, texts with their width and
// height in the recording's fixed metrics (size x 10 twips a character,
// size x 23 twips high).
void FörväntaAlltInomKvadraten(const InspelningsYta& yta, double x, double y, double s) {
    const double tol = 1.0;
    int ritningar = 0;
    const auto Inom = [&](double x1, double y1, double x2, double y2, const Ritning& r) {
        EXPECT_GE(x1, x - tol) << r.text.toStdString();
        EXPECT_LE(x2, x + s + tol) << r.text.toStdString();
        EXPECT_GE(y1, y - tol) << r.text.toStdString();
        EXPECT_LE(y2, y + s + tol) << r.text.toStdString();
    };
    for (const Ritning& r : yta.Logg()) {
        if (r.slag == Ritslag::Linje) {
            Inom(std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2), r);
        } else if (r.slag == Ritslag::Cirkel) {
            Inom(r.x1 - r.radie, r.y1 - r.radie, r.x1 + r.radie, r.y1 + r.radie, r);
        } else if (r.slag == Ritslag::Text) {
            if (r.text.trimmed().isEmpty()) continue;
            const double b = r.text.size() * r.läge.storlek * 10, h = r.läge.storlek * 23;
            Inom(r.x1, r.y1, r.x1 + b, r.y1 + h, r);
        } else {
            continue;
        }
        ++ritningar;
    }
    EXPECT_GT(ritningar, 20);
}

// The figure drawn with the place given on a recording of its own.
std::unique_ptr<InspelningsYta> Rita(int plats) {
    auto yta = std::make_unique<InspelningsYta>();
    // The paper's dots on paper, the screen's on the page picture.
    if (plats == 3) yta->SättTwipsPerPunkt(kPapperTwipsPerPunkt);
    SättUt(yta.get());
    Layout().Linjefaktor = 1;
    Utdata().UtPåSkrivare = plats == 3;
    e().RitaFiguren(plats);
    Utdata().UtPåSkrivare = false;
    SättUt(nullptr);
    return yta;
}

class Enhetscirkeln : public Ritverktygstest {
protected:
    void Öppna() {
        ÖppnaVerktyg(11);
        ASSERT_TRUE(e().Visas());
    }
    // Types into a box and leaves it by clicking the heading box, so the
    // conversion of an angle box runs.
    void SkrivOchLämna(Textruta& ruta, const QString& text) {
        Skriv(ruta, text);
        Klicka(e().txtFigurRubrik);
    }
};

TEST_F(Enhetscirkeln, FranValjarenGenomSidfonstretTillSkrivarenOchTillbaka) {
    Öppna();
    EXPECT_FALSE(Fönster<frmRitaGeometriochDiagram>().Laddat());
    EXPECT_EQ(e().Width(), 15360.0);
    EXPECT_EQ(e().Height(), 11520.0);
    EXPECT_EQ(e().Caption(), QStringLiteral("Rita vinklar i enhetscirkeln  ZOKX version 2023-08-22"));
    // The starting example, the grayed vertical segment of column 1 among it.
    EXPECT_EQ(e().K(1).txtGrad.Text(), QStringLiteral("133"));
    EXPECT_EQ(e().K(1).txtBågStart.Text(), QStringLiteral("0,15"));
    EXPECT_EQ(e().K(1).chkLod.Value(), 2);
    EXPECT_TRUE(e().K(1).optPerTalpar.Value());
    EXPECT_EQ(e().K(3).txtRad.Text(), QStringLiteral("-5,50"));
    EXPECT_EQ(e().K(3).txtBågStart.Text(), QStringLiteral("0.3"));
    EXPECT_FALSE(e().K(3).optPerTalpar.Value());
    EXPECT_TRUE(e().K(2).txtGrad.Text().isEmpty());
    EXPECT_EQ(e().txtStorlek.Text(), QStringLiteral("180"));
    EXPECT_DOUBLE_EQ(e().pctRuta.Width(), e().pctRuta.Height());

    Klicka(e().cmdFörhandsgranska);
    const QImage förhand = e().pctRuta.Bildyta().Bild();
    int mörka = 0;
    for (int yy = 0; yy < förhand.height(); ++yy)
        for (int xx = 0; xx < förhand.width(); ++xx) mörka += qGray(förhand.pixel(xx, yy)) < 128;
    EXPECT_GT(mörka, 500);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    e().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-4-enhetscirkel.png")));

    Klicka(e().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_TRUE(e().Laddat());   // stays behind the page window
    EXPECT_TRUE(RitVerktygAktivt()[11]);
    EXPECT_TRUE(Layout().FrånRitverktyg);
    EXPECT_EQ(sidor().cmdSkrivUt.Caption(), QStringLiteral("Skriv ut "));
    EXPECT_FALSE(sidor().cmdFrågorna.Visible());

    // The printout is the page picture: the same lines and circles in the
    // same places (line widths scaled to the paper), the same texts in the
    // same order. Each label keeps clear of the lines as thick as its
    // surface draws them, a screen dot being six times the paper's: on the
    // page picture a label beside a line may stand farther off than on
    // paper, and its background box with it.
    const auto sida = Rita(2), papper = Rita(3);
    ASSERT_EQ(sida->Logg().front().slag, Ritslag::Rensa);   // the page is cleared first
    ASSERT_EQ(papper->Logg().back().slag, Ritslag::Avsluta);  // the print job ended last
    ASSERT_EQ(sida->Logg().size(), papper->Logg().size());
    const auto etikett = [&](std::size_t i) {
        const auto& l = sida->Logg();
        return l[i].slag == Ritslag::Text ||
               (l[i].form == Linjeform::FylldRuta && i + 1 < l.size() && l[i + 1].slag == Ritslag::Text);
    };
    for (std::size_t i = 1; i < sida->Logg().size(); ++i) {
        const Ritning &a = sida->Logg()[i], &b = papper->Logg()[i - 1];
        EXPECT_EQ(a.slag, b.slag) << i;
        EXPECT_EQ(a.text, b.text) << i;
        if (etikett(i)) continue;
        EXPECT_EQ(a.x1, b.x1) << i;
        EXPECT_EQ(a.y1, b.y1) << i;
        EXPECT_EQ(a.x2, b.x2) << i;
        EXPECT_EQ(a.y2, b.y2) << i;
    }
    // 180 mm from 10 mm left and 10 mm down: 10170 twips at (563.38, 566.57).
    FörväntaAlltInomKvadraten(*papper, 563.38, 566.57, 10170);

    dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
    Klicka(sidor().cmdSkrivUt);
    ASSERT_EQ(pdf->Filer().size(), 1);
    const QString ut = artefakter.filePath(QStringLiteral("ritverktyg-4-enhetscirkel.pdf"));
    QFile::remove(ut);
    EXPECT_TRUE(QFile::copy(pdf->Filer().back(), ut));

    // Back: the tool again with its entries, the flag cleared.
    Klicka(e().K(2).OptPerGra);
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(e().Visas());
    EXPECT_FALSE(RitVerktygAktivt().Flaggad().has_value());
    EXPECT_TRUE(e().K(2).OptPerGra.Value());
    EXPECT_EQ(e().K(1).txtGrad.Text(), QStringLiteral("133"));

    // Back to the chooser: Cancel keeps everything, OK unloads the tool and
    // the next opening starts from the example again.
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::Avbryt, kFrågaBackaRubrik);
    Klicka(e().cmdBacka);
    EXPECT_TRUE(e().Visas());
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
    Klicka(e().cmdBacka);
    EXPECT_FALSE(e().Laddat());
    frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
    ASSERT_TRUE(v.Visas());
    KlickaVal(v.optVälj(11));
    Klicka(v.cmdFortsätta);
    EXPECT_FALSE(e().K(2).OptPerGra.Value());
}

TEST_F(Enhetscirkeln, VinkelrutornaOmvandlasNarManLamnarDem) {
    Öppna();
    struct Fall {
        int ruta;   // 1 degrees, 2 radians, 3 pi
        const char16_t *text, *grad, *rad, *pi;
    };
    const Fall fall[] = {
        {1, u"90", u"90", u"1,57", u"0,500"},
        {2, u"1,5", u"85,94", u"1,5", u"0,477"},
        {3, u"-2,2", u"-396,000", u"-6,91", u"-2,2"},
        {3, u"0,333", u"59,940", u"1,05", u"0,333"},
        // An exact half of the pi box's last decimal goes up.
        {1, u"359,55", u"359,55", u"6,28", u"1,998"},
        {1, u"-720", u"-720", u"-12,57", u"-4,000"},
        // Emptied (Delete) and left: 0.
        {1, u"", u"", u"0,00", u"0,000"},
    };
    Kolumn& k = e().K(2);
    for (const Fall& f : fall) {
        SCOPED_TRACE(QString::fromUtf16(f.text).toStdString());
        Textruta& ruta = f.ruta == 1 ? k.txtGrad : f.ruta == 2 ? k.txtRad : k.txtPi;
        SkrivOchLämna(ruta, QString::fromUtf16(f.text));
        EXPECT_EQ(k.txtGrad.Text(), QString::fromUtf16(f.grad));
        EXPECT_EQ(k.txtRad.Text(), QString::fromUtf16(f.rad));
        EXPECT_EQ(k.txtPi.Text(), QString::fromUtf16(f.pi));
    }
    // Entered and left without typing, by click or by Tab: the box gets its
    // text back and nothing is converted.
    SkrivOchLämna(k.txtRad, QStringLiteral("1,5"));
    for (const bool tabb : {false, true}) {
        Klicka(k.txtGrad);
        EXPECT_TRUE(k.txtGrad.Text().isEmpty());
        // Tab goes on into the radian box, which is passed through as well.
        if (tabb) Tabb(k.txtGrad);
        Klicka(e().txtFigurRubrik);
        EXPECT_EQ(k.txtGrad.Text(), QStringLiteral("85,94")) << tabb;
        EXPECT_EQ(k.txtRad.Text(), QStringLiteral("1,5")) << tabb;
        EXPECT_EQ(k.txtPi.Text(), QStringLiteral("0,477")) << tabb;
    }
    // The radius is drawn at the degrees the pi box wrote: 59.94, not 59.
    SkrivOchLämna(k.txtPi, QStringLiteral("0,333"));
    k.OptPerGra.SetValue(true);
    EXPECT_TRUE(Rita(3)->Texter().contains(QStringLiteral("59,94º")));

    // Beyond two turns the conversion is refused and the other boxes emptied.
    for (auto [ruta, text] : {std::pair{&k.txtGrad, u"721"}, std::pair{&k.txtRad, u"12,6"},
                              std::pair{&k.txtPi, u"-4,01"}, std::pair{&k.txtGrad, u"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"}}) {
        dialoger->VäntaMeddelande(kVinkelFel, Svar::OK, kMåttRubrik);
        SkrivOchLämna(*ruta, QString::fromUtf16(text));
        for (Textruta* t : {&k.txtGrad, &k.txtRad, &k.txtPi}) {
            if (t != ruta) { EXPECT_TRUE(t->Text().isEmpty()); }
        }
    }
}

// A fresh window's angle boxes say the same angle: where a column shows its
// radians and pi boxes, they hold its degrees times pi / 180 to two
// decimals and degrees / 180 to three (-315 degrees: -5,4978 and -1,75).
TEST_F(Enhetscirkeln, DeFärskaVinkelrutornaStämmerMedVarandra) {
    Öppna();
    int visade = 0;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Kolumn& k = e().K(n);
        if (k.txtRad.Text().isEmpty() && k.txtPi.Text().isEmpty()) continue;
        ++visade;
        const double grader = k.txtGrad.Text().toDouble();
        const auto Text = [](double v, int d) { return QString::number(v, 'f', d).replace(QLatin1Char('.'), QLatin1Char(',')); };
        EXPECT_EQ(k.txtRad.Text(), Text(grader * 3.14159265358979 / 180, 2));
        EXPECT_EQ(k.txtPi.Text(), Text(grader / 180, 3));
    }
    EXPECT_EQ(visade, 1);   // column 3
    EXPECT_EQ(e().K(3).txtGrad.Text(), QStringLiteral("-315"));
}

// The own rim text and the four rim options as the help's section 41 tells
// them: each option stays clickable; a click on one empties the own text,
// and a click in the own-text box clears the options.
TEST_F(Enhetscirkeln, EgenRandtextOchRandvalenSomHjalpenBeskriverDem) {
    Öppna();
    Kolumn& k = e().K(3);
    for (Alternativ* val : {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar}) {
        SCOPED_TRACE(val->Widget()->objectName().toStdString());
        KlickaVal(*val);
        ASSERT_TRUE(val->Value());
        Skriv(k.txtPerEgen, QStringLiteral("P"));
        EXPECT_EQ(k.txtPerEgen.Text(), QStringLiteral("P"));
        for (Alternativ* o : {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar}) EXPECT_FALSE(o->Value());
        KlickaVal(*val);
        EXPECT_TRUE(val->Value());
        EXPECT_TRUE(k.txtPerEgen.Text().isEmpty());
    }
    Klicka(e().cmdHjälp);
    frmHjälp& hjälp = Fönster<frmHjälp>();
    ASSERT_TRUE(hjälp.Visas());
    ASSERT_TRUE(KlickaRad(hjälp.lstLista, QStringLiteral("41 ")));
    const QString text = hjälp.txtTextruta.Text().simplified();
    EXPECT_FALSE(text.contains(QStringLiteral("går det inte att klicka"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "1 egen text (ett klick på val 3 till 6 tömmer den egna texten, och ett klick i rutan för egen text tar "
        "bort markeringen i val 3 till 6)")))
        << text.toStdString();
}

TEST_F(Enhetscirkeln, GradTillPiAvrundarDenSkrivnaDecimalenExakt) {
    // Every degree with two decimals from -720 to 720: the pi text is d / 180
    // rounded half up from the exact hundredths, the radians d pi / 180.
    for (long c = -72000; c <= 72000; c += 1) {
        const QString text = QString::number(c / 100) + QStringLiteral(",") +
                             QStringLiteral("%1").arg(std::labs(c % 100), 2, 10, QLatin1Char('0'));
        const QString grad = (c < 0 && c > -100 ? QStringLiteral("-") : QString()) + text;
        const std::optional<Vinkeltexter> t = FrånGrader(grad);
        ASSERT_TRUE(t.has_value()) << grad.toStdString();
        // Thousandths of pi: c / 18000 in thousandths is c / 18, half away from zero.
        const long q = std::labs(c) / 18, r = std::labs(c) % 18;
        const long tusendelar = q + (2 * r >= 18 ? 1 : 0);
        const QString pi = (c < 0 && tusendelar != 0 ? QStringLiteral("-") : QString()) +
                           QString::number(tusendelar / 1000) + QStringLiteral(",") +
                           QStringLiteral("%1").arg(tusendelar % 1000, 3, 10, QLatin1Char('0'));
        ASSERT_EQ(t->b, pi) << grad.toStdString();
    }
    // Pi to degrees is exact too: p x 180 with three decimals.
    for (const auto& [p, d] : {std::pair{u"0,001", u"0,180"}, std::pair{u"-3,999", u"-719,820"},
                               std::pair{u"1,0025", u"180,450"}})
        EXPECT_EQ(FrånPi(QString::fromUtf16(p))->b, QString::fromUtf16(d));
}

TEST_F(Enhetscirkeln, VinklarOchBagstarterUtanforGransernaVagras) {
    Öppna();
    Kolumn& k = e().K(4);
    struct Fall {
        const char16_t *grad, *start;
        const QString* fel;
    };
    const Fall fall[] = {
        {u"1000000000", u"0", &kVinkelFel}, {u"-720,5", u"0", &kVinkelFel}, {u"45", u"5", &kBågstartFel},
        {u"45", u"-0,1", &kBågstartFel}, {u"45", u"0,91", &kBågstartFel},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(QString::fromUtf16(f.grad).toStdString() + " " + QString::fromUtf16(f.start).toStdString());
        k.txtGrad.SetText(QString::fromUtf16(f.grad));
        k.txtBågStart.SetText(QString::fromUtf16(f.start));
        dialoger->VäntaMeddelande(*f.fel, Svar::OK, kMåttRubrik);
        Klicka(e().cmdFörhandsgranska);
        dialoger->VäntaMeddelande(*f.fel, Svar::OK, kMåttRubrik);
        Klicka(e().cmdFortsätta);
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt()[11]);
    }
    // At the limits, in every column with both segments and a rim label, the
    // ink stays inside the printed square.
    for (int n = 1; n <= 4; ++n) {
        Kolumn& c = e().K(n);
        c.txtGrad.SetText(n % 2 ? QStringLiteral("720") : QStringLiteral("-720"));
        c.txtBågStart.SetText(QStringLiteral("0,9"));
        c.optPerPi.SetValue(true);
        c.chkVåg.SetValue(1);
        c.chkLod.SetValue(1);
    }
    Klicka(e().cmdFörhandsgranska);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    e().pctRuta.Bildyta().Bild().save(
        QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("ritverktyg-4-enhetscirkel-granser.png")));
    FörväntaAlltInomKvadraten(*Rita(3), 563.38, 566.57, 10170);
    for (int n = 1; n <= 4; ++n) e().K(n).txtBågStart.SetText(QStringLiteral("0"));
    FörväntaAlltInomKvadraten(*Rita(3), 563.38, 566.57, 10170);
    // A printout never draws beyond the limits, whatever was typed since.
    k.txtGrad.SetText(QStringLiteral("1e9"));
    e().K(1).txtBågStart.SetText(QStringLiteral("5"));
    FörväntaAlltInomKvadraten(*Rita(3), 563.38, 566.57, 10170);
}

TEST_F(Enhetscirkeln, RandkodenGallerEnRitningIsanderOchRensaBehallerPi) {
    Öppna();
    // The fresh window: column 3 has no rim option and takes column 1's
    // number pair; the grayed vertical segment counts as ticked.
    QStringList t = Rita(3)->Texter();
    for (const char16_t* s : {u"Enhetscirkeln  ", u"radie", u"z", u"cos z", u"sin z", u"(-0,68;0,73)", u"(0,71;0,71)"})
        EXPECT_TRUE(t.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();

    // Column 1 previewed with degrees, cleared, 45 typed in column 2 with no
    // rim option: nothing at its rim, not the degrees of the drawing before.
    KlickaVal(e().K(1).OptPerGra);
    KlickaVal(e().K(2).optPerPi);
    Klicka(e().cmdFörhandsgranska);
    Klicka(e().cmdRensa);
    EXPECT_TRUE(e().txtFigurRubrik.Text().isEmpty());
    EXPECT_TRUE(e().K(1).txtGrad.Text().isEmpty());
    EXPECT_EQ(e().K(1).chkVinkelJa.Value(), 0);
    EXPECT_EQ(e().K(1).chkLod.Value(), 0);
    EXPECT_FALSE(e().K(1).OptPerGra.Value());
    EXPECT_TRUE(e().K(2).optPerPi.Value());   // the pi option stays
    EXPECT_EQ(e().txtStorlek.Text(), QStringLiteral("180"));
    e().K(2).optPerPi.SetValue(false);
    SkrivOchLämna(e().K(2).txtGrad, QStringLiteral("45"));
    Klicka(e().cmdFörhandsgranska);
    t = Rita(3)->Texter();
    EXPECT_FALSE(t.contains(QStringLiteral("45º")));
    EXPECT_EQ(t.filter(QStringLiteral("º")).size(), 0);

    // Within one drawing the code carries on: column 1 degrees, column 2 none.
    SkrivOchLämna(e().K(1).txtGrad, QStringLiteral("30"));
    KlickaVal(e().K(1).OptPerGra);
    t = Rita(3)->Texter();
    EXPECT_TRUE(t.contains(QStringLiteral("30º")));
    EXPECT_TRUE(t.contains(QStringLiteral("45º")));
    // An own rim text: "2" is the degrees code, one blank writes only the blank.
    Skriv(e().K(2).txtPerEgen, QStringLiteral(" "));
    EXPECT_FALSE(e().K(2).optPerRad.Value());
    EXPECT_TRUE(Rita(3)->Texter().contains(QStringLiteral(" ")));
    Skriv(e().K(1).txtPerEgen, QStringLiteral("2"));
    EXPECT_FALSE(e().K(1).OptPerGra.Value());
    EXPECT_TRUE(Rita(3)->Texter().contains(QStringLiteral("30º")));
    // Choosing a rim option again empties the own text.
    KlickaVal(e().K(1).optPerRad);
    EXPECT_TRUE(e().K(1).txtPerEgen.Text().isEmpty());
}

TEST_F(Enhetscirkeln, BagrutanSkriverStartenOchGratonarKryssasAvEttKlick) {
    Öppna();
    Kolumn& k = e().K(3);
    KlickaVal(k.chkVinkelJa);
    EXPECT_TRUE(k.txtBågStart.Text().isEmpty());
    KlickaVal(k.chkVinkelJa);
    EXPECT_EQ(k.txtBågStart.Text(), QStringLiteral("0.25"));
    KlickaVal(e().K(4).chkVinkelJa);
    EXPECT_EQ(e().K(4).txtBågStart.Text(), QStringLiteral("0.31"));
    // A grayed box is only set by code; the teacher's click checks it, the
    // next one clears it.
    Kryssruta& lod = e().K(1).chkLod;
    KlickaVal(lod);
    EXPECT_EQ(lod.Value(), 1);
    KlickaVal(lod);
    EXPECT_EQ(lod.Value(), 0);
    KlickaVal(lod);
    EXPECT_EQ(lod.Value(), 1);
}

TEST_F(Enhetscirkeln, ProjektorlagetGerEnBildPa11300TwipsIHornet) {
    Öppna();
    Klicka(e().cmdDemoDuk);
    EXPECT_EQ(e().txtStorlek.Text(), QStringLiteral("200"));
    EXPECT_EQ(e().txtUppifrån.Text(), QStringLiteral("0"));
    EXPECT_EQ(e().txtHöger.Text(), QStringLiteral("0"));
    Klicka(e().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    const auto sida = Rita(2);
    // The circle of radius 0.87 x 11300 / 2 about (5650, 5650).
    const auto cirkel = std::find_if(sida->Logg().begin(), sida->Logg().end(),
                                     [](const Ritning& r) { return r.slag == Ritslag::Cirkel; });
    ASSERT_NE(cirkel, sida->Logg().end());
    EXPECT_EQ(cirkel->x1, 5650);
    EXPECT_EQ(cirkel->y1, 5650);
    EXPECT_EQ(cirkel->radie, 4916);
    FörväntaAlltInomKvadraten(*sida, 0, 0, 11300);
    // A size off the paper is refused before the page window opens.
    Klicka(sidor().cmdBacka5);
    FörväntaSidanUtanförPappret(e().txtStorlek, e().txtUppifrån, e().txtHöger, e().cmdFortsätta);
}

TEST_F(Enhetscirkeln, RutnatetsPlatserOchHjalpen) {
    Öppna();
    // Row pitch D = 0.042 H and first row A = 0.2 H, in whole twips.
    const double A = 2304, D = 484, W = 15360;
    EXPECT_EQ(e().lblRub(1).Top(), A);
    EXPECT_EQ(e().lblRub(0).Top(), A - D);
    EXPECT_EQ(e().lblRub(16).Top(), A + 15 * D);
    EXPECT_EQ(e().lblRub(17).Top(), A - 2 * D);
    EXPECT_DOUBLE_EQ(e().txtFigurRubrik.Top(), A - 2.1 * D);
    EXPECT_EQ(e().lblRub(12).Caption(), QStringLiteral("Vid periferin egen markering"));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Kolumn& k = e().K(n);
        const double X = 4608 + (n - 1) * 1229;   // 0.3 W and 0.08 W, whole twips
        EXPECT_EQ(e().lblRubNr(n).Left(), X);
        EXPECT_EQ(e().lblRubNr(n).Caption(), QString::number(n));
        EXPECT_DOUBLE_EQ(k.txtGrad.Left(), X - 0.4 * 0.04 * W);
        EXPECT_DOUBLE_EQ(k.chkVinkelJa.Left(), X - 0.2 * 0.03 * W);
        // A row's boxes share one top: the angle rows a fifth of a box higher.
        EXPECT_DOUBLE_EQ(k.txtPi.Top(), e().K(1).txtPi.Top());
        EXPECT_DOUBLE_EQ(k.txtPi.Top(), e().lblRub(3).Top() - 0.2 * 0.03 * 11520);
        EXPECT_DOUBLE_EQ(k.txtLod.Top(), e().lblRub(16).Top());
        EXPECT_DOUBLE_EQ(k.lblPi.Top(), e().K(1).lblPi.Top());
        EXPECT_DOUBLE_EQ(k.fraPerif.Top(), e().lblRub(8).Top() - 0.01 * 11520);
    }
    // The window opens with the focus on "Hjälp här", never in a box.
    EXPECT_EQ(e().Widget()->focusWidget(), e().cmdHjälp.Widget());
    Klicka(e().cmdHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("41£"));
    EXPECT_TRUE(e().Visas());
}

// The rim label and a segment's label written where they meet, at a rim
// point near an axis, and the dash between them: on paper the two stand
// apart and inside the square, whichever way the segment runs, a wide text
// at the rim too.
TEST_F(Enhetscirkeln, RandtextOchSträckansTextStårIsär) {
    Öppna();
    struct Fall {
        const char* grader;
        Alternativ Kolumn::*rand;
        Kryssruta Kolumn::*sträcka;
        Textruta Kolumn::*text;
        const char16_t* sträckansText;
        const char16_t* randtext;
    };
    const Fall fall[] = {
        {"-60", &Kolumn::optPerTalpar, &Kolumn::chkVåg, &Kolumn::txtVåg, u"Antal elever", u"(0,50;-0,87)"},
        {"105", &Kolumn::OptPerGra, &Kolumn::chkVåg, &Kolumn::txtVåg, u"Väder i maj", u"105º"},
        {"270", &Kolumn::OptPerGra, &Kolumn::chkVåg, &Kolumn::txtVåg, u"781", u"270º"},
        {"175", &Kolumn::optPerTalpar, &Kolumn::chkLod, &Kolumn::txtLod, u"388,9", u"(-1,00;0,09)"},
        // A text wider than the room left of the rim.
        {"190", &Kolumn::OptPerGra, &Kolumn::chkLod, &Kolumn::txtLod, u"Poäng på provet", u"190º"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.grader);
        Klicka(e().cmdRensa);
        Kolumn& k = e().K(1);
        SkrivOchLämna(k.txtGrad, QString::fromLatin1(f.grader));
        KlickaVal(k.*f.rand);
        KlickaVal(k.*f.sträcka);
        Skriv(k.*f.text, QString::fromUtf16(f.sträckansText));
        const std::unique_ptr<InspelningsYta> yta = Rita(3);
        // The boxes in the recording's metrics (size x 10 twips a
        // character, size x 23 twips high).
        const auto ruta = [&](const char16_t* text) -> std::optional<QRectF> {
            for (const Ritning& r : yta->Logg())
                if (r.slag == Ritslag::Text && r.text == QString::fromUtf16(text))
                    return QRectF(r.x1, r.y1, r.text.size() * r.läge.storlek * 10, r.läge.storlek * 23);
            return std::nullopt;
        };
        const std::optional<QRectF> a = ruta(f.randtext), b = ruta(f.sträckansText);
        ASSERT_TRUE(a && b);
        EXPECT_FALSE(a->intersects(*b)) << "(" << a->x() << "," << a->y() << ") (" << b->x() << "," << b->y() << ")";
        FörväntaAlltInomKvadraten(*yta, VänsterMmTillTwips(e().txtHöger.Text()),
                                  UppifrånMmTillTwips(e().txtUppifrån.Text()), SidaMmTillTwips(e().txtStorlek.Text()));
    }
}

// Two radii to one rim point write the same rim label twice: on paper it
// stands once, the second print over the first.
TEST_F(Enhetscirkeln, SammaRandtextTvåGångerStårPåEttStälle) {
    Öppna();
    Klicka(e().cmdRensa);
    SkrivOchLämna(e().K(1).txtGrad, QStringLiteral("30"));
    SkrivOchLämna(e().K(2).txtGrad, QStringLiteral("-330"));
    KlickaVal(e().K(1).optPerTalpar);
    KlickaVal(e().K(2).optPerTalpar);
    std::vector<QPointF> platser;
    const auto papper = Rita(3);
    for (const Ritning& r : papper->Logg())
        if (r.slag == Ritslag::Text && r.text == QStringLiteral("(0,87;0,50)")) platser.emplace_back(r.x1, r.y1);
    ASSERT_EQ(platser.size(), 2u);
    EXPECT_NEAR(platser[0].x(), platser[1].x(), 1);
    EXPECT_NEAR(platser[0].y(), platser[1].y(), 1);
}

TEST_F(Enhetscirkeln, SlumpadeGiltigaVardenRitasInomKvadraten) {
    Öppna();
    std::mt19937 slump(98);
    for (int varv = 0; varv < 40; ++varv) {
        for (int n = 1; n <= 4; ++n) {
            Kolumn& k = e().K(n);
            const int tiondelar = static_cast<int>(slump() % 14401) - 7200;
            k.txtGrad.SetText(slump() % 4 == 0 ? QString() : QString::number(tiondelar / 10.0));
            k.txtBågStart.SetText(QStringLiteral("0,") + QString::number(slump() % 10));
            k.chkVinkelJa.SetValue(static_cast<int>(slump() % 2));
            k.txtBetV.SetText(QStringLiteral("v%1").arg(n));
            k.txtBetR.SetText(slump() % 2 ? QStringLiteral("r") : QString());
            Alternativ* val[] = {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar};
            for (Alternativ* o : val) o->SetValue(false);
            if (const unsigned v = slump() % 5; v < 4) val[v]->SetValue(true);
            k.chkVåg.SetValue(static_cast<int>(slump() % 3));
            k.txtVåg.SetText(QStringLiteral("cos"));
            k.chkLod.SetValue(static_cast<int>(slump() % 3));
            k.txtLod.SetText(QStringLiteral("sin"));
        }
        e().txtStorlek.SetText(QString::number(20 + slump() % 150));
        e().txtHöger.SetText(QString::number(slump() % 40));
        e().txtUppifrån.SetText(QString::number(slump() % 100));
        ASSERT_FALSE(e().Kontrollera().has_value());
        FörväntaAlltInomKvadraten(*Rita(3), VänsterMmTillTwips(e().txtHöger.Text()),
                              UppifrånMmTillTwips(e().txtUppifrån.Text()), SidaMmTillTwips(e().txtStorlek.Text()));
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "varv " << varv;
            break;
        }
    }
}

}  // namespace
}  // namespace zok::test
