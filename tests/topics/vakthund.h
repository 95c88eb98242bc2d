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

class Vakthund {
public:
    Vakthund(std::string vad, std::chrono::seconds gräns)
        : m_vad(std::move(vad)), m_tråd([this, gräns] { Vakta(gräns); }) {}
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
