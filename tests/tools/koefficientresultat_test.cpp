// The coefficient service's result as the window shows it on three screens:
// equations of degree 2 to 5 with roots from 0,00001 to 10 000 000 and
// beyond, and the longest function results of every task, typed and shown
// by mouse and keys. What the window writes is recorded (its paper copy,
// measured in the fonts it prints with) and read on its picture: every text
// whole inside the window, clear of its controls and of each other, at 6
// points or more, the picture's ink just where the texts stand, and the
// texts joined the whole result. A reader hears the result the window shows.
#include "tests/tools/koefficientfixtur.h"
#include "tests/tools/langstatal.h"
#include "tests/support/mus.h"

#include "core/utyta.h"
#include "output/urvalskoppling.h"
#include "core/figurskala.h"
#include "platform/inspelningsyta.h"
#include "platform/kontroller.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "typeset/skrivord.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QRectF>
#include <QWidget>

#include <vector>

namespace zok::test {
namespace {

struct Fall {
    const char* namn;
    bool funktion;
    int n;
    std::vector<const char*> in;
    // The two lines as a reader reads them; the coefficients worked out
    // with exact fractions and rounded to seven significant digits by hand.
    const char* rad1;
    const char* rad2;
};

// Equations of degree 2 to 5 with roots from 0,00001 to 10 000 000, and
// the longest function results: seven significant digits in every number,
// far from each other.
const Fall kFall[] = {
    {"rotter_100_till_500", false, 4, {"100", "200", "300", "400", "500"},
     "x⁵ - 1500x⁴ + 850000x³ - 225000000x² + 27400000000x - 1200000000000 = 0",
     "Har rötterna 100, 200, 300, 400 och 500"},
    {"rotter_liten_och_sma", false, 4, {"0,00001", "2", "3", "5", "2"},
     "x⁵ - 12,00001x⁴ + 51,00012x³ - 92,00051x² + 60,00092x - 0,0006 = 0", "Har rötterna 0,00001, 2, 3, 5 och 2"},
    {"andra_grad", false, 1, {"10000000", "0,00001"}, "x² - 10000000x + 100 = 0",
     "Har rötterna 10000000 och 0,00001"},
    {"tredje_grad", false, 2, {"-10000000", "9999999", "-0,00001"},
     "x³ + 1,00001x² - 99999990000000x - 999999900 = 0", "Har rötterna -10000000, 9999999 och -0,00001"},
    {"fjarde_grad", false, 3, {"10000000", "-10000000", "0,00001", "-0,00001"}, "x⁴ - 100000000000000x² + 10000 = 0",
     "Har rötterna 10000000, -10000000, 0,00001 och -0,00001"},
    {"fem_rotter_10_miljoner", false, 4, {"10000000", "10000000", "10000000", "10000000", "10000000"},
     "x⁵ - 50000000x⁴ + 1000000000000000x³ - 10000000000000000000000x² + 50000000000000000000000000000x - "
     "100000000000000000000000000000000000 = 0",
     "Har rötterna 10000000, 10000000, 10000000, 10000000 och 10000000"},
    {"fem_rotter_sju_siffror", false, 4, {"1234567", "-7654321", "0,0001234", "9876543", "-0,00001"},
     "x⁵ - 3456789x⁴ - 72854750000000x³ + 93331080000000000000x² - 10583740000000000x - 115170600000 = 0",
     "Har rötterna 1234567, -7654321, 0,0001234, 9876543 och -0,00001"},
    {"linje_tva_punkter", true, 1, {"1234,567", "-7654321", "-0,0001234", "9876543"}, "y = -14200,01x + 9876541",
     "går genom punkterna (1234,567;-7654321) och (-0,0001234;9876543)"},
    {"parabel_tre_punkter", true, 5, {"1234,567", "-7654321", "-0,0001234", "9876543", "7654,321", "-1234567"},
     "y = 1,985808x² - 16651,62x + 9876541",
     "går genom punkterna (1234,567;-7654321), (-0,0001234;9876543) (7654,321;-1234567)"},
    {"tredjegrad_extrempunkter", true, 7, {"1234,567", "-7654321", "-0,0001234", "9876543"},
     "y = 0,01863328x³ - 34,50604x² - 0,008516091x + 9876543",
     "har minimipunkt i (1234,567;-7654321) och maximipunkt i (-0,0001234;9876543)"},
    // Coefficients near the single range's end, 39 digits long, from
    // numbers of 15 digits, the most a box takes: more than a row holds at
    // 6 points at 1024 x 768, just a row at 1280 x 1024. The description
    // writes its points at seven digits too: -0,99999997 as -1.
    {"tredjegrad_storsta", true, 7, {"-1", "-675000000000000", "-0,99999997", "675000000000000"},
     "y = -100000000000000000000000000000000000000x³ - 300000000000000000000000000000000000000x² - "
     "300000000000000000000000000000000000000x - 100000000000000000000000000000000000000",
     "har minimipunkt i (-1;-675000000000000) och maximipunkt i (-1;675000000000000)"},
    // Coefficients near the other end, the smallest normal single, 46
    // characters long: task 8's zeros far apart and the smallest ym a box
    // takes. Worked out apart in 100-digit decimals from the zeros, the
    // derivative's roots and the extreme values; no line under it.
    {"tredjegrad_minsta", true, 8, {"-100000000", "0,00000001", "100000001", "0,00000000000001"},
     "y = -0,00000000000000000000000000000000000002598076x³ + 0,00000000000000000000000000000000000002598076x² + "
     "0,0000000000000000000002598076x - 0,000000000000000000000000000002598076",
     ""},
};

class Skärmstorlek : public Fönstertest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        skärm.bredd = GetParam().width() * 15.0;
        skärm.höjd = GetParam().height() * 15.0;
        ÖppnaKoefficientservicen();
        ASSERT_TRUE(f().Visas());
    }
    void TearDown() override {
        Fönstertest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
    }
    static frmKoefficientservice& f() { return Fönster<frmKoefficientservice>(); }
    QString Storlek() const { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }

    // The kind chosen anew, the task, the numbers typed, "Visa ".
    static void Visa(bool funktion, int n, const std::vector<const char*>& in) {
        KlickaVal(funktion ? f().optEkvation : f().optFunktion);
        KlickaVal(funktion ? f().optFunktion : f().optEkvation);
        KlickaVal(f().optEF(n));
        // "" leaves a box as the window filled it.
        for (std::size_t i = 0; i < in.size(); ++i)
            if (*in[i]) Skriv(f().txt(static_cast<int>(i) + 1), QString::fromUtf8(in[i]));
        Klicka(f().cmdVisa);
    }
    static void Visa(const Fall& c) { Visa(c.funktion, c.n, c.in); }

    // What a reader hears the result area by.
    static QString Hörs() {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f().pctResultat.Widget());
        return a ? a->text(QAccessible::Name) : QString();
    }
};

// The window's result written on a recording surface the window's size,
// measured as the window's surface measures (the fonts' own widths).
InspelningsYta Inspelat() {
    const Skärmmetrik& m = Metrik();
    InspelningsYta yta(m.FönsterBredd, m.FönsterHöjd, kSkärmTwipsPerPunkt);
    yta.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått t = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{t.bredd, t.höjd()};
    });
    Fönster<frmKoefficientservice>().SkrivResultatet(yta);
    return yta;
}

QRectF Rekt(const Ritning& d) {
    const Typsnittsmått t = MätText(d.läge.typsnitt, static_cast<double>(d.läge.storlek), d.läge.fet, d.text);
    return QRectF(d.x1, d.y1, t.bredd, t.höjd());
}

// A text's characters as a reader reads them: blanks, the markup's
// exponent codes and the "·" between a coefficient and its x left out, a
// superscript digit as its digit.
QString Tecken(const QString& text) {
    static const QString kUpphöjda = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString ut;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('^') || c == QChar(0x00BB) || c == QChar(0x00B7)) continue;
        const qsizetype u = kUpphöjda.indexOf(c);
        ut += u >= 0 ? QChar(static_cast<char16_t>(u'0' + u)) : c;
    }
    return ut;
}

// Checks the drawing of a result: every text inside the window, above the
// boxes and below the task frame, clear of the controls and of the other
// texts; each line's texts in order its whole text, each row at 6 points or
// more (an exponent at half its row's size), a line on more rows than one
// at 6 points.
void Granska(const InspelningsYta& yta, const Fall& c, const std::string& vad) {
    frmKoefficientservice& k = Fönster<frmKoefficientservice>();
    const double W = k.pctYta.Width();
    const double ovan = k.fraEkvFunk.Top() + k.fraEkvFunk.Height();
    const double under = k.txt(1).Top();
    std::vector<std::pair<QRectF, QString>> kontroller;
    for (Kontroll* ctl : k.Kontroller())
        if (ctl != &k.pctYta && ctl != &k.pctResultat && !ctl->Behållare() && ctl->Visible())
            kontroller.push_back({QRectF(ctl->Left(), ctl->Top(), ctl->Width(), ctl->Height()), ctl->Namn()});
    std::vector<QRectF> texter;
    // Each line's texts as read, and its rows: the top and the largest
    // size of the texts standing at it (an exponent a little higher).
    struct Rad {
        double topp, höjd, storlek;
    };
    const QString mål[2] = {Tecken(QString::fromUtf8(c.rad1)), Tecken(QString::fromUtf8(c.rad2))};
    QString läst[2];
    std::vector<Rad> rader[2];
    int linje = 0;
    for (const Ritning& d : yta.Logg()) {
        if (d.slag != Ritslag::Text) continue;
        if (linje == 0 && Tecken(läst[0]) == mål[0] && !Tecken(d.text).isEmpty()) linje = 1;
        läst[linje] += d.text;
        if (d.text.trimmed().isEmpty()) continue;
        const QRectF r = Rekt(d);
        const double storlek = static_cast<double>(d.läge.storlek);
        const std::string t = vad + ": \"" + d.text.toStdString() + "\"";
        EXPECT_GE(r.left(), 0) << t;
        EXPECT_LE(r.right(), W) << t << " går utanför fönstret";
        EXPECT_GE(r.top(), ovan) << t << " står i uppgiftsramen";
        EXPECT_LE(r.bottom(), under) << t << " når ner till rutorna";
        EXPECT_GE(storlek, 3.0) << t;
        const QRectF inne = r.adjusted(1, 1, -1, -1);
        for (const auto& [rekt, namn] : kontroller)
            EXPECT_FALSE(inne.intersects(rekt)) << t << " under " << namn.toStdString();
        for (const QRectF& annan : texter) EXPECT_FALSE(inne.intersects(annan)) << t << " över en annan text";
        texter.push_back(r);
        auto rad = std::find_if(rader[linje].begin(), rader[linje].end(),
                                [&](const Rad& x) { return std::abs(x.topp - r.top()) < std::max(x.höjd, r.height()) / 2; });
        if (rad == rader[linje].end()) rader[linje].push_back({r.top(), r.height(), storlek});
        else rad->storlek = std::max(rad->storlek, storlek);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Tecken(läst[i]).toStdString(), mål[i].toStdString()) << vad << ", rad " << i + 1;
        for (const Rad& r : rader[i]) {
            EXPECT_GE(r.storlek, 6.0) << vad << ", rad " << i + 1 << " på " << r.topp;
            if (rader[i].size() > 1) {
                EXPECT_EQ(r.storlek, 6.0) << vad << ", rad " << i + 1 << " på fler rader";
            }
        }
    }

    // The window's picture shows the same: ink in every text written, and
    // none in the result area outside them (a dot's margin round each).
    const QImage bild = k.pctYta.Bildyta().BildRef();
    const auto Bläck = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 160; };
    const QRect område(0, static_cast<int>(ovan / 15), bild.width(), static_cast<int>((under - ovan) / 15));
    std::vector<QRect> rutor;
    for (const QRectF& r : texter) rutor.push_back(QRect(static_cast<int>(r.left() / 15) - 2, static_cast<int>(r.top() / 15) - 2,
                                                         static_cast<int>(r.width() / 15) + 5, static_cast<int>(r.height() / 15) + 5));
    for (const QRect& r : rutor) {
        bool svart = false;
        for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()) && !svart; ++y)
            for (int x = std::max(0, r.left()); x <= std::min(bild.width() - 1, r.right()) && !svart; ++x)
                svart = Bläck(x, y);
        EXPECT_TRUE(svart) << vad << ": bilden har inget bläck där en text står, " << r.x() << "," << r.y();
    }
    int utanför = 0;
    for (int y = område.top(); y <= område.bottom(); ++y)
        for (int x = område.left(); x <= område.right(); ++x)
            if (Bläck(x, y) && std::none_of(rutor.begin(), rutor.end(), [&](const QRect& r) { return r.contains(x, y); }))
                ++utanför;
    EXPECT_EQ(utanför, 0) << vad << ": bilden har bläck där ingen text skrevs";
}

TEST_P(Skärmstorlek, VarjeResultatStårHeltIFönstret) {
    const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("koefficientresultat"));
    QDir().mkpath(mapp);
    int flerRader = 0;
    for (const Fall& c : kFall) {
        SCOPED_TRACE(c.namn);
        Visa(c);
        const InspelningsYta yta = Inspelat();
        const std::string vad = Storlek().toStdString() + " " + c.namn;
        Granska(yta, c, vad);
        // A reader hears the two lines the window shows.
        EXPECT_EQ(Hörs().toStdString(), *c.rad2 ? std::string(c.rad1) + ", " + c.rad2 : std::string(c.rad1)) << vad;
        // More rows than the two: texts whose tops lie apart by more than
        // half their height (an exponent stands a little higher on its row).
        std::vector<double> toppar;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && !d.text.trimmed().isEmpty() &&
                std::none_of(toppar.begin(), toppar.end(),
                             [&](double t) { return std::abs(t - d.y1) < Rekt(d).height() / 2; }))
                toppar.push_back(d.y1);
        if (toppar.size() > 2) ++flerRader;
        f().Widget()->grab().save(QDir(mapp).filePath(Storlek() + QLatin1Char('_') + QString::fromUtf8(c.namn) + QStringLiteral(".png")));
        if (HasFatalFailure()) return;
    }
    std::cerr << Storlek().toStdString() << ": " << flerRader << " av " << std::size(kFall) << " resultat på fler än två rader\n";
}

// The worked examples stand as they did, one row each at the design size:
// x² - 5x + 6 = 0 typeset at 0.68 of the height and its roots at 0.75,
// and y = 2x² - 3x + 1 at 20 points with its description under it.
TEST_P(Skärmstorlek, ExemplenStårSomFörut) {
    const Skärmmetrik& m = Metrik();
    Visa(false, 1, {"2", "3"});
    InspelningsYta nu = Inspelat();
    // The same two units typeset where the window's design puts them.
    InspelningsYta förut(m.FönsterBredd, m.FönsterHöjd, kSkärmTwipsPerPunkt);
    förut.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått t = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{t.bredd, t.höjd()};
    });
    {
        MedUt ut(förut);
        förut.SetFontName(QStringLiteral("arial"));
        förut.SetFontSize(static_cast<double>(Fontstorlek(35) * m.FontFaktor));
        SkrivOrd(0.2 * m.FönsterBredd, static_cast<double>(static_cast<float>(0.68 * m.FönsterHöjd)),
                 QStringLiteral(" x^2» - 5x + 6 = 0 "));
        förut.SetFontSize(static_cast<double>(Fontstorlek(32) * m.FontFaktor));
        SkrivOrd(0.2 * m.FönsterBredd, static_cast<double>(static_cast<float>(0.75 * m.FönsterHöjd)),
                 QStringLiteral("Har rötterna 2 och 3"));
    }
    ASSERT_EQ(nu.Logg().size(), förut.Logg().size());
    for (std::size_t i = 0; i < nu.Logg().size(); ++i) {
        const Ritning &a = nu.Logg()[i], &b = förut.Logg()[i];
        EXPECT_EQ(a.text, b.text);
        EXPECT_DOUBLE_EQ(a.x1, b.x1) << a.text.toStdString();
        EXPECT_DOUBLE_EQ(a.y1, b.y1) << a.text.toStdString();
        EXPECT_FLOAT_EQ(a.läge.storlek, b.läge.storlek) << a.text.toStdString();
    }

    // The parabola through (0;1) with its vertex at (0,75;-0,125).
    Visa(true, 3, {"0,75", "-0,125", "0", "1"});
    nu = Inspelat();
    QStringList rad1, rad2;
    for (const Ritning& d : nu.Logg()) {
        if (d.slag != Ritslag::Text) continue;
        EXPECT_TRUE(d.y1 == static_cast<float>(0.68 * m.FönsterHöjd) || d.y1 == static_cast<float>(0.75 * m.FönsterHöjd))
            << d.text.toStdString() << " på " << d.y1;
        (d.y1 < 0.7 * m.FönsterHöjd ? rad1 : rad2) << d.text;
        const bool exponent = d.text == QStringLiteral(" 2 ") && rad1.size() == 4;
        EXPECT_FLOAT_EQ(d.läge.storlek, static_cast<float>(20 * m.Skalfaktor) / (exponent ? 2 : 1)) << d.text.toStdString();
    }
    EXPECT_EQ(rad1.join(QString()), QStringLiteral("y =  2 ·x 2  - 3 ·x + 1 "));
    EXPECT_EQ(rad2.join(QString()), QStringLiteral("har  minimipunkt  i (0,75;-0,125) och går genom punkten (0;1)"));
}

// A reader hears the result the window shows, as the teacher reads it, a
// new one at every "Visa ", the refusal of equal x values as it stands, and
// none once the surface is emptied by a choice.
TEST_P(Skärmstorlek, LäsarenHörResultatet) {
    EXPECT_EQ(Hörs(), QString());
    Visa(true, 3, {"1", "2", "3", "10"});
    EXPECT_EQ(Hörs(), QStringLiteral("y = 2x² - 4x + 4, har minimipunkt i (1;2) och går genom punkten (3;10)"));
    Skriv(f().txt(4), QStringLiteral("18"));
    Klicka(f().cmdVisa);
    EXPECT_EQ(Hörs(), QStringLiteral("y = 4x² - 8x + 6, har minimipunkt i (1;2) och går genom punkten (3;18)"));
    KlickaVal(f().optEF(8));
    EXPECT_EQ(Hörs(), QString()) << "efter ett nytt val av uppgift";
    Visa(true, 1, {"1", "2", "3", "6"});
    EXPECT_EQ(Hörs(), QStringLiteral("y = 2x, går genom punkterna (1;2) och (3;6)"));
    Skriv(f().txt(3), QStringLiteral("1"));
    dialoger->VäntaMeddelande(kLikaXMeddelande, Svar::OK);
    Klicka(f().cmdVisa);
    EXPECT_EQ(Hörs(), QStringLiteral("Division med noll")) << "efter vägran";
    Visa(false, 1, {"2", "3"});
    EXPECT_EQ(Hörs(), QStringLiteral("x² - 5x + 6 = 0, Har rötterna 2 och 3"));
    Visa(false, 4, {"1", "2", "3", "4", "5"});
    EXPECT_EQ(Hörs(), QStringLiteral("x⁵ - 15x⁴ + 85x³ - 225x² + 274x - 120 = 0, Har rötterna 1, 2, 3, 4 och 5"));
    KlickaVal(f().optFunktion);
    EXPECT_EQ(Hörs(), QString()) << "efter ett nytt val av slag";
}

// The longest number every box takes (langstatal.h) in every box of every
// task: every text drawn inside the window,
// above the boxes and below the task frame, clear of the controls and of
// each other.
TEST_P(Skärmstorlek, LängstaTalenIVarjeRutaStårIFönstret) {
    const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("koefficientresultat"));
    QDir().mkpath(mapp);
    frmKoefficientservice& k = f();
    const double W = k.pctYta.Width();
    for (const LängstaUppgiften& u : LängstaTalen()) {
        const std::string vad = Storlek().toStdString() + (u.funktion ? " funktion " : " ekvation ") + std::to_string(u.n);
        SCOPED_TRACE(vad);
        Visa(u.funktion, u.n, u.in);
        dialoger->KontrolleraFörbrukade();
        k.Widget()->grab().save(QDir(mapp).filePath(Storlek() + QStringLiteral("_langsta_") +
                                                    (u.funktion ? QStringLiteral("f") : QStringLiteral("e")) +
                                                    QString::number(u.n) + QStringLiteral(".png")));
        const double ovan = k.fraEkvFunk.Top() + k.fraEkvFunk.Height(), under = k.txt(1).Top();
        std::vector<std::pair<QRectF, QString>> kontroller;
        for (Kontroll* ctl : k.Kontroller())
            if (ctl != &k.pctYta && ctl != &k.pctResultat && !ctl->Behållare() && ctl->Visible())
                kontroller.push_back({QRectF(ctl->Left(), ctl->Top(), ctl->Width(), ctl->Height()), ctl->Namn()});
        std::vector<QRectF> texter;
        const InspelningsYta inspelat = Inspelat();
        for (const Ritning& d : inspelat.Logg()) {
            if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
            const QRectF r = Rekt(d);
            const std::string t = vad + ": \"" + d.text.toStdString() + "\"";
            EXPECT_GE(r.left(), 0) << t;
            EXPECT_LE(r.right(), W) << t << " går utanför fönstret";
            EXPECT_GE(r.top(), ovan) << t << " står i uppgiftsramen";
            EXPECT_LE(r.bottom(), under) << t << " når ner till rutorna";
            const QRectF inne = r.adjusted(1, 1, -1, -1);
            for (const auto& [rekt, namn] : kontroller)
                EXPECT_FALSE(inne.intersects(rekt)) << t << " under " << namn.toStdString();
            for (const QRectF& annan : texter) EXPECT_FALSE(inne.intersects(annan)) << t << " över en annan text";
            texter.push_back(r);
        }
        // Both lines drawn, the equation of two roots in the fewest texts.
        EXPECT_GE(texter.size(), 4u);
    }
}

// The refusal of equal x values stands in the result area: every dot of
// its ink inside the area, the area inside the window and clear of every
// control, and a reader reaches it with Tab after "Visa " and hears it.
TEST_P(Skärmstorlek, VägranStårIResultatytan) {
    Visa(true, 3, {"1", "2", "3", "10"});
    Skriv(f().txt(3), QStringLiteral("1"));
    dialoger->VäntaMeddelande(kLikaXMeddelande, Svar::OK);
    Klicka(f().cmdVisa);
    dialoger->KontrolleraFörbrukade();
    const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("koefficientresultat"));
    QDir().mkpath(mapp);
    f().Widget()->grab().save(QDir(mapp).filePath(Storlek() + QStringLiteral("_vagran.png")));
    Läsyta& r = f().pctResultat;
    ASSERT_TRUE(r.Visible());
    const QRectF yta(r.Left(), r.Top(), r.Width(), r.Height());
    EXPECT_GE(yta.left(), 0);
    EXPECT_GE(yta.top(), 0);
    EXPECT_LE(yta.right(), f().pctYta.Width());
    EXPECT_LE(yta.bottom(), f().pctYta.Height());
    for (Kontroll* ctl : f().Kontroller()) {
        if (ctl == &f().pctYta || ctl == &f().pctResultat || ctl->Behållare() || !ctl->Visible()) continue;
        EXPECT_FALSE(yta.intersects(QRectF(ctl->Left(), ctl->Top(), ctl->Width(), ctl->Height())))
            << "resultatytan ligger över " << ctl->Namn().toStdString();
    }
    // The frame round the tasks holds captions too.
    const QRectF ram(f().fraEkvFunk.Left(), f().fraEkvFunk.Top(), f().fraEkvFunk.Width(), f().fraEkvFunk.Height());
    EXPECT_FALSE(yta.intersects(ram)) << "resultatytan ligger i uppgiftsramen";
    const QImage bild = f().pctYta.Bildyta().BildRef();
    int inne = 0, ute = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) >= 160) continue;
            (yta.contains(QPointF((x + 0.5) * 15, (y + 0.5) * 15)) ? inne : ute)++;
        }
    EXPECT_GT(inne, 100);
    EXPECT_EQ(ute, 0) << "bläck utanför resultatytan";
    EXPECT_EQ(Hörs(), QStringLiteral("Division med noll"));
    // Tab from "Visa " to the result area.
    f().cmdVisa.Widget()->setFocus();
    LåtHändelsernaKöra();
    Tabb(f().cmdVisa);
    EXPECT_TRUE(r.Widget()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Skärmstorlek,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace zok::test
