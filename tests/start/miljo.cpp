// The window tests need the program's application object; it lives for the
// whole test program, as in a run.
#include "platform/fonster.h"
#include "platform/zokprogram.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class StartMiljö : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char namn[] = "start_tests";
        static char* argv[] = {namn, nullptr};
        m_app = std::make_unique<zok::ZokProgram>(argc, argv);
        m_app->setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        zok::LaddaUrAllaFönster();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
    }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const kMiljö = ::testing::AddGlobalTestEnvironment(new StartMiljö);

}  // namespace
