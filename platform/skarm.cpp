#include "platform/skarm.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSize>
#include <QStorageInfo>
#include <QVariant>

namespace zok {

Skärmkälla::~Skärmkälla() = default;
Enhetskälla::~Enhetskälla() = default;

namespace {

bool GuiFinns() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->inherits("QGuiApplication");
}

bool VerkligtFilsystem(const QStorageInfo& v) {
    static const QSet<QByteArray> kPseudo = {
        "tmpfs",   "devtmpfs",  "ramfs",      "proc",     "sysfs",      "overlay",  "squashfs",
        "cgroup",  "cgroup2",   "devpts",     "securityfs", "debugfs",  "tracefs",  "pstore",
        "bpf",     "autofs",    "mqueue",     "hugetlbfs", "fusectl",   "configfs", "efivarfs",
        "binfmt_misc", "nsfs",  "rpc_pipefs", "fuse.snapfuse", "fuse.portal", "fuse.gvfsd-fuse",
    };
    if (!v.isValid() || !v.isReady()) return false;
    if (kPseudo.contains(v.fileSystemType())) return false;
    const QString rot = v.rootPath();
    for (const QString& bort : {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                QStringLiteral("/snap"), QStringLiteral("/var/snap")})
        if (rot == bort || rot.startsWith(bort + QLatin1Char('/'))) return false;
    return true;
}

Enhet Hemkatalog() { return {QStringLiteral("Hem"), QDir::homePath()}; }

bool Innehåller(const QString& mapp, const QString& sökväg) {
    if (mapp == QLatin1String("/")) return sökväg.startsWith(QLatin1Char('/'));
    return sökväg == mapp || sökväg.startsWith(mapp + QLatin1Char('/'));
}

Skärmkälla* g_skärm = nullptr;
Enhetskälla* g_enheter = nullptr;

}  // namespace

Skärmmått SystemSkärm::Mått() const {
    QSize punkter(1920, 1080);
    if (GuiFinns()) {
        const QObject* skärm = QCoreApplication::instance()->property("primaryScreen").value<QObject*>();
        if (skärm) {
            const QSize s = skärm->property("size").toSize();
            if (s.isValid() && !s.isEmpty()) punkter = s;
        }
    }
    return {punkter.width() * kSkärmTwipsPerPunkt, punkter.height() * kSkärmTwipsPerPunkt};
}

std::vector<Enhet> SystemEnheter::Enheter() const {
    std::vector<Enhet> enheter{Hemkatalog()};
    if (!GuiFinns()) return enheter;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!VerkligtFilsystem(v)) continue;
        const QString namn = v.displayName().isEmpty() ? v.rootPath() : v.displayName();
        enheter.push_back({namn, v.rootPath()});
    }
    return enheter;
}

QString SystemEnheter::AktuellEnhet() const {
    // The listed drive that holds the current directory most closely; the
    // root file system is no working drive of its own (a run started from a
    // system folder works in the home folder).
    const QString här = QDir::currentPath();
    QString bäst;
    for (const Enhet& e : Enheter())
        if (e.sökväg != QLatin1String("/") && Innehåller(e.sökväg, här) && e.sökväg.size() > bäst.size())
            bäst = e.sökväg;
    return bäst.isEmpty() ? QDir::homePath() : bäst;
}

Skärmkälla& Skärm() {
    static SystemSkärm system;
    return g_skärm ? *g_skärm : system;
}

Skärmkälla* SättSkärm(Skärmkälla* källa) {
    Skärmkälla* förra = g_skärm;
    g_skärm = källa;
    return förra;
}

Enhetskälla& Enheter() {
    static SystemEnheter system;
    return g_enheter ? *g_enheter : system;
}

Enhetskälla* SättEnheter(Enhetskälla* källa) {
    Enhetskälla* förra = g_enheter;
    g_enheter = källa;
    return förra;
}

}  // namespace zok
