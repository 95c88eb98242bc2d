#pragma once
// A table with fixed index bounds Från..Till (both included). Indexing
// outside them throws IndexFel instead of reading or writing past the end.

#include "core/fel.h"

#include <array>
#include <cstddef>

namespace zok {

template <class T, long Från, long Till>
class Fält {
    static_assert(Till >= Från);

public:
    static constexpr long Lägsta = Från;
    static constexpr long Högsta = Till;

    T& operator[](long i) { return m_data[Plats(i)]; }
    const T& operator[](long i) const { return m_data[Plats(i)]; }
    T& operator()(long i) { return m_data[Plats(i)]; }
    const T& operator()(long i) const { return m_data[Plats(i)]; }

    void Fyll(const T& v) { m_data.fill(v); }
    static constexpr std::size_t Antal() { return static_cast<std::size_t>(Till - Från + 1); }
    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    static std::size_t Plats(long i) {
        if (i < Från || i > Till) throw IndexFel();
        return static_cast<std::size_t>(i - Från);
    }
    std::array<T, static_cast<std::size_t>(Till - Från + 1)> m_data{};
};

}  // namespace zok
