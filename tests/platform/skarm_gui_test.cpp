// The screen and drive sources while a QGuiApplication runs.
#include "platform/skarm.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>

namespace zok {
namespace {

TEST(SkärmMedGui, PrimärskärmenITwips) {
    const QSize punkter = QGuiApplication::primaryScreen()->size();
    const Skärmmått m = Skärm().Mått();
    EXPECT_DOUBLE_EQ(m.breddTwips, punkter.width() * 15.0);
    EXPECT_DOUBLE_EQ(m.höjdTwips, punkter.height() * 15.0);
}

TEST(SkärmMedGui, HemkatalogenFörstOchAktuellEnhetFinnsBland) {
    const std::vector<Enhet> enheter = Enheter().Enheter();
    ASSERT_FALSE(enheter.empty());
    EXPECT_EQ(enheter[0].sökväg, QDir::homePath());
    const QString aktuell = Enheter().AktuellEnhet();
    EXPECT_TRUE(std::any_of(enheter.begin(), enheter.end(), [&](const Enhet& e) { return e.sökväg == aktuell; }));
    for (const Enhet& e : enheter) {
        EXPECT_FALSE(e.sökväg.startsWith(QStringLiteral("/proc"))) << e.sökväg.toStdString();
        EXPECT_FALSE(e.sökväg.startsWith(QStringLiteral("/sys"))) << e.sökväg.toStdString();
    }
}

// Started from a folder that only the root file system holds (the repository,
// /usr/bin), the program works in the home folder, not on "/".
TEST(SkärmMedGui, UtanförEgnaEnheterBlirHemkatalogenAktuell) {
    const QString förra = QDir::currentPath();
    for (const QString& mapp : {QStringLiteral("/"), QStringLiteral("/usr/bin")}) {
        ASSERT_TRUE(QDir::setCurrent(mapp));
        const QString aktuell = Enheter().AktuellEnhet();
        EXPECT_NE(aktuell, QStringLiteral("/")) << mapp.toStdString();
        if (!mapp.startsWith(QDir::homePath())) {
            // Unless another listed volume is mounted there, the home folder.
            bool egenVolym = false;
            for (const Enhet& e : Enheter().Enheter())
                if (e.sökväg != QStringLiteral("/") && e.sökväg != QDir::homePath() &&
                    (mapp == e.sökväg || mapp.startsWith(e.sökväg + QLatin1Char('/'))))
                    egenVolym = true;
            if (!egenVolym) { EXPECT_EQ(aktuell, QDir::homePath()) << mapp.toStdString(); }
        }
    }
    QDir::setCurrent(förra);
}

}  // namespace
}  // namespace zok
