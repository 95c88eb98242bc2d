// Every one-row box of every window, number boxes first among them, at the
// screen sizes the program is used at: the longest value its window takes
// typed at the box, the focus moved away by Tab and by a click on another
// box, and what the box painted read back: it shows the value from its first
// character, whole. The boxes are the ones each window shows as the teacher
// opens it, and those the number boxes' sweep opens (talrutor.h) with the
// window in the state that shows them (the coefficient service with a task,
// the graph tool with a curve). A value the window takes is the first of the
// longest numbers that the window leaves, without a message, when the box
// is left; a box read only by a button takes the longest. The texts the
// windows put in their boxes themselves, the locked boxes' among them, are
// read as the window shows them. Where a text fits its box, the box looks
// as it did with the cursor left at the end; where it is wider, the cursor
// left at the end shows it cut (or, a few dots wider, only shifted).
#include "tests/tools/talrutor.h"

#include "tests/output/tillganglighet_fonster.h"
#include "tests/support/textborjan.h"

#include "platform/fonstermatt.h"
#include "platform/skarm.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <iostream>
#include <map>
#include <set>

namespace zok::test {
namespace {

// Longest first.
const char* const kVärden[] = {"-0,000012345678", "-12345678,25", "12345678,25", "-123456,5", "123456,5",
                               "-99999", "99999", "-9999", "9999", "-999", "999", "-99", "99", "-9", "9", "1"};

class Rutstart : public Talrutorna, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        skärm.bredd = GetParam().width() * 15.0;
        skärm.höjd = GetParam().height() * 15.0;
        // Openbox's frame, as on the X server.
        SättFönsterram(QMargins(1, 20, 1, 5));
        Talrutorna::SetUp();
        BeräknaFönstermått();
        BeräknaTypstorlekar();
        BeräknaFontFaktor();
        BeräknaNettomått();
        dialoger->TillåtAlla();
    }
    void TearDown() override {
        Talrutorna::TearDown();
        SättFönsterram({});
    }
    QString Storlek() const { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }

    static bool Enradig(Kontroll* k) {
        if (auto* t = dynamic_cast<Textruta*>(k)) return !t->Flerradig() && !t->Locked();
        auto* c = dynamic_cast<Kombinationsruta*>(k);
        return c && qobject_cast<QComboBox*>(k->Widget())->isEditable();
    }
    static bool Nåbar(Formulär& f, Kontroll* k) {
        QWidget* w = k->Widget();
        return w && w->isVisibleTo(f.Widget()) && w->isEnabled();
    }
    static void Typ(Kontroll& k, const QString& text) {
        if (auto* t = dynamic_cast<Textruta*>(&k)) {
            Skriv(*t, text);
            return;
        }
        QLineEdit* e = Textrad(k.Widget());
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
        LåtHändelsernaKöra();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
        LåtHändelsernaKöra();
    }
    bool HarFokus(Formulär& f, Kontroll& k) { return f.Widget()->focusWidget() == k.Widget(); }

    // The box as it shows once the focus has gone: its start whole, and, with
    // the cursor at the end, the same dots where the text fits and cut
    // where it does not.
    void Granska(Formulär& f, Kontroll& k, const QString& värde, const char* hur) {
        LåtHändelsernaKöra();
        const QString vem = Storlek() + QLatin1Char(' ') + f.Namn() + QLatin1Char('.') + k.Namn() + QStringLiteral(" \"") +
                            värde + QStringLiteral("\" ") + QString::fromUtf8(hur) + QStringLiteral(": ");
        if (HarFokus(f, k)) {
            fel << vem + QStringLiteral("rutan har kvar fokus");
            return;
        }
        if (Textrad(k.Widget())->text().isEmpty()) {
            ++tomma;
            return;
        }
        const QImage nu = k.Widget()->grab().toImage();
        if (const std::optional<QString> e = VisadTextbörjan(k)) {
            fel << vem + *e;
            Spara(nu, f.Namn() + QLatin1Char('.') + k.Namn() + QLatin1Char('_') + QString::fromUtf8(hur));
        }
        // A text a few dots wider than the room shows its first glyph whole
        // also scrolled to the end.
        const MarkörVidSlutet planterad(k);
        if (k.Widget()->grab().toImage() == nu)
            ++passar;
        else if (VisadTextbörjan(k))
            ++bredare;
        else
            ++knappt;
    }

    // A picture under artefakter/rutstart/ for a person to look at.
    void Spara(const QImage& bild, const QString& namn) const {
        const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("rutstart"));
        QDir().mkpath(mapp);
        bild.save(QDir(mapp).filePath(Storlek() + QLatin1Char('_') + namn + QStringLiteral(".png")));
    }

    // Every box of the window: the value typed and left by Tab, then typed
    // again and left by a click on another box (or a multi-row box, a list).
    void Svep(Formulär& f) {
        if (!f.Visas()) return;
        // First the texts the window itself put in its boxes, the locked
        // ones' among them.
        for (Kontroll* k : f.Kontroller()) {
            auto* t = dynamic_cast<Textruta*>(k);
            if (!t || t->Flerradig() || !k->Widget()->isVisibleTo(f.Widget()) || HarFokus(f, *k) ||
                t->Text().isEmpty() || !visade.insert(f.Namn() + QLatin1Char('.') + k->Namn()).second)
                continue;
            ++(t->Locked() ? låsta : fönstrets);
            Granska(f, *k, t->Text(), t->Locked() ? "låst" : "som fönstret visar den");
        }
        std::vector<Kontroll*> rutor;
        for (Kontroll* k : f.Kontroller())
            if (Enradig(k) && Nåbar(f, k) && !granskade.count(f.Namn() + QLatin1Char('.') + k->Namn()))
                rutor.push_back(k);
        for (Kontroll* k : rutor) {
            if (!f.Visas() || !Nåbar(f, k)) continue;
            QString värde;
            for (const char* v : kVärden) {
                const qsizetype före = dialoger->Visade().size();
                Typ(*k, QString::fromUtf8(v));
                Tabb(*k);
                if (dialoger->Visade().size() == före && !HarFokus(f, *k)) {
                    värde = QString::fromUtf8(v);
                    break;
                }
                if (!f.Visas() || !Nåbar(f, k)) break;
            }
            if (värde.isEmpty()) {
                vägrade << f.Namn() + QLatin1Char('.') + k->Namn();
                continue;
            }
            granskade.insert(f.Namn() + QLatin1Char('.') + k->Namn());
            allaGranskade.insert(f.Namn() + QLatin1Char('.') + k->Namn());
            ++fönster[f.Namn()];
            Granska(f, *k, värde, "Tab");
            Kontroll* annan = nullptr;
            for (Kontroll* a : f.Kontroller()) {
                if (a == k || !Nåbar(f, a)) continue;
                const bool ruta = dynamic_cast<Textruta*>(a) && !static_cast<Textruta*>(a)->Locked();
                if (ruta && Enradig(a)) {
                    annan = a;
                    break;
                }
                if (!annan && (ruta || dynamic_cast<Listruta*>(a))) annan = a;
            }
            if (!annan) {
                utanKlick << f.Namn() + QLatin1Char('.') + k->Namn();
                continue;
            }
            Typ(*k, värde);
            Klicka(*annan);
            Granska(f, *k, värde, "klick");
        }
        if (!rutor.empty() && f.Visas()) Spara(f.Widget()->grab().toImage(), f.Namn());
    }

    QStringList fel, utanKlick, vägrade;
    std::set<QString> granskade, allaGranskade, visade;
    std::map<QString, int> fönster;
    int passar = 0, bredare = 0, knappt = 0, tomma = 0, låsta = 0, fönstrets = 0;
};

TEST_P(Rutstart, VarjeEnradsrutaVisarSittVärdeFrånFörstaTecknet) {
    const bool bara = GetParam() == QSize(1024, 768);
    // The windows as the teacher opens them.
    if (!bara)
        for (Formulär* f : AllaFönster()) {
            RitVerktygsVal().Töm();
            f->Show();
            Svep(*f);
            LaddaUrAllaFönster();
            TömBortkastade();
        }
    // The windows in the states that show their other number boxes: the
    // coefficient service with its first task and with the parabola's.
    std::vector<std::pair<QString, std::function<void()>>> lägen;
    lägen.push_back({QStringLiteral("frmKoefficientservice"), [] {
                         frmKoefficientservice& k = Fönster<frmKoefficientservice>();
                         k.Show();
                         KlickaVal(k.optFunktion);
                         KlickaVal(k.optEF(1));
                     }});
    QString förra;
    for (const Talruta& r : Alla()) {
        const QString namn = QString::fromUtf8(r.fönster);
        if (namn != förra) lägen.push_back({namn, r.öppna});
        förra = namn;
    }
    for (const auto& [namn, öppna] : lägen) {
        if (bara && namn != QStringLiteral("frmKoefficientservice")) continue;
        RitVerktygsVal().Töm();
        öppna();
        for (Formulär* f : Formulär::Alla())
            if (f->Laddat()) Svep(*f);
        LaddaUrAllaFönster();
        TömBortkastade();
        // A box of the next state is new there even where its window was seen.
        if (namn == QStringLiteral("frmKoefficientservice")) {
            for (auto it = granskade.begin(); it != granskade.end();)
                it = it->startsWith(QStringLiteral("frmKoefficientservice.")) ? granskade.erase(it) : std::next(it);
        }
    }
    int rutor = 0;
    for (const auto& [namn, antal] : fönster) rutor += antal;
    vägrade.removeIf([&](const QString& r) { return granskade.count(r) > 0; });
    vägrade.removeDuplicates();
    std::cout << Storlek().toStdString() << ": " << rutor << " rutor i " << fönster.size() << " fönster, " << passar
              << " visningar där värdet får plats, " << bredare << " där det är bredare än rutan, " << knappt
              << " där det är några punkter bredare, " << tomma
              << " tömda; av dem " << fönstrets << " med fönstrets egen text och " << låsta
              << " låsta; inget av värdena tas i " << vägrade.join(QStringLiteral(", ")).toStdString()
              << "; utan klick: " << utanKlick.join(QStringLiteral(", ")).toStdString() << "\n";
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
    // Every number box of the program among them.
    for (const Talruta& r : Alla()) {
        const QString namn = QString::fromUtf8(r.fönster);
        if (bara && namn != QStringLiteral("frmKoefficientservice")) continue;
        EXPECT_TRUE(allaGranskade.count(namn + QLatin1Char('.') + r.ruta().Namn())) << namn.toStdString() << '.'
                                                                                   << r.ruta().Namn().toStdString();
    }
    // The coefficient service's boxes at least are narrower than their values.
    EXPECT_GE(bredare, 4);
    EXPECT_GE(rutor, bara ? 6 : 100);
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Rutstart, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace zok::test
