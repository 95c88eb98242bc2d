#include "platform/zokprogram.h"

#include "core/fel.h"
#include "core/omvandla.h"
#include "tests/support/skriptadedialoger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

using namespace zok;

namespace {

// An object whose event handler runs into an overflow.
class Spiller : public QObject {
public:
    int hanterade = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            ++hanterade;
            (void)CInt(40000.0);
        }
        return QObject::event(e);
    }
};

}  // namespace

TEST(ZokProgram, FelIHändelsehanterareVisasOchProgrammetFortsätter) {
    test::SkriptadeDialoger dialoger;
    dialoger.VäntaMeddelande(Felmeddelande(QStringLiteral("Spill (talet ryms inte)")), Svar::OK,
                             QStringLiteral("ZOK"));
    Spiller s;
    QEvent händelse(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&s, &händelse));
    EXPECT_EQ(s.hanterade, 1);
    dialoger.KontrolleraFörbrukade();
}

TEST(ZokProgram, KörSäkertFångarAndraFel) {
    test::SkriptadeDialoger dialoger;
    dialoger.VäntaMeddelande(Felmeddelande(QStringLiteral("trasig")), Svar::OK, QStringLiteral("ZOK"));
    EXPECT_FALSE(KörSäkert([] { throw std::runtime_error("trasig"); }));
    EXPECT_TRUE(KörSäkert([] {}));
    dialoger.KontrolleraFörbrukade();
}

// Qt's print dialog and standard buttons speak Swedish: the translations
// come with the program's packages and are loaded at start.
TEST(ZokProgram, QtsEgnaDialogerPåSvenska) {
    EXPECT_TRUE(ÄrQtPåSvenska());
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Skriv ut"));
    // The program's own catalogue, asked before Qt's: texts Qt's lacks.
    EXPECT_EQ(QCoreApplication::translate("QPrintWidget", "&Name:"), QStringLiteral("&Namn:"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Collate"), QStringLiteral("Sortera"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Avbryt"));
}
