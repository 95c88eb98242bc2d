// The PDF pages and the writer window need an application object (fonts,
// painting, widgets).
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class QtMiljö : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char namn[] = "sidskrivare_tests";
        static char* argv[] = {namn, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const kMiljö = ::testing::AddGlobalTestEnvironment(new QtMiljö);

}  // namespace
