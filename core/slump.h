#pragma once
// The one pseudo-random generator of the program. Everything that draws a
// random value goes through Rnd(), which asks the current source for the
// next value in [0, 1). The start menu seeds the standard source from the
// clock; tests seed it or replace it with a scripted source.

#include "core/fel.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace zok {

class Slumpkälla {
public:
    virtual ~Slumpkälla() = default;
    // The next value, uniform in [0, 1), with 24 bits of resolution or more.
    virtual double Nästa() = 0;
};

// The standard source: 24-bit values (exact single-precision numbers).
class Standardslump : public Slumpkälla {
public:
    explicit Standardslump(std::uint64_t frö = 1) : m_motor(frö) {}
    double Nästa() override;
    void Frö(std::uint64_t frö) { m_motor.seed(frö); }
    // Seeds from the clock, or from ZOK_TEST_KLOCKFRO when that holds a
    // whole number (a test run repeated with one moment's draws).
    void FröFrånKlockan();

private:
    std::mt19937_64 m_motor;
};

// A source for tests: hands out the values it is given, in order, and
// throws SlumpSlut when a draw is asked for after the last one.
class SlumpSlut : public ZokFel {
public:
    SlumpSlut() : ZokFel(QStringLiteral("Inga fler slumptal i skriptet")) {}
};

class SkriptadSlump : public Slumpkälla {
public:
    SkriptadSlump() = default;
    SkriptadSlump(std::initializer_list<double> värden) : m_värden(värden) {}
    void Lägg(double u) { m_värden.push_back(u); }
    double Nästa() override;
    std::size_t Kvar() const { return m_värden.size(); }
    std::size_t Dragna() const { return m_dragna; }

private:
    std::deque<double> m_värden;
    std::size_t m_dragna = 0;
};

// The current source (the standard one unless replaced).
Slumpkälla& Slump();
// Replaces the current source; nullptr restores the standard one.
void SättSlump(Slumpkälla* källa);
Standardslump& StandardSlump();

// The next random value in [0, 1).
inline double Rnd() { return Slump().Nästa(); }
// Seeds the standard source from the clock (Randomize).
void Randomize();

// Replaces the source for the lifetime of the object (tests).
class MedSlump {
public:
    explicit MedSlump(Slumpkälla& k) : m_förra(&Slump()) { SättSlump(&k); }
    ~MedSlump() { SättSlump(m_förra); }
    MedSlump(const MedSlump&) = delete;
    MedSlump& operator=(const MedSlump&) = delete;

private:
    Slumpkälla* m_förra;
};

}  // namespace zok
