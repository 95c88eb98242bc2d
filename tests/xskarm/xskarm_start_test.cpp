// The start of an X session with faults planted: this test program runs one
// of its own X-server tests again as a child, with a script in place of the
// program or of Xvfb. A program that ends at its start in one run of three
// fails that test, started once; a server that fails once is started anew
// and the test passes, saying it needed a restart.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// A shell script that counts its runs in the file räknare and, on the runs
// whose number modulo 3 is 1 (the first, the fourth, ...), ends at once with
// a word on standard error; on the others it runs the real program.
void SkrivSkript(const QString& skript, const QString& räknare, const QString& program) {
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\n"
                           "n=$(cat '%1' 2>/dev/null || echo 0)\n"
                           "n=$((n + 1))\n"
                           "echo $n > '%1'\n"
                           "if [ $((n % 3)) -eq 1 ]; then echo 'planterat fel vid start' >&2; exit 1; fi\n"
                           "exec %2 \"$@\"\n")
                .arg(räknare, program)
                .toUtf8());
    f.close();
    ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
}

int Körningar(const QString& räknare) {
    QFile f(räknare);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().trimmed().toInt();
}

struct Barn {
    int kod = -1;
    std::string utskrift;
};

// One X-server test of this program, run as a child with the variable set.
Barn KörBarn(const QString& variabel, const QString& värde) {
    QProcess p;
    QProcessEnvironment m = QProcessEnvironment::systemEnvironment();
    m.insert(variabel, värde);
    p.setProcessEnvironment(m);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
            {QStringLiteral("--gtest_filter=XRam.StartmenynHelPå1920x1080")});
    if (!p.waitForFinished(400000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll().toStdString()};
}

TEST(XStart, ProgramSomSlutarVidStartFällerTestetUtanOmstart) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString skript = d.filePath(QStringLiteral("zok")), räknare = d.filePath(QStringLiteral("n"));
    SkrivSkript(skript, räknare, QStringLiteral("'" ZOK_PROGRAMFIL "'"));
    const Barn b = KörBarn(QStringLiteral("ZOK_XTEST_PROGRAMFIL"), skript);
    EXPECT_NE(b.kod, 0) << b.utskrift;
    EXPECT_EQ(Körningar(räknare), 1) << "programmet startades mer än en gång:\n" << b.utskrift;
    // The failure says how the program ended and what it wrote.
    EXPECT_NE(b.utskrift.find("programmet slutade (1)"), std::string::npos) << b.utskrift;
    EXPECT_NE(b.utskrift.find("planterat fel vid start"), std::string::npos) << b.utskrift;
    EXPECT_NE(b.utskrift.find("X-sessionen: 0 omstarter"), std::string::npos) << b.utskrift;
}

TEST(XStart, ServerSomInteStartarFörstaGångenStartasOmOchTestetGår) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString skript = d.filePath(QStringLiteral("Xvfb")), räknare = d.filePath(QStringLiteral("n"));
    SkrivSkript(skript, räknare, QStringLiteral("Xvfb"));
    const Barn b = KörBarn(QStringLiteral("ZOK_XTEST_XVFB"), skript);
    EXPECT_EQ(b.kod, 0) << b.utskrift;
    EXPECT_EQ(Körningar(räknare), 2) << b.utskrift;
    EXPECT_NE(b.utskrift.find("X-sessionen startas om: X-servern"), std::string::npos) << b.utskrift;
    EXPECT_NE(b.utskrift.find("X-sessionen: 1 omstart ("), std::string::npos) << b.utskrift;
    EXPECT_NE(b.utskrift.find("X-sessionsstarter i körningen: 2, omstarter: 1"), std::string::npos) << b.utskrift;
}

}  // namespace
