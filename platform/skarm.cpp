/*
 * Answers how large the screen is, how much of it a window may fill, and which drives can be
 * listed, from a system source or from one installed in its place. The window sizes are worked out
 * afresh on each call from Skärm() and the shared frame margins, so a newly installed source or
 * frame takes effect at the next call. Sizes are reckoned in screen dots and handed out in twips.
 * The installed sources and the frame are plain globals without a lock, so callers must keep
 * changes and reads from overlapping between threads.
 */
#include "platform/skarm.h"

#include <QCoreApplication>
#include <QRect>
#include <QDir>
#include <QSet>
#include <QSize>
#include <QStorageInfo>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace zok {

Skärmkälla::~Skärmkälla() = default;
Enhetskälla::~Enhetskälla() = default;

namespace {

// Asks for the class by name through the meta-object, which needs no Gui header here.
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
    // The slash is added before the prefix test so that /dev/shm is left out but a volume at
    // /devel is kept.
    for (const QString& bort : {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                QStringLiteral("/snap"), QStringLiteral("/var/snap")})
        if (rot == bort || rot.startsWith(bort + QLatin1Char('/'))) return false;
    return true;
}

Enhet Hemkatalog() { return {QStringLiteral("Hem"), QDir::homePath()}; }

bool Innehåller(const QString& mapp, const QString& sökväg) {
    // The root needs its own case: adding a slash to it would give "//", which ordinary paths do
    // not start with.
    if (mapp == QLatin1String("/")) return sökväg.startsWith(QLatin1Char('/'));
    return sökväg == mapp || sökväg.startsWith(mapp + QLatin1Char('/'));
}

// The work area of a screen, the whole screen when it has none of its own.
QRectF Arbetsyta(const Skärmmått& m) {
    return m.arbetsyta.isEmpty() ? QRectF(0, 0, m.breddTwips, m.höjdTwips) : m.arbetsyta;
}

// Borrowed pointers, where null selects the system source; an installed source must outlive its
// use here.
Skärmkälla* g_skärm = nullptr;
QMargins g_ram;
Enhetskälla* g_enheter = nullptr;

}  // namespace

Skärmmått SystemSkärm::Mått() const {
    QSize punkter(1920, 1080);
    QRect yta;
    if (GuiFinns()) {
        const QObject* skärm = QCoreApplication::instance()->property("primaryScreen").value<QObject*>();
        if (skärm) {
            const QSize s = skärm->property("size").toSize();
            if (s.isValid() && !s.isEmpty()) punkter = s;
            // The available area in the screen's own coordinates.
            const QRect hela = skärm->property("geometry").toRect();
            const QRect fri = skärm->property("availableGeometry").toRect();
            // Moves the area from desktop to screen coordinates: a screen at (1920, 0) with its
            // free area at (1920, 30) gives (0, 30).
            if (fri.isValid() && !fri.isEmpty()) yta = fri.translated(-hela.topLeft());
        }
    }
    const double t = kSkärmTwipsPerPunkt;
    return {punkter.width() * t, punkter.height() * t,
            yta.isEmpty() ? QRectF() : QRectF(yta.x() * t, yta.y() * t, yta.width() * t, yta.height() * t)};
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
    // The longest matching path wins, so with /media/a and /media/a/b both listed, a directory
    // below /media/a/b gets the latter.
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

QMargins Fönsterram() { return g_ram; }

void SättFönsterram(const QMargins& ram) { g_ram = ram; }

QSizeF StörstaFönsteryta() {
    const Skärmmått m = Skärm().Mått();
    const QRectF yta = Arbetsyta(m);
    const double t = kSkärmTwipsPerPunkt;
    const double bredd = yta.width() / t - g_ram.left() - g_ram.right();
    const double höjd = yta.height() / t - g_ram.top() - g_ram.bottom();
    // A frame larger than the work area would give a negative size; one dot is the least returned.
    return {std::max(1.0, bredd) * t, std::max(1.0, höjd) * t};
}

QSizeF Fönsterrum() {
    const Skärmmått m = Skärm().Mått();
    // Returned unchanged, since the scale below divides by both sizes.
    if (m.breddTwips <= 0 || m.höjdTwips <= 0) return {m.breddTwips, m.höjdTwips};
    const QSizeF rum = StörstaFönsteryta();
    const double skala = std::min(rum.width() / m.breddTwips, rum.height() / m.höjdTwips);
    if (skala >= 1) return {m.breddTwips, m.höjdTwips};
    // Whole dots, so that the window the room gives is no larger on the screen.
    const double t = kSkärmTwipsPerPunkt;
    // With 1920 x 1080 dots and room for 1920 x 1010, the scale is 1010/1080 and the result 1795 x
    // 1010 dots. The small addition keeps a product that rounding left just under 1010 from being
    // floored to 1009.
    return {std::max(1.0, std::floor(m.breddTwips / t * skala + 1e-6)) * t,
            std::max(1.0, std::floor(m.höjdTwips / t * skala + 1e-6)) * t};
}

}  // namespace zok
