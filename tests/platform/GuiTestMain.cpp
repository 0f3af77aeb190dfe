// A QApplication for the tests of this program (offscreen in the test run).
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class ApplicationEnvironment : public testing::Environment
{
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "platform_gui_test";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        QApplication::setApplicationDisplayName("TALOMIR Label-Print");
    }
    void TearDown() override { delete m_app; }

  private:
    QApplication* m_app = nullptr;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
