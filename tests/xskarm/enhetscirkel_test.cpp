// The unit-circle tool on a real X server: a fresh window's angle boxes of
// column 3 say one angle, and the rim options stay clickable next to an own
// rim text, as help section 41 tells it (the section's text itself is read
// from the help window in tests/tools/enhetscirkeln_test.cpp; the hook
// reports only the start of a long text).
#include "tests/xskarm/xfixtur.h"

#include <gtest/gtest.h>

namespace zok::xtest {
namespace {

const QString kFönster = QStringLiteral("frmEnhetscirkeln");

class XEnhetscirkel : public XSkärm {
protected:
    // Waits until the control's text or value is the one given.
    bool VäntaText(const QString& namn, const QString& text, bool värde = false) {
        const auto l = s->VäntaPå(
            [&](const Läge& l) {
                const Kontrollplats* k = l.Kontroll(kFönster, namn);
                return k && (värde ? k->värde : k->text) == text;
            },
            10);
        if (l) return true;
        const Läge nu = s->Läs();
        const Kontrollplats* k = nu.Kontroll(kFönster, namn);
        ADD_FAILURE() << namn.toStdString() << ": " << (k ? (värde ? k->värde : k->text).toStdString() : "saknas")
                      << ", inte " << text.toStdString();
        return false;
    }
};

TEST_F(XEnhetscirkel, FärskaVinkelrutornaOchRandvalenBredvidEgenText) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmRitaGeometriochDiagram"), QStringLiteral("optVälj(11)"), true));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmRitaGeometriochDiagram"), QStringLiteral("cmdFortsätta")));
    ASSERT_TRUE(VäntaFönster(kFönster));

    // -315 degrees is -315 / 180 = -1,75 times pi, -5,4978 radians.
    EXPECT_TRUE(VäntaText(QStringLiteral("txtGrad3"), QStringLiteral("-315")));
    EXPECT_TRUE(VäntaText(QStringLiteral("txtRad3"), QStringLiteral("-5,50")));
    EXPECT_TRUE(VäntaText(QStringLiteral("txtPi3"), QStringLiteral("-1,750")));

    // An own rim text in column 3, then each of the four rim options: the
    // option is chosen and the own text emptied; a click in the own-text
    // box clears the option again.
    for (const char* val : {"OptPerGra3", "optPerRad3", "optPerPi3", "optPerTalpar3"}) {
        SCOPED_TRACE(val);
        const QString namn = QString::fromUtf8(val);
        ASSERT_TRUE(KlickaPå(kFönster, QStringLiteral("txtPerEgen3")));
        s->Skriv(QStringLiteral("P"));
        ASSERT_TRUE(VäntaText(QStringLiteral("txtPerEgen3"), QStringLiteral("P")));
        ASSERT_TRUE(KlickaPå(kFönster, namn, true));
        EXPECT_TRUE(VäntaText(namn, QStringLiteral("1"), true));
        EXPECT_TRUE(VäntaText(QStringLiteral("txtPerEgen3"), QString()));
        ASSERT_TRUE(KlickaPå(kFönster, QStringLiteral("txtPerEgen3")));
        EXPECT_TRUE(VäntaText(namn, QStringLiteral("0"), true));
    }
    SparaSkärmen(QStringLiteral("enhetscirkeln"));
}

}  // namespace
}  // namespace zok::xtest
