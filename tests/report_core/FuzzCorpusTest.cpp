// The fuzz entry over a corpus of mutated samples: cut, flipped, spliced
// and duplicated bytes. Any crash, hang or refusal without the file name
// fails the test.
#include "fuzz/TemplateReaderFuzz.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

TEST(ReportCoreFuzz, MutatedSamplesNeverCrash)
{
    const QDir dir(QStringLiteral(TLP_SHARED_DIR "/fr3/samples"));
    QList<QByteArray> seeds;
    for (const QString& f : dir.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (file.size() < 64 * 1024 && file.open(QIODevice::ReadOnly))
            seeds.append(file.readAll());
    }
    ASSERT_FALSE(seeds.isEmpty());
    QRandomGenerator rng(20240501);  // fixed: the same corpus every run
    const char* tokens[] = {"<", ">", "/>", "\"", "&#", "&#60;", "]", "[", "<TfrxMasterData RowCount=\"5\">",
                            "PropData=\"0A\"", "\xff\xfe", "&lol;", "<!DOCTYPE x>"};
    for (int round = 0; round < 600; ++round) {
        QByteArray b = seeds[rng.bounded(int(seeds.size()))];
        const int edits = 1 + rng.bounded(4);
        for (int e = 0; e < edits && !b.isEmpty(); ++e) {
            const int pos = rng.bounded(int(b.size()));
            switch (rng.bounded(5)) {
            case 0: b.truncate(pos); break;
            case 1: b[pos] = char(rng.bounded(256)); break;
            case 2: b.insert(pos, tokens[rng.bounded(int(std::size(tokens)))]); break;
            case 3: b.remove(pos, rng.bounded(64)); break;
            default: b.insert(pos, b.mid(rng.bounded(int(b.size())), 200)); break;
            }
        }
        tlp::report::fuzzTemplateReader(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
    }
}
