#pragma once
// The screen size and the drives the teacher can save on. The defaults are
// the real ones while a QGuiApplication exists: the primary screen, and the
// home folder followed by the mounted volumes. Without one (command-line
// tools, tests) the screen is a fixed 1920 x 1080 dots and the only drive
// is the home folder. Tests install their own sources.

#include "core/yta.h"

#include <QString>

#include <vector>

namespace zok {

struct Skärmmått {
    double breddTwips = 0;
    double höjdTwips = 0;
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

// The primary screen of the running QGuiApplication (read through its
// properties, so this layer needs no Gui), or 1920 x 1080 without one.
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

}  // namespace zok
