#pragma once
// The screen size and the drives the teacher can save on. The defaults are
// the real ones while a QGuiApplication exists: the primary screen, and the
// home folder followed by the mounted volumes. Without one (command-line
// tools, tests) the screen is a fixed 1920 x 1080 dots and the only drive
// is the home folder. Tests install their own sources.

#include "core/yta.h"

#include <QMargins>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace zok {

struct Skärmmått {
    double breddTwips = 0;
    double höjdTwips = 0;
    // The part of the screen windows may take (the screen less the panels
    // and docks of the desktop), in twips from the screen's top left
    // corner; an empty one is the whole screen.
    QRectF arbetsyta = {};
};

class Skärmkälla {
public:
    virtual ~Skärmkälla();
    virtual Skärmmått Mått() const = 0;
};

struct Enhet {
    QString namn;
    QString sökväg;
    friend bool operator==(const Enhet&, const Enhet&) = default;
};

class Enhetskälla {
public:
    virtual ~Enhetskälla();
    virtual std::vector<Enhet> Enheter() const = 0;
    // The path of the drive holding the current directory (the home folder
    // when only the root file system does).
    virtual QString AktuellEnhet() const = 0;
};

// The sizes of screen and paper dots (kSkärmTwipsPerPunkt,
// kPapperTwipsPerPunkt) belong to the drawing surface, core/yta.h.

// The primary screen of the running QGuiApplication and its available
// area (read through its properties, so this layer needs no Gui), or
// 1920 x 1080 without one.
class SystemSkärm final : public Skärmkälla {
public:
    Skärmmått Mått() const override;
};

// The home folder first, then the mounted volumes that hold real files
// (pseudo, memory and snap file systems are left out). Without a
// QGuiApplication only the home folder.
class SystemEnheter final : public Enhetskälla {
public:
    std::vector<Enhet> Enheter() const override;
    QString AktuellEnhet() const override;
};

// The installed sources, or the system ones. Setting returns the source
// installed before (nullptr for the system one); nullptr goes back to the
// system source. The caller keeps ownership.
Skärmkälla& Skärm();
Skärmkälla* SättSkärm(Skärmkälla* källa);
Enhetskälla& Enheter();
Enhetskälla* SättEnheter(Enhetskälla* källa);

// The frame the window manager puts round a window (title bar and
// borders), in screen dots, as last seen on a shown window; none until one
// has been seen (and never on a platform without a window manager).
QMargins Fönsterram();
void SättFönsterram(const QMargins& ram);

// The inner area, in twips, of a window as large as the screen: the
// screen's size scaled down, its proportions kept, until the window with
// the frame fits the work area; whole screen dots, never larger than the
// screen.
QSizeF Fönsterrum();
// The largest inner area, in twips, any window may have: the work area
// less the frame.
QSizeF StörstaFönsteryta();

}  // namespace zok
