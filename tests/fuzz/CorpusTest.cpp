// Every seed of every fuzz entry, as CI runs them in every build: the
// inputs that once crashed, hung or broke a property stay here as the
// regression tests of those faults.
#include "fuzz/Targets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class FuzzCorpus : public ::testing::TestWithParam<tlp::fuzz::Target>
{
};

TEST_P(FuzzCorpus, EverySeedRuns)
{
    const tlp::fuzz::Target target = GetParam();
    const QDir dir(QStringLiteral(TLP_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(target.name));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no seeds in " << dir.path().toStdString();
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        target.run(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(tlp::fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
