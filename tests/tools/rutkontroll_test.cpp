// Hostile values in every box of the eleven drawing tools and the formula
// editor, each tool opened as the teacher opens it: typed, the box left, then
// preview and continue. No step may end in the program's catch-all message,
// no entry may keep a number the tools cannot read, and the example's value
// typed back previews again.
#include "tests/tools/ritverktygsfixtur.h"

#include "core/taltext.h"
#include "platform/dialoger.h"
#include "platform/zokprogram.h"
#include "start/frmvalkommen.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

namespace zok::test {
namespace {

// Dialogs that answer everything (OK, Nej, a cancelled input box) and keep
// every text shown.
class Svarandedialoger final : public Dialoger {
public:
    Svarandedialoger() : m_förra(SättDialoger(this)) {}
    ~Svarandedialoger() override { SättDialoger(m_förra); }
    Svarandedialoger(const Svarandedialoger&) = delete;
    Svarandedialoger& operator=(const Svarandedialoger&) = delete;
    Svar Meddelande(const QString& text, Knappar knappar, const QString&) override {
        visade << text;
        return knappar == Knappar::JaNej || knappar == Knappar::JaNejAvbryt ? Svar::Nej : Svar::OK;
    }
    std::optional<QString> Inmatning(const QString& fråga, const QString&, const QString&) override {
        visade << fråga;
        return std::nullopt;
    }
    void Pip() override {}
    QStringList visade;

private:
    Dialoger* m_förra;
};

const QString kFelbörjan = Felmeddelande(QString()).left(19);  // "Ett fel inträffade:"

struct Fientligt {
    QString text;
    bool tal;  // a number beyond what any box of the tools holds
};
std::vector<Fientligt> FientligaVärden() {
    return {{QStringLiteral("1e309"), true},
            {QStringLiteral("-1e309"), true},
            {QStringLiteral("1e39"), true},
            {QStringLiteral("2147483647"), true},
            {QStringLiteral("-2147483649"), true},
            {QStringLiteral("nan"), false},
            {QStringLiteral("inf"), false},
            {QStringLiteral("-0"), false},
            {QStringLiteral("1,5e3"), false},
            {QString(40, QLatin1Char('7')), true},
            {QString(10000, QLatin1Char('9')), true},
            {QString(), false},
            {QStringLiteral("ÅäößЖ"), false},
            {QStringLiteral("1.5,2"), false}};
}

// The boxes that keep any text: titles, axis, point and sector texts,
// labels, the cuboid's corner fields (refused by name at every preview
// until they hold a corner) and the formula editor's code.
bool Textruta_(const QString& namn) {
    for (const char* del : {"Rubrik", "Text", "txtT", "Hörn", "markering", "eteckning", "Sektorn", "Limvar", "Klammer",
                            "Summa", "Integral", "Kontrollera", "Sidstart", "SidSlut", "Diagonal", "Vinkel", "gräns"})
        if (namn.contains(QString::fromUtf8(del))) return true;
    return false;
}

class Rutkontroll : public Ritverktygstest {
protected:
    // The window of tool n (0: the formula editor) opened the teacher's way.
    Formulär& Öppna(int n) {
        LaddaUrAllaFönster();
        TömBortkastade();
        TömRitverktygen();
        if (n == 0) {
            frmVälkommen& meny = Fönster<frmVälkommen>();
            meny.Show();
            KlickaVal(meny.OptUttryck);
            Klicka(meny.cmdFortsätta1);
            frmSkrivMatematikUttryck& uttryck = Fönster<frmSkrivMatematikUttryck>();
            Klicka(uttryck.cmdEx(5));
            return uttryck;
        }
        ÖppnaVerktyg(n);
        for (Formulär* f : Formulär::Alla())
            if (f->Namn() == RitverktygFönster(n) && f->Laddat()) return *f;
        ADD_FAILURE() << "verktyg " << n << " öppnades inte";
        return *Formulär::Alla().front();
    }
    static Knapp& KnappMedNamn(Formulär& f, const QString& namn) {
        auto* k = dynamic_cast<Knapp*>(f.KontrollMedNamn(namn));
        if (!k) throw std::runtime_error((f.Namn() + QLatin1Char(' ') + namn).toStdString());
        return *k;
    }
    static bool Skrivbar(Textruta* t) {
        return t && t->Widget()->isVisible() && t->Enabled() && !t->Locked();
    }
    // The value typed as the teacher would: key by key, a long one or one
    // beyond the keys of the test's keyboard pasted.
    static void SkrivIn(Textruta& ruta, const QString& text) {
        bool ascii = true;
        for (QChar c : text) ascii = ascii && c.unicode() < 128;
        if (text.size() < 100 && ascii) {
            Skriv(ruta, text);
            return;
        }
        Skriv(ruta, QString());
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(ruta.Widget(), QKeySequence::Paste);
        LåtHändelsernaKöra();
    }
    static int Bläck(Bildruta& bild) {
        const QImage& b = bild.Bildyta().BildRef();
        int n = 0;
        for (int y = 0; y < b.height(); y += 2)
            for (int x = 0; x < b.width(); x += 2)
                if (b.pixel(x, y) != qRgb(255, 255, 255)) ++n;
        return n;
    }
};

struct Verktyg {
    int nummer;   // 0: the formula editor
    const char* förhandsgranska;
    const char* fortsätta;
};
const Verktyg kVerktyg[] = {{1, "cmdVisaAktuell", "cmdFortsätta"},     {2, "cmdFörhandsgranska", "cmdFortsätta"},
                            {3, "cmdFörhandsgranska", "cmdFortsätta"}, {4, "cmdFörhandsgranska", "cmdFortsätta"},
                            {5, "cmdFörhandsgranska", "cmdFortsätta"}, {6, "cmdFörhandsgranska", "cmdFortsätta"},
                            {7, "cmdFörhandsgranska", "cmdFortsätta"}, {8, "cmdFörhandsgranska", "cmdFortsätta"},
                            {9, "cmdFörhandsgranska", "cmdFortsätta"}, {10, "cmdFörhandsgranska", "cmdFortsätta"},
                            {11, "cmdFörhandsgranska", "cmdFortsätta"}, {0, "cmdGranska", "cmdPrinter"}};

void PrintTo(const Verktyg& v, std::ostream* ut) { *ut << "verktyg " << v.nummer; }

class VarjeRuta : public Rutkontroll, public testing::WithParamInterface<Verktyg> {};

TEST_P(VarjeRuta, VägrarFientligaVärdenMedVerktygetsEgetBesked) {
    dialoger.reset();  // every prompt is answered here
    {
        Svarandedialoger svar;
        const Verktyg& v = GetParam();
        Formulär* f = &Öppna(v.nummer);
        // The boxes as the example fills them: every one of a kind but the
        // middle elements of a long array.
        std::vector<std::pair<QString, QString>> rutor;
        for (Kontroll* k : f->Kontroller()) {
            auto* t = dynamic_cast<Textruta*>(k);
            if (!Skrivbar(t)) continue;
            const QString& namn = t->Namn();
            // A box of a numbered row ("txtS(5)", "txtGrad2") between the first
            // and the last of its kind.
            qsizetype p = namn.indexOf(QLatin1Char('('));
            const bool fält = p > 0;
            if (!fält) {
                p = namn.size();
                while (p > 0 && namn.at(p - 1).isDigit()) --p;
            }
            if (p > 0 && p < namn.size()) {
                const int i = namn.mid(p + (fält ? 1 : 0)).remove(QLatin1Char(')')).toInt();
                const auto finns = [&](int j) {
                    return f->KontrollMedNamn(namn.left(fält ? p + 1 : p) + QString::number(j) +
                                              (fält ? QStringLiteral(")") : QString())) != nullptr;
                };
                if (finns(i - 1) && finns(i + 1)) continue;
            }
            rutor.emplace_back(namn, t->Text());
        }
        ASSERT_FALSE(rutor.empty()) << v.nummer;
        for (const auto& [namn, exempel] : rutor) {
            for (const Fientligt& värde : FientligaVärden()) {
                const QString fall = QStringLiteral("verktyg %1, %2, \"%3\"").arg(v.nummer).arg(namn).arg(värde.text.left(12));
                if (!f->Laddat() || sidor().Laddat()) f = &Öppna(v.nummer);
                auto* ruta = dynamic_cast<Textruta*>(f->KontrollMedNamn(namn));
                if (!Skrivbar(ruta)) break;  // an earlier value hid it
                svar.visade.clear();
                SkrivIn(*ruta, värde.text);
                Klicka(KnappMedNamn(*f, QString::fromUtf8(v.förhandsgranska)));
                if (f->Laddat() && !sidor().Laddat()) {
                    Knapp& fortsätt = KnappMedNamn(*f, QString::fromUtf8(v.fortsätta));
                    if (fortsätt.Enabled()) Klicka(fortsätt);
                }
                for (const QString& m : svar.visade) EXPECT_FALSE(m.startsWith(kFelbörjan)) << fall.toStdString() << ": " << m.toStdString();
                // A number no box holds is kept only by a text box.
                if (värde.tal && !Textruta_(namn)) {
                    for (int i = 1; i <= 150; ++i) {
                        const QString& e = RitVerktygsVal()[i];
                        EXPECT_FALSE(!e.isEmpty() && (e == värde.text || e == KommaTillpunkt(värde.text)))
                            << fall.toStdString() << " entry " << i;
                    }
                }
                // The example's value back, and the preview draws.
                if (!f->Laddat() || sidor().Laddat()) f = &Öppna(v.nummer);
                ruta = dynamic_cast<Textruta*>(f->KontrollMedNamn(namn));
                if (Skrivbar(ruta)) {
                    SkrivIn(*ruta, exempel);
                }
                auto* bild = dynamic_cast<Bildruta*>(f->KontrollMedNamn(QStringLiteral("pctRuta")));
                if (!bild) {
                    ADD_FAILURE() << "ingen pctRuta";
                    break;
                }
                bild->Cls();
                svar.visade.clear();
                Klicka(KnappMedNamn(*f, QString::fromUtf8(v.förhandsgranska)));
                EXPECT_TRUE(svar.visade.isEmpty()) << fall.toStdString() << ": " << svar.visade.join(u'|').toStdString();
                EXPECT_GT(Bläck(*bild), 50) << fall.toStdString();
            }
        }
    }
    dialoger = std::make_unique<SkriptadeDialoger>();
}

INSTANTIATE_TEST_SUITE_P(Verktygen, VarjeRuta, testing::ValuesIn(kVerktyg),
                         [](const testing::TestParamInfo<Verktyg>& i) {
                             return i.param.nummer == 0 ? std::string("Formelredigeraren")
                                                        : "Verktyg" + std::to_string(i.param.nummer);
                         });

TEST_F(Rutkontroll, CirkelverktygetUtanPosterRitarBaraRamen) {
    // Opened with every entry empty, not through the chooser (the start
    // menu has set the run's values, as it has in every run): nothing to
    // draw is no fault.
    Fönster<frmVälkommen>().Load();
    frmRitaCirkelDiagram& c = Fönster<frmRitaCirkelDiagram>();
    c.Show();
    Klicka(c.cmdFörhandsgranska);
    EXPECT_TRUE(c.lblMåtten.Visible());
}

}  // namespace
}  // namespace zok::test
