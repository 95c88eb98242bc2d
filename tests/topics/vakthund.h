#pragma once
// Ends the test program when one step runs longer than its limit, so an
// endless loop in a generator fails the run instead of hanging it.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace zok::test {

// Code built with AddressSanitizer runs several times slower (and more so on
// a machine busy with the rest of the suite): a step there gets five times
// its limit, which still ends an endless loop.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kVakthundFaktor = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kVakthundFaktor = 5;
#else
inline constexpr int kVakthundFaktor = 1;
#endif
#else
inline constexpr int kVakthundFaktor = 1;
#endif

class Vakthund {
public:
    Vakthund(std::string vad, std::chrono::seconds gräns)
        : m_vad(std::move(vad)), m_tråd([this, gräns] { Vakta(gräns * kVakthundFaktor); }) {}
    ~Vakthund() {
        {
            std::lock_guard lås(m_mutex);
            m_klar = true;
        }
        m_cv.notify_all();
        m_tråd.join();
    }
    Vakthund(const Vakthund&) = delete;
    Vakthund& operator=(const Vakthund&) = delete;

private:
    void Vakta(std::chrono::seconds gräns) {
        std::unique_lock lås(m_mutex);
        if (!m_cv.wait_for(lås, gräns, [this] { return m_klar; })) {
            std::fprintf(stderr, "\nVAKTHUND: %s blev inte klar inom %lld s\n", m_vad.c_str(),
                         static_cast<long long>(gräns.count()));
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    std::string m_vad;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_klar = false;
    std::thread m_tråd;
};

}  // namespace zok::test
