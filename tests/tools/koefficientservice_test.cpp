// The coefficient service window driven by mouse and keys: the way in from
// the start menu and back, a line through two points, a refusal of equal x
// values with no side effect, an equation from its roots, the look of the
// window, numbers beyond the double range refused in every box, and the
// printed numbers of each kind of result read back from a PDF.
#include "tests/tools/koefficientfixtur.h"
#include "tests/support/mus.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "platform/qtyta.h"
#include "help/frmhjalp.h"
#include "output/urvalskoppling.h"
#include "platform/fonsterram.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/graph/frmvaljkurva.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace zok::test {
namespace {

class Koefficientservice : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        ÖppnaKoefficientservicen();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
    }
    static frmKoefficientservice& f() { return Fönster<frmKoefficientservice>(); }

    void Uppgift(bool funktion, int n, std::initializer_list<const char*> värden) {
        KlickaVal(funktion ? f().optFunktion : f().optEkvation);
        KlickaVal(f().optEF(n));
        int i = 1;
        for (const char* v : värden) Skriv(f().txt(i++), QString::fromUtf8(v));
        Klicka(f().cmdVisa);
    }
};

TEST_F(Koefficientservice, VägenInEnLinjeEnVägranOchTillbaka) {
    ASSERT_TRUE(f().Visas());
    EXPECT_FALSE(f().cmdRita.Enabled());
    EXPECT_EQ(f().lblRubrik10.Caption(), QStringLiteral("Koefficienter till ekvationer och funktioner"));
    EXPECT_GT(f().lblRubrik10.Width(), 0.5 * f().Width());
    EXPECT_EQ(f().Caption(), QStringLiteral("Hjälp med koefficienter  ZOKX version 2023-08-22"));
    EXPECT_FALSE(Fönster<frmVälkommen>().Laddat());

    // Task 1 through (1,2) and (3,6): y = 2x, curve type 7.
    Uppgift(true, 1, {"1", "2", "3", "6"});
    EXPECT_EQ(f().lbl(4).Caption(), QStringLiteral("y2:"));
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral("y = 2x"));
    EXPECT_EQ(frmKoefficientservice::Kurvtyp, 7);
    EXPECT_EQ(frmKoefficientservice::Koefficient[0], 2);
    EXPECT_TRUE(f().cmdRita.Enabled());

    // Task 3 with x1 = x2: refused; the inputs and the result stay.
    KlickaVal(f().optEF(3));
    Skriv(f().txt(3), QStringLiteral("1"));
    dialoger->VäntaMeddelande(kLikaXMeddelande, Svar::OK);
    Klicka(f().cmdVisa);
    EXPECT_EQ(frmKoefficientservice::Värde[0], 1);
    EXPECT_EQ(frmKoefficientservice::Värde[2], 1);
    EXPECT_EQ(frmKoefficientservice::Kurvtyp, 7);
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral("y = 2x"));

    // A comma is a decimal point; the y2 box is still edited when "Visa " is pressed.
    Uppgift(true, 2, {"2", "4,3", "2,1"});
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral("y = 2,1x +0,1"));

    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    f().Widget()->grab().save(mapp + QStringLiteral("/koefficientservice.png"));

    // Equations: options 5 to 8 blank and disabled; roots 1..5.
    Uppgift(false, 4, {"1", "2", "3", "4", "5"});
    EXPECT_FALSE(f().optEF(5).Enabled());
    EXPECT_FALSE(f().cmdRita.Visible());
    EXPECT_EQ(f().Funktionsrad(), QStringLiteral(" x^5» - 15x^4» + 85x^3» - 225x^2» + 274x - 120 = 0 "));
    EXPECT_EQ(frmKoefficientservice::Koefficient[5], -120);
    EXPECT_EQ(frmKoefficientservice::Kurvtyp, 7);
    f().Widget()->grab().save(mapp + QStringLiteral("/koefficientservice_ekvation.png"));

    // Help opens beside the window, which stays.
    Klicka(f().cmdHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_TRUE(f().Visas());

    // Back: the start menu, the trail gets its "k", the values are kept.
    Klicka(f().cmdBacka10);
    EXPECT_TRUE(Fönster<frmVälkommen>().Visas());
    EXPECT_FALSE(f().Laddat());
    EXPECT_EQ(Kör().BackaVäg, QStringLiteral("k"));
    EXPECT_EQ(frmKoefficientservice::Värde[4], 5);
}

// "Visa " with a box of the task empty or holding no number: the task's
// own request in a message, and the picture stays as it was.
TEST_F(Koefficientservice, TommaEllerOläsligaRutorVägrasUtanAttNågotRitas) {
    const struct {
        bool funktion;
        int n;
        std::vector<const char*> värden;
        QString begäran;
    } fall[] = {
        {true, 1, {}, QStringLiteral("Ange de önskade värdena på  x1, y1, x2 och y2 ")},
        {true, 5, {"1", "2", "3", "", "5", "6"},
         QStringLiteral("Ange de önskade värdena på  x1, y1, x2, y2, x3 och y3 ")},
        {true, 2, {"1", "tre", "2"}, QStringLiteral("Rutan ´´y1´´ ska ha ett tal, inte ´´tre´´. ")},
        {false, 1, {"2", " "}, QStringLiteral("Ange de önskade värdena på  x1 och x2 ")},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.begäran.toStdString());
        KlickaVal(c.funktion ? f().optFunktion : f().optEkvation);
        KlickaVal(f().optEF(c.n));
        for (int i = 1; i <= 6; ++i)
            if (f().txt(i).Enabled()) Skriv(f().txt(i), i <= static_cast<int>(c.värden.size())
                                                            ? QString::fromUtf8(c.värden[static_cast<std::size_t>(i - 1)])
                                                            : QString());
        const QImage före = f().pctYta.Bildyta().BildRef().copy();
        dialoger->VäntaMeddelande(c.begäran, Svar::OK, kKanInteFortsätta);
        Klicka(f().cmdVisa);
        EXPECT_EQ(f().pctYta.Bildyta().BildRef(), före);
        EXPECT_FALSE(f().cmdRita.Enabled());
    }
}

// A number of more than 15 digits in any box a task reads, up to far
// beyond the double range: the box's own refusal naming the box as its
// label reads, the picture as it was and no curve for the graph tool. 15
// digits are taken. The same boxes with ordinary numbers give a result,
// and in the function kind a curve.
TEST_F(Koefficientservice, TalMedFörMångaSiffrorVägrasIVarjeRuta) {
    const struct {
        bool funktion;
        int n;
        std::vector<const char*> värden;   // a valid task; "" for a box it fills itself
    } uppgifter[] = {
        {true, 1, {"1", "2", "3", "4"}},  {true, 2, {"1", "2", "3"}},
        {true, 3, {"1", "2", "3", "4"}},  {true, 4, {"1", "2", "3"}},
        {true, 5, {"1", "2", "3", "4", "5", "7"}},
        {true, 6, {"1", "2", "3", "", "5"}},   // the y2 box always shows y1
        {true, 7, {"1", "2", "3", "4"}},  {true, 8, {"1", "2", "3", "4"}},
        {false, 1, {"1", "2"}},           {false, 2, {"1", "2", "3"}},
        {false, 3, {"1", "2", "3", "4"}}, {false, 4, {"1", "2", "3", "4", "5"}},
    };
    // Decimals after the box's own one-digit number: 14 of them are 15
    // digits in all, and a result that differs from the box's own.
    const auto Förlängt = [](const char* tal, int decimaler) {
        return QString::fromUtf8(tal) + QLatin1Char(',') +
               QStringLiteral("234567890123456789").left(decimaler);
    };
    const auto VäljUppgift = [&](bool funktion, int n) {
        KlickaVal(funktion ? f().optEkvation : f().optFunktion);   // the other kind first: a fresh choice
        KlickaVal(funktion ? f().optFunktion : f().optEkvation);
        KlickaVal(f().optEF(n));
    };
    int rutor = 0;
    for (const auto& u : uppgifter) {
        SCOPED_TRACE(Txt(u.funktion ? "funktion " : "ekvation ", u.n).toStdString());
        VäljUppgift(u.funktion, u.n);
        for (std::size_t i = 0; i < u.värden.size(); ++i)
            if (*u.värden[i]) Skriv(f().txt(static_cast<int>(i) + 1), QString::fromUtf8(u.värden[i]));
        for (std::size_t i = 0; i < u.värden.size(); ++i) {
            if (!*u.värden[i]) continue;
            Textruta& ruta = f().txt(static_cast<int>(i) + 1);
            ASSERT_TRUE(ruta.Enabled());
            ++rutor;
            // The box as the teacher reads its label, "x1:" and the like.
            const QString namn = f().lbl(static_cast<int>(i) + 1).Caption().remove(QLatin1Char(':')).trimmed();
            const QString vägran = QStringLiteral("Talet i rutan ´´") + namn +
                                   QStringLiteral("´´ har fler än 15 siffror. Skriv det med högst 15 siffror. ");
            const QString för[] = {Förlängt(u.värden[i], 15), QStringLiteral("-") + Förlängt(u.värden[i], 15),
                                   QString(310, QLatin1Char('9')), QStringLiteral("-") + QString(310, QLatin1Char('9')),
                                   QString(10000, QLatin1Char('9'))};
            for (const QString& tal : för) {
                SCOPED_TRACE(Txt("ruta ", static_cast<int>(i) + 1, " ", tal.left(20)).toStdString());
                VäljUppgift(u.funktion, u.n);
                if (tal.size() > 100) KlistraIn(ruta, tal);
                else Skriv(ruta, tal);
                ASSERT_EQ(ruta.Text(), tal);
                const QImage före = f().pctYta.Bildyta().BildRef().copy();
                dialoger->VäntaMeddelande(vägran, Svar::OK, kKanInteFortsätta);
                Klicka(f().cmdVisa);
                EXPECT_EQ(f().pctYta.Bildyta().BildRef(), före);
                EXPECT_FALSE(f().cmdRita.Enabled());
                EXPECT_FALSE(Fönster<frmVäljKurva>().Laddat());
            }
            // 15 digits: a result without a word.
            VäljUppgift(u.funktion, u.n);
            Skriv(ruta, Förlängt(u.värden[i], 14));
            const QImage före = f().pctYta.Bildyta().BildRef().copy();
            const std::size_t visade = dialoger->Visade().size();
            Klicka(f().cmdVisa);
            EXPECT_EQ(dialoger->Visade().size(), visade);
            EXPECT_NE(f().pctYta.Bildyta().BildRef(), före);
            Skriv(ruta, QString::fromUtf8(u.värden[i]));
        }
        // The ordinary numbers again: a result, and a curve handed on.
        const QImage före = f().pctYta.Bildyta().BildRef().copy();
        Klicka(f().cmdVisa);
        EXPECT_NE(f().pctYta.Bildyta().BildRef(), före);
        if (u.funktion) {
            ASSERT_TRUE(f().cmdRita.Enabled());
            Klicka(f().cmdRita);
            EXPECT_TRUE(Fönster<frmVäljKurva>().Visas());
            Fönster<frmVäljKurva>().Unload();
            f().Show();
        }
    }
    EXPECT_EQ(rutor, 46);   // 47 boxes, one of them never typed in
}

// A PDF page drawn at 0.7 of its twips, so the window's width fits on A4.
class Pappersyta final : public PdfYta {
public:
    explicit Pappersyta(const QString& fil) : PdfYta(fil) { SättSkalan(0.7); }
};

// The numbers of a text in reading order.
std::vector<long double> LästaTal(const QString& text) {
    static const QRegularExpression tal(QStringLiteral(
        "(?<!\\d)([-\u2212+]\\s*)?(\\d{1,3}(?: \\d{3})+(?![\\d])|\\d+)(?:,(\\d+))?"));
    std::vector<long double> ut;
    for (auto m = tal.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch t = m.next();
        QString siffror = t.captured(2).remove(QLatin1Char(' '));
        if (!t.captured(3).isEmpty()) siffror += QLatin1Char('.') + t.captured(3);
        long double v = std::strtold(siffror.toLatin1().constData(), nullptr);
        const QString tecken = t.captured(1).trimmed();
        if (tecken == QStringLiteral("-") || tecken == QStringLiteral("\u2212")) v = -v;
        ut.push_back(v);
    }
    return ut;
}

// The service's printed numbers read back from paper as a person reads
// them: the result written through the page's PDF surface, its text taken
// out by pdftotext, every number read with a decimal comma and blanks
// between groups of three, a sign before it with or without a blank. Each
// result is computed again here another way (vertex form, the derivative's
// zeros, Vieta), from inputs between 0,00001 and 10 000 000.
TEST_F(Koefficientservice, UtskrivnaTalLasesSomDeRaknadeTalen) {
    using L = long double;
    struct Fall {
        const char* namn;
        bool funktion;
        int n;
        std::vector<const char*> in;
        std::vector<L> tal;   // every number of the result in reading order
    };
    std::vector<Fall> fall;
    {
        // A line through (1; 10 000 000) and (2; 0,00001).
        const L x1 = 1, y1 = 1e7L, x2 = 2, y2 = 1e-5L, k = (y2 - y1) / (x2 - x1);
        fall.push_back({"linje", true, 1, {"1", "10 000 000", "2", "0,00001"}, {k, y1 - k * x1, x1, y1, x2, y2}});
    }
    {
        // A line through (1; -2) and (3; 10 000 000): a point whose comma is
        // followed by a minus sign.
        const L k = (1e7L + 2) / 2;
        fall.push_back({"linje, negativt y", true, 1, {"1", "-2", "3", "10000000"}, {k, -2 - k, 1, -2, 3, 1e7L}});
    }
    {
        // Through (0,00001; 1000) with the slope 0,00001.
        const L x1 = 1e-5L, y1 = 1000, k = 1e-5L;
        fall.push_back({"lutning", true, 2, {"0,00001", "1000", "0,00001"}, {k, y1 - k * x1, x1, y1, k}});
    }
    {
        // A maximum at (1; 10 000 000) through (3; 1234,5): y = a(x - 1)^2 + 10^7.
        const L x1 = 1, y1 = 1e7L, x2 = 3, y2 = 1234.5L, a = (y2 - y1) / ((x2 - x1) * (x2 - x1));
        fall.push_back({"parabel", true, 3, {"1", "10000000", "3", "1234,5"},
                        {a, 2, -2 * a * x1, a * x1 * x1 + y1, x1, y1, x2, y2}});
    }
    {
        // A maximum at (1; 10 000 000) and a minimum at (2; 0,00001): the
        // derivative 3a(x - 1)(x - 2), so y = a(x^3 - 4,5x^2 + 6x) + d.
        const L x1 = 1, y1 = 1e7L, x2 = 2, y2 = 1e-5L;
        const auto g = [&](L x) { return x * x * x - 1.5L * (x1 + x2) * x * x + 3 * x1 * x2 * x; };
        const L a = (y1 - y2) / (g(x1) - g(x2)), d = y1 - a * g(x1);
        fall.push_back({"tredjegrad", true, 7, {"1", "10000000", "2", "0,00001"},
                        {a, 3, -1.5L * a * (x1 + x2), 2, 3 * a * x1 * x2, d, x1, y1, x2, y2}});
    }
    {
        // Roots 10 000 000 and 0,00001: x^2 - (r1 + r2)x + r1 r2 = 0.
        const L r1 = 1e7L, r2 = 1e-5L;
        fall.push_back({"ekvation", false, 1, {"10000000", "0,00001"}, {2, -(r1 + r2), r1 * r2, 0, r1, r2}});
    }
    {
        const L r1 = 1e-5L, r2 = 2e-5L;
        fall.push_back({"små rötter", false, 1, {"0,00001", "0,00002"}, {2, -(r1 + r2), r1 * r2, 0, r1, r2}});
    }

    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        KlickaVal(c.funktion ? f().optEkvation : f().optFunktion);
        KlickaVal(c.funktion ? f().optFunktion : f().optEkvation);
        KlickaVal(f().optEF(c.n));
        for (std::size_t i = 0; i < c.in.size(); ++i) Skriv(f().txt(static_cast<int>(i) + 1), QString::fromUtf8(c.in[i]));
        Klicka(f().cmdVisa);
        const QString fil = mapp.filePath(QString::fromUtf8(c.namn).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                          QStringLiteral(".pdf"));
        {
            Pappersyta papper(fil);
            f().SkrivResultatet(papper);
            papper.EndDoc();
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fil, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(QLatin1Char('E'))) << "an exponent";
        const std::vector<L> läst = LästaTal(text);
        ASSERT_EQ(läst.size(), c.tal.size());
        for (std::size_t i = 0; i < läst.size(); ++i) {
            const L v = c.tal[i];
            // Within half a unit of the seventh significant digit.
            const L enhet = v == 0 ? 0 : std::pow(10.0L, std::floor(std::log10(std::fabs(v))) - 6);
            EXPECT_LE(std::fabs(läst[i] - v), enhet / 2 * (1 + 1e-9L)) << "number " << i + 1 << ": read "
                                                                        << static_cast<double>(läst[i]) << ", computed "
                                                                        << static_cast<double>(v);
        }
    }
}

}  // namespace
}  // namespace zok::test
