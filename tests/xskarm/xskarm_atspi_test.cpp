// What a screen reader on Linux reads: the program on a real X server with
// its accessibility bridge on, a private D-Bus session bus with the AT-SPI
// bus beside it, and the accessibility tree read over D-Bus by a python
// helper (tests/xskarm/atspi_trad.py, gi.repository.Atspi) as Orca reads it.
// Each control's object is found by its place on the screen (the hook's
// rectangle, the object's extents), and its name is compared with a table
// written by looking at the windows (pictures under artefakter/xskarm/).
#include "tests/support/ratblocksnamn.h"
#include "tests/xskarm/xfixtur.h"

#include <QFileInfo>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>


namespace zok::xtest {
namespace {

struct Objekt {
    QString roll, namn;
    QRect rekt;
};

using test::Förväntat;

// The roles of the objects that stand for labels and containers: never the
// object a box or button is read as.
bool Behållare(const QString& roll) {
    return roll == QLatin1String("label") || roll == QLatin1String("panel") || roll == QLatin1String("filler") ||
           roll == QLatin1String("frame") || roll == QLatin1String("window") || roll == QLatin1String("image") ||
           roll == QLatin1String("static");
}

// What the reader says a control is, by the kind the window shows.
const char* Roll(const QString& kontroll) {
    if (kontroll.startsWith(QLatin1String("txt"), Qt::CaseInsensitive)) return "text";
    if (kontroll.startsWith(QLatin1String("cmd"))) return "push button";
    if (kontroll.startsWith(QLatin1String("opt"), Qt::CaseInsensitive)) return "radio button";
    if (kontroll.startsWith(QLatin1String("chk"))) return "check box";
    return "combo box";
}

class XAtspi : public XSkärm {
protected:
    void SetUp() override {
        if (const QString saknas = Saknas(); !saknas.isEmpty())
            GTEST_SKIP() << "ingen AT-SPI-buss att läsa: " << saknas.toStdString();
        XSkärm::SetUp();
    }

    // The program's accessibility bridge on, on the private bus.
    QProcessEnvironment Bussmiljö() const override {
        QProcessEnvironment m;
        m.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_adress);
        m.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        return m;
    }

    QProcessEnvironment Läsarmiljö() const {
        QProcessEnvironment m = QProcessEnvironment::systemEnvironment();
        m.insert(QStringLiteral("HOME"), m_hem->path());
        m.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_hem->path());
        m.insert(QStringLiteral("XDG_CACHE_HOME"), m_hem->path() + QStringLiteral("/.cache"));
        m.remove(QStringLiteral("DISPLAY"));
        m.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!m_adress.isEmpty()) m.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_adress);
        return m;
    }

    // The packages the reading needs, missing: the test is skipped.
    static QString Saknas() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return QStringLiteral("dbus-daemon saknas (Debian-paketet dbus-daemon)");
        if (!QFileInfo(QString::fromLatin1(kStartare)).isExecutable())
            return QStringLiteral("at-spi-bus-launcher saknas (Debian-paketet at-spi2-core)");
        if (Python().isEmpty()) return QStringLiteral("python3 saknas");
        return {};
    }

    // A session bus of the test's own and the AT-SPI bus launcher on it,
    // running once the launcher answers with the accessibility bus's
    // address; what did not come up, in fel.
    bool StartaBussar(QString& fel) override {
        m_hem = std::make_unique<QTemporaryDir>();
        m_adress.clear();
        if (!m_hem->isValid()) return Inte(fel, QStringLiteral("ingen tillfällig katalog"));
        m_buss.setProcessEnvironment(Läsarmiljö());
        m_buss.setProgram(QStringLiteral("dbus-daemon"));
        m_buss.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        EndasMedTestet(m_buss);
        m_buss.start();
        if (!m_buss.waitForStarted(10000)) return Inte(fel, QStringLiteral("dbus-daemon ") + Slut(m_buss));
        QByteArray adress;
        const QDeadlineTimer tid(15000);
        while (!adress.contains('\n') && !tid.hasExpired() && m_buss.state() == QProcess::Running) {
            m_buss.waitForReadyRead(200);
            adress += m_buss.readAllStandardOutput();
        }
        if (!adress.contains('\n'))
            return Inte(fel, QStringLiteral("dbus-daemon gav ingen adress (%1): %2")
                                 .arg(Slut(m_buss), QString::fromLocal8Bit(m_buss.readAllStandardError()).trimmed()));
        m_adress = QString::fromUtf8(adress.trimmed());

        m_startare.setProcessEnvironment(Läsarmiljö());
        m_startare.setProgram(QString::fromLatin1(kStartare));
        m_startare.setArguments({QStringLiteral("--launch-immediately")});
        m_startare.setStandardOutputFile(m_hem->path() + QStringLiteral("/at-spi.log"));
        m_startare.setStandardErrorFile(m_hem->path() + QStringLiteral("/at-spi.log"));
        EndasMedTestet(m_startare);
        m_startare.start();
        if (!m_startare.waitForStarted(10000))
            return Inte(fel, QStringLiteral("at-spi-bus-launcher ") + Slut(m_startare));
        const QDeadlineTimer a11yTid(15000);
        for (;;) {
            QProcess fråga;
            fråga.setProcessEnvironment(Läsarmiljö());
            fråga.start(QStringLiteral("dbus-send"),
                        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--reply-timeout=2000"),
                         QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus.GetAddress")});
            if (fråga.waitForFinished(5000) && fråga.exitCode() == 0 &&
                fråga.readAllStandardOutput().contains("unix:"))
                return true;
            if (fråga.state() != QProcess::NotRunning) {
                fråga.kill();
                fråga.waitForFinished();
            }
            if (a11yTid.hasExpired() || !Igång(m_startare))
                return Inte(fel, QStringLiteral("AT-SPI-bussen kom inte igång inom 15 s (at-spi-bus-launcher %1)")
                                     .arg(Slut(m_startare)));
            QThread::msleep(200);
        }
    }

    QString BussarnasFel() override {
        if (!Igång(m_buss)) return QStringLiteral("dbus-daemon ") + Slut(m_buss);
        if (!Igång(m_startare)) return QStringLiteral("at-spi-bus-launcher ") + Slut(m_startare);
        return {};
    }

    void StoppaBussar() override {
        Avsluta(m_startare);
        Avsluta(m_buss);
    }

    static bool Inte(QString& fel, const QString& varför) {
        fel = varför;
        return false;
    }

    static constexpr const char* kStartare = "/usr/libexec/at-spi-bus-launcher";

    static QString Python() {
        // The interpreter Debian's python3-gi belongs to.
        if (QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()) return QStringLiteral("/usr/bin/python3");
        return QStandardPaths::findExecutable(QStringLiteral("python3"));
    }

    // The objects inside the window with the title as the AT-SPI bus has
    // them; empty (and a failure) when it has no such window. Missing
    // bindings skip the test.
    std::vector<Objekt> Träd(const QString& titel, const QString& artefakt) {
        QProcess p;
        p.setProcessEnvironment(Läsarmiljö());
        p.start(Python(), {QStringLiteral(ZOK_ATSPI_SKRIPT), QStringLiteral("60"), titel});
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "AT-SPI-läsningen blev inte klar";
            return {};
        }
        const QByteArray ut = p.readAllStandardOutput();
        if (p.exitCode() == 3) {
            m_bindningarSaknas = true;
            return {};
        }
        if (p.exitCode() != 0) {
            ADD_FAILURE() << "AT-SPI: " << p.readAllStandardError().toStdString();
            return {};
        }
        const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/xskarm");
        QDir().mkpath(mapp);
        QFile spar(mapp + QLatin1Char('/') + artefakt + QStringLiteral(".txt"));
        if (spar.open(QIODevice::WriteOnly)) spar.write(ut);
        std::vector<Objekt> objekt;
        for (const QString& rad : QString::fromUtf8(ut).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList d = rad.split(QLatin1Char('\t'));
            if (d.size() < 6) continue;
            objekt.push_back({d[0], d[1], QRect(d[2].toInt(), d[3].toInt(), d[4].toInt(), d[5].toInt())});
        }
        return objekt;
    }

    // Each control of the table, found on the screen where the hook says it
    // is, is read by its AT-SPI object with the name of the table.
    void JämförNamn(const QString& fönster, const std::vector<Förväntat>& tabell, const QString& artefakt) {
        const auto l = s->VäntaPå([&](const Läge& l) { return l.Visas(fönster); });
        ASSERT_TRUE(l) << fönster.toStdString() << " visas inte";
        const QString titel = l->Fönster(fönster)->titel;
        SparaSkärmen(artefakt);
        const std::vector<Objekt> träd = Träd(titel, artefakt);
        if (m_bindningarSaknas) GTEST_SKIP() << "python3-gi med Atspi 2.0 saknas (gir1.2-atspi-2.0)";
        ASSERT_FALSE(träd.empty()) << "AT-SPI-bussen har inget i fönstret \"" << titel.toStdString() << "\"";
        // No control in the window is read without a name, in the table
        // or not.
        for (const Objekt& o : träd) {
            const bool kontroll = o.roll == QLatin1String("text") || o.roll == QLatin1String("push button") ||
                                  o.roll == QLatin1String("radio button") || o.roll == QLatin1String("check box") ||
                                  o.roll == QLatin1String("combo box") || o.roll == QLatin1String("list");
            EXPECT_FALSE(kontroll && !o.rekt.isEmpty() && o.namn.trimmed().isEmpty())
                << fönster.toStdString() << ": " << o.roll.toStdString() << " på " << o.rekt.x() << "," << o.rekt.y()
                << " läses utan namn";
        }
        const Läge nu = s->Läs();
        for (const Förväntat& f : tabell) {
            const QString kontroll = QString::fromUtf8(f.kontroll);
            const Kontrollplats* k = nu.Kontroll(fönster, kontroll);
            if (!k) {
                ADD_FAILURE() << (fönster + QLatin1Char('.') + kontroll).toStdString() << " finns inte";
                continue;
            }
            // The object standing just where the control stands (the
            // labels inside a button or option are its own caption).
            QStringList hittade;
            for (const Objekt& o : träd)
                if (o.rekt == k->rekt && !Behållare(o.roll)) hittade << o.roll + QStringLiteral(" \"") + o.namn + QLatin1Char('"');
            QStringList där;
            for (const Objekt& o : träd)
                if (o.rekt.intersects(k->rekt))
                    där << QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
                               .arg(o.roll, o.namn)
                               .arg(o.rekt.x())
                               .arg(o.rekt.y())
                               .arg(o.rekt.width())
                               .arg(o.rekt.height());
            EXPECT_EQ(hittade.size(), 1) << fönster.toStdString() << "." << kontroll.toStdString() << " på "
                                         << k->rekt.x() << "," << k->rekt.y() << " " << k->rekt.width() << "x"
                                         << k->rekt.height() << " läses som "
                                         << hittade.join(QStringLiteral(", ")).toStdString()
                                         << "; där står " << där.join(QStringLiteral("; ")).toStdString();
            if (hittade.size() != 1) continue;
            EXPECT_EQ(hittade.first().section(QLatin1Char('"'), 0, 0).trimmed().toStdString(), Roll(kontroll))
                << fönster.toStdString() << "." << kontroll.toStdString() << " läses som fel slags kontroll";
            // Blanks round a caption are not heard.
            const QString läst = hittade.first().section(QLatin1Char('"'), 1, 1).trimmed();
            EXPECT_EQ(läst.toStdString(), f.namn) << fönster.toStdString() << "." << kontroll.toStdString();
        }
    }

    std::unique_ptr<QTemporaryDir> m_hem;
    QProcess m_buss, m_startare;
    QString m_adress;
    bool m_bindningarSaknas = false;
};

// The cuboid tool at 1280 x 1024 as the teacher reads it
// (artefakter/xskarm/atspi_ratblock.png): its boxes, buttons and option
// buttons.
std::vector<Förväntat> Rätblocket() {
    std::vector<Förväntat> t = test::RätblocketsRutor();
    const std::vector<Förväntat> knappar = {
        {"cmdHjälp", "Hjälp här"},
        {"cmdAllHjälp", "All hjälp"},
        {"cmdBacka", "Till föregående meny"},
        {"cmdAvsluta", "Avsluta programmet"},
        {"cmdRensa", "Rensa alla rutor"},
        {"cmdVisaAktuell", "Förhandsgranska"},
        {"cmdFortsätta", "Fortsätta"},
        {"optBåge", "båge"},
        {"optHake", "hake"},
        {"optsidtext(1)", "1"},
        {"optsidtext(7)", "7"},
        {"optsidtext(12)", "12"},
        {"optDiagonal(1)", "1"},
        {"optDiagonal(6)", "6"},
        {"optVinkel(1)", "1"},
        {"optVinkel(4)", "4"},
    };
    t.insert(t.end(), knappar.begin(), knappar.end());
    return t;
}

TEST_F(XAtspi, SkärmläsarenLäserNamnenSomLärarenSerDem) {
    const QString enhet = QStringLiteral("frmVäljEnhet");
    ASSERT_TRUE(VäntaFönster(enhet));
    JämförNamn(enhet,
               {{"Drive1", "Välj enhet:"},
                {"txtEjGy11", "Anvisning"},
                {"cmdFortsätta", "Fortsätt"},
                {"cmdAvsluta", "Avsluta"}},
               QStringLiteral("atspi_valjenhet"));
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(1)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    const QString rätblock = QStringLiteral("frmRitaRätblock");
    ASSERT_TRUE(VäntaFönster(rätblock));
    JämförNamn(rätblock, Rätblocket(), QStringLiteral("atspi_ratblock"));
}

}  // namespace
}  // namespace zok::xtest
