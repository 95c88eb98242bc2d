// Every window of the program, loaded and shown: each enabled button,
// option button and check box is announced by its caption (its accessible
// name is the caption, not empty and not the caption of the frame around
// it; a button repeated in the window adds what it acts on after a comma,
// an option what its caption stands for, as the colour window's numbers).
// Which control a repeated caption belongs to is told by what follows it or
// by the group's question (tillganglighet_namn_test.cpp).
#include "tests/output/utfixtur.h"

#include "tests/output/tillganglighet_fonster.h"

#include <QAccessible>
#include <QLabel>

#include <map>

namespace zok::test {
namespace {

QString Namn(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The caption of a control with one, or nothing.
std::optional<QString> Rubrik(Kontroll* k) {
    if (auto* b = dynamic_cast<Knapp*>(k)) return b->Caption();
    if (auto* a = dynamic_cast<Alternativ*>(k)) return a->Caption();
    if (auto* c = dynamic_cast<Kryssruta*>(k)) return c->Caption();
    return std::nullopt;
}

class Tillgänglighet : public Utdatatest {};

TEST_F(Tillgänglighet, VarjeKnappAlternativOchKryssrutaHeterSomSinRubrik) {
    // Windows may ask or tell something as they load.
    dialoger->TillåtMeddelande(QString());
    QStringList fel;
    int prövade = 0;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        QCoreApplication::processEvents();
        std::map<QString, QString> rubrikFörNamn;
        for (Kontroll* k : f->Kontroller()) {
            const std::optional<QString> rubrik = Rubrik(k);
            if (!rubrik || !k->Enabled() || !k->Widget()->isVisibleTo(f->Widget())) continue;
            // Without a caption of its own an option is named by the labels
            // around it (tillganglighet_namn_test.cpp).
            if (rubrik->trimmed().isEmpty() && !dynamic_cast<Knapp*>(k)) continue;
            const QString vem = f->Namn() + QLatin1Char('.') + k->Namn();
            const QString namn = Namn(k->Widget());
            ++prövade;
            if (namn.trimmed().isEmpty() && !rubrik->trimmed().isEmpty())
                fel << vem + QStringLiteral(": inget namn");
            else if (namn != *rubrik && !namn.startsWith(rubrik->simplified() + QStringLiteral(", ")))
                fel << vem + QStringLiteral(": heter \"") + namn + QStringLiteral("\", rubriken är \"") + *rubrik +
                           QLatin1Char('"');
            if (namn.isEmpty()) continue;
            auto [it, ny] = rubrikFörNamn.emplace(namn, *rubrik);
            if (!ny && it->second != *rubrik) fel << vem + QStringLiteral(": delar namnet \"") + namn + QLatin1Char('"');
        }
        f->Unload();
        TömBortkastade();
    }
    EXPECT_GE(prövade, 300);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// The histogram tool's boxes are announced by the labels beside them, above
// them or heading their row, and a bar's by its number (the pattern boxes).
TEST_F(Tillgänglighet, TextrutaHeterSomEtikettenBredvid) {
    frmRitaHistogram& h = Fönster<frmRitaHistogram>();
    h.Show();
    QStringList namn;
    for (Kontroll* k : h.Kontroller())
        if (dynamic_cast<Textruta*>(k) && k->Widget()->isVisibleTo(h.Widget())) namn << Namn(k->Widget());
    ASSERT_FALSE(namn.isEmpty());
    EXPECT_EQ(namn.count(QString()), 0) << namn.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(namn.contains(QStringLiteral("Rubrik på ditt diagram")));
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(namn.count(QStringLiteral("Stapelmönster (0..7), stapel %1").arg(i)), 1)
            << namn.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
}  // namespace zok::test
