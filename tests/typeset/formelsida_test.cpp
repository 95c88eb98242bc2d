// A sheet of formulas typeset with the real fonts onto an image and a PDF:
// every construct of the markup and every sign. The pictures are kept in
// the build directory (artefakter/) for a reviewer to look at.
//
// These tests need the installed fonts (DejaVu Sans, Liberation Serif and
// Sans) and, for the text check of the PDF, pdftotext.

#include "typeset/skrivord.h"

#include "core/formelkod.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "typeset/grans.h"
#include "typeset/radbrytning.h"
#include "typeset/tecken.h"

#include "qt_utskrift.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <iostream>

using namespace zok;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// One row of the sheet: its text (words and "#" units), and the extra room
// the row needs above and below its line, in letter heights.
struct Rad {
    QString ord;
    double över = 0.6, under = 0.6;
    bool fortsätter = false;   // the next row follows at one line height (braces)
};

std::vector<Rad> Rader() {
    return {
        {U("ÓFormler och tecken i ZOKÒ (Pythagoras` sats, ´´citat´´)"), 0.2, 0.2},
        {U("Lös #x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤# och #ßßa÷b¶ + 1÷c - ß1÷d¶¶ = ®3ßx÷y¶¤#"), 1.0, 1.2},
        {U("Potenser: #x^ß1÷2¶» = ® x¤#, #e^-x^2»»#, #a¿n+1« = a¿n« + d# och #x¿ß1÷2¶«#"), 1.0, 1.0},
        {U("#¯ßa÷b¶ã^2» = ßa^2»÷b^2»¶#, #® ® 2¤ + 1¤#, #ßß1÷2¶÷ß3÷4¶¶# och 1î000î000 kr"), 1.2, 1.2},
        {U("#é â à ç ê ë è ï ì ô ò µ û ù ÿ þ ø á í ó ú ñ õ ý  Ü Ð Ñ Ê Ë Î Ï Ô Õ#"), 0.3, 0.3},
        {U("#a Ã b#, #a æ b#, #a Æ b#, #a ¥ b#, #a × b#, #ÂABC = 30°#"), 0.3, 0.3},
        {U("#ÐABC ¬ ÐDEF#, #ÐABC ü ÐDEF#, 3 ¨ och 5 ¨"), 0.3, 0.3},
        {U("#f ª(x)#, #f ¸(x)#, #x Û Ø#, #f(x) Ú#, #f(x) Ù#"), 0.3, 0.3},
        {U("Tolka Í #ß f(a+h) - f(a)÷h¶ = f ª(a)#, Ì #ßÐy÷Ðx¶# och #Á (1 + ß1÷x¶)^x» = e#"), 1.0, 1.2},
        {U("#A = È0£2@(3x^2» + 1) dx# #= [x^3» + x]0£2@# #= 10# [Kontrollera.]"), 1.0, 1.2},
        {U("#É k^2» = ßn(n+1)(2n+1)÷6¶#, #É ß1÷2^k»¶ = 1#"), 1.0, 1.2},
        {U("#ƒ 2x + y = 5#"), 0.6, 0, true},
        {U("#ð x - y = 1#"), 0, 0.6},
        {U("#Ç x + y + z = 6#"), 0.6, 0, true},
        {U("#© x - y = 0#"), 0, 0, true},
        {U("#¢ 2z = 6#"), 0, 0.6},
    };
}

struct Radplats {
    double y, höjd;
};

// Typesets the sheet on Ut() from the top left margin as the page writer
// does: each text broken into words, each word drawn from where the one
// before it ended. Returns where each row stands.
std::vector<Radplats> SkrivFormelsida(double storlek, double bredd) {
    Yta& ut = Ut();
    ÅterställGränser();
    Gränstabeller& g = Gränser();
    g.LimVariabel[1] = QStringLiteral("x");
    g.LimGräns[1] = U("Ø");
    g.AntalSummor = 2;
    g.SummaRäknare = 0;
    g.SummagränsÖver[1] = QStringLiteral("n");
    g.SummagränsUnder[1] = QStringLiteral("k=1");
    g.SummagränsÖver[2] = QStringLiteral("N");
    g.SummagränsUnder[2] = QStringLiteral("k=1");

    ut.SetFontBold(false);
    std::vector<Radplats> platser;
    double y = 400;
    for (const Rad& r : Rader()) {
        ut.SetFontName(QStringLiteral("Times New Roman"));
        ut.SetFontSize(storlek);
        const double rad = ut.TextHeight(QStringLiteral("H"));
        y += r.över * rad;
        platser.push_back({y, rad});
        DelaText(r.ord, CLng(bredd - 1200));
        const Radtabell& t = Radbrytning();
        EXPECT_EQ(t.AntalRader(), 1) << r.ord.toStdString();
        for (int k = 1; k <= t.AntalOrd(1); ++k)
            SkrivOrd(k == 1 ? 600.0 : static_cast<double>(ut.CurrentX()), y, t.Rader(1, k));
        y += r.fortsätter ? rad : rad * (1 + r.under);
    }
    ÅterställGränser();
    return platser;
}

QString Artefaktmapp() {
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    return mapp;
}

// Dark dots in the band of rows [y0, y1) twips.
int Bläck(const QImage& bild, double twipsPerPunkt, double y0, double y1) {
    int n = 0;
    const int r0 = std::max(0, static_cast<int>(y0 / twipsPerPunkt));
    const int r1 = std::min(bild.height(), static_cast<int>(y1 / twipsPerPunkt));
    for (int y = r0; y < r1; ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) ++n;
    return n;
}

class FormelsidaMedTypsnitt : public ::testing::Test {
protected:
    void SetUp() override {
        SättMätyta(nullptr);
        if (QRawFont::fromFont(SkapaTypsnitt(QStringLiteral("Symbol"), 12, false)).familyName() !=
            QStringLiteral("DejaVu Sans"))
            GTEST_SKIP() << "DejaVu Sans saknas";
    }
};

}  // namespace

TEST_F(FormelsidaMedTypsnitt, TypsetterTeckenFinnsITypsnittet) {
    // The characters the typesetter draws by number, and what each shows,
    // in the font that really draws them.
    struct Fall {
        QChar kod;
        char32_t visar;
    };
    const Fall fall[] = {
        {fk::Alfa, U'α'},        {fk::Beta, U'β'},        {fk::Gamma, U'γ'},      {fk::Delta, U'δ'},
        {fk::Epsilon, U'ε'},     {fk::Zeta, U'ζ'},        {fk::Eta, U'η'},        {fk::Theta, U'θ'},
        {fk::Jota, U'ι'},        {fk::Kappa, U'κ'},       {fk::Lambda, U'λ'},     {fk::My, U'μ'},
        {fk::Ny, U'ν'},          {fk::Xi, U'ξ'},          {fk::Omikron, U'ο'},    {fk::Rho, U'ρ'},
        {fk::Sigma, U'σ'},       {fk::Tau, U'τ'},         {fk::Ypsilon, U'υ'},    {fk::Fi, U'ϕ'},
        {fk::Chi, U'χ'},         {fk::Psi, U'ψ'},         {fk::Omega, U'ω'},      {fk::StorGamma, U'Γ'},
        {fk::StorTheta, U'Θ'},   {fk::StorLambda, U'Λ'},  {fk::StorXi, U'Ξ'},     {fk::StorPi, U'Π'},
        {fk::StorFi, U'Φ'},      {fk::StorPsi, U'Ψ'},     {fk::StorOmega, U'Ω'},  {fk::Pi, U'π'},
        {fk::UngefärLika, U'≈'}, {fk::MindreÄnEllerLika, U'≤'},                   {fk::StörreÄnEllerLika, U'≥'},
        {fk::Promille, U'‰'},    {fk::InteLika, U'≠'},    {fk::StorDelta, U'Δ'},  {fk::Identiskt, U'≡'},
        {fk::Prim, U'′'},        {fk::DubbelPrim, U'″'},  {fk::Kongruent, U'≅'},  {fk::Likformig, U'∼'},
        {fk::Oändligt, U'∞'},    {fk::PilUppHöger, U'↗'}, {fk::PilHöger, U'→'},   {fk::PilNedHöger, U'↘'},
        {fk::Klammer3Topp, U'⎧'}, {fk::Klammer3Mitt, U'⎨'}, {fk::Klammer3Botten, U'⎩'},
        {fk::Summa, U'Σ'},
    };
    for (const Fall& f : fall) {
        const Glyf* g = GlyfFör(f.kod);
        ASSERT_NE(g, nullptr) << static_cast<int>(f.kod.unicode());
        const QList<uint> tecken = TeckenFörTypsnitt(*g->typsnitt, ChrS(g->tecken)).toUcs4();
        ASSERT_EQ(tecken.size(), 1);
        EXPECT_EQ(tecken[0], static_cast<uint>(f.visar)) << g->tecken;
        const QRawFont rå = QRawFont::fromFont(SkapaTypsnitt(*g->typsnitt, 12, false));
        EXPECT_TRUE(rå.supportsCharacter(tecken[0])) << g->tecken;
    }
    // The limit constructs' own characters.
    for (const auto& [nummer, visar] : {std::pair{IntegralTecken, U'∫'}, std::pair{PilTecken, U'→'},
                                        std::pair{OändlighetsTecken, U'∞'}, std::pair{SummaTecken, U'Σ'},
                                        std::pair{68, U'Δ'}}) {
        const QString t = TeckenFörTypsnitt(SymbolTypsnitt(), ChrS(nummer));
        EXPECT_EQ(t, QString::fromUcs4(&visar, 1)) << nummer;
        EXPECT_TRUE(QRawFont::fromFont(SkapaTypsnitt(SymbolTypsnitt(), 12, false)).supportsCharacter(visar));
    }
}

TEST_F(FormelsidaMedTypsnitt, BildOchPdfAvEnFormelsida) {
    const double bredd = 11906 - 2 * 300, höjd = 12000;
    const QString mapp = Artefaktmapp();
    // The screen's dots (96 dpi) and a printer's (300 dpi): the strokes have
    // the same width in twips on both.
    for (const double dpi : {96.0, 300.0}) {
        BildYta bild(bredd, höjd, dpi);
        std::vector<Radplats> rader;
        {
            MedUt med(bild);
            rader = SkrivFormelsida(14, bredd);
        }
        ASSERT_LT(rader.back().y + rader.back().höjd, höjd);
        // Every row has ink in its band.
        for (std::size_t k = 0; k < rader.size(); ++k)
            EXPECT_GT(Bläck(bild.BildRef(), bild.TwipsPerPunkt(), rader[k].y, rader[k].y + rader[k].höjd), 20)
                << "rad " << k + 1 << " vid " << dpi << " dpi";
        const QString fil = mapp + (dpi == 96.0 ? QStringLiteral("/formler.png") : QStringLiteral("/formler_300dpi.png"));
        ASSERT_TRUE(bild.Bild().save(fil));
        std::cout << "Formelsidan: " << QFileInfo(fil).absoluteFilePath().toStdString() << '\n';
    }

    const QString pdf = mapp + QStringLiteral("/formler.pdf");
    {
        PdfYta yta(pdf, QStringLiteral("Formler"));
        ASSERT_TRUE(yta.Aktiv());
        MedUt med(yta, true);
        SkrivFormelsida(14, bredd);
        yta.EndDoc();
    }
    ASSERT_GT(QFileInfo(pdf).size(), 1000);
    std::cout << "Formelsidan: " << QFileInfo(pdf).absoluteFilePath().toStdString() << '\n';
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext saknas";
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* ord : {"Formler", "Pythagoras", "lim", "α", "Ω", "π", "≈", "≤", "≥", "≠", "≡", "∞", "∫", "Σ",
                            "‰", "→", "↗", "↘", "⎧", "⎨", "⎩"})
        EXPECT_TRUE(text.contains(U(ord))) << ord << "\n" << text.toStdString();
}
