#include "report/output/PdfPageStream.h"

#include "report/PageRenderer.h"
#include "report/output/PdfJoiner.h"
#include "report/render/RenderCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tlp::report {

namespace {

// A part closes at this many pages or drawn items: large enough that the
// fonts and resources each part carries cost little, small enough to keep
// every core busy on a few thousand labels.
constexpr int kPartPages = 128;
constexpr int kPartItems = 1536;
// Symbols a part keeps: labels mostly carry codes of their own, and a code
// that repeats from label to label stays found; keeping every label's
// symbols would cost each drawing thread megabytes.
constexpr int kPartSymbols = 64;

QDateTime fixedCreationDate(const PdfExportOptions& options)
{
    if (options.creationDate.isValid())
        return options.creationDate;
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed().toLongLong(&ok);
    return ok && seconds >= 0 ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
}

struct Part
{
    QList<PreparedPage> pages;
    int pageCount = 0;
    QByteArray pdf;       // empty when drawing failed
    QStringList notes;
    bool done = false;
};

// Draws the pages into a PDF document in memory. Each part has its own cache:
// symbols of labels differ from label to label, and a part encodes its own.
void drawPart(Part& part, const PdfExportOptions& options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setResolution(1200);
        writer.setCreator(options.creator);
        if (!options.title.isEmpty())
            writer.setTitle(options.title);
        writer.setPageLayout(pageLayoutFor(part.pages.first()));
        QPainter painter;
        if (!painter.begin(&writer))
            return;
        render::RenderCache cache;
        cache.setSymbolCapacity(kPartSymbols);
        RenderOptions ro;
        ro.cache = &cache;
        ro.printing = options.printing;
        ro.device = options.device;
        for (int i = 0; i < part.pages.size(); ++i) {
            const PreparedPage& page = part.pages.at(i);
            if (i > 0) {
                writer.setPageLayout(pageLayoutFor(page));
                writer.newPage();
            }
            setupPainterForPage(painter, writer.resolution(), writer.resolution());
            if (options.printing)
                drawPageForPrinter(painter, page, ro, options.calibration);
            else
                renderPage(painter, page, ro);
        }
        part.notes = cache.notes();
        if (!painter.end())
            return;
    }
    part.pdf = buffer.data();
}

} // namespace

struct PdfPageStream::Private
{
    Private(const QString& fileName, const PdfExportOptions& options)
        : fileName(fileName), options(options), joiner(fileName, fixedCreationDate(options))
    {
    }

    void startWorkers();
    void work();
    // Hands the gathered pages to the workers as a part, or draws them on
    // this thread (here).
    void submit(bool here = false);
    // Joins the finished parts that are next in order; with wait, waits until
    // no more than maxPending parts are drawn or waiting.
    void joinFinished(size_t maxPending);
    void stopWorkers();

    QString fileName;
    PdfExportOptions options;
    PdfJoiner joiner;
    QString error;
    bool failed = false;
    bool finished = false;
    QStringList notes;

    QList<PreparedPage> gathering;   // the part being gathered
    int gatheringItems = 0;

    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable partDone;
    std::deque<std::shared_ptr<Part>> queue;        // parts no worker has taken
    std::map<int, std::shared_ptr<Part>> pending;   // submitted, not yet joined
    int nextPart = 0;
    int nextToJoin = 0;
    int pagesWritten = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
    size_t maxPending = 2;
};

void PdfPageStream::Private::startWorkers()
{
    if (!workers.empty())
        return;
    const int threads = int(qBound(1u, std::thread::hardware_concurrency(), 8u));
    maxPending = size_t(threads) * 2;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([this] { work(); });
}

void PdfPageStream::Private::work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping)
            return;
        std::shared_ptr<Part> part = queue.front();
        queue.pop_front();
        lock.unlock();
        drawPart(*part, options);
        part->pages.clear();
        lock.lock();
        part->done = true;
        partDone.notify_all();
    }
}

void PdfPageStream::Private::submit(bool here)
{
    if (gathering.isEmpty())
        return;
    auto part = std::make_shared<Part>();
    part->pages = std::move(gathering);
    part->pageCount = int(part->pages.size());
    gathering = {};
    gatheringItems = 0;
    if (here) {
        drawPart(*part, options);
        part->pages.clear();
        part->done = true;
        std::lock_guard<std::mutex> lock(mutex);
        pending.emplace(nextPart++, part);
        return;
    }
    startWorkers();
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(part);
        pending.emplace(nextPart++, part);
    }
    workAvailable.notify_one();
}

void PdfPageStream::Private::joinFinished(size_t maxWaiting)
{
    for (;;) {
        std::shared_ptr<Part> part;
        {
            std::unique_lock<std::mutex> lock(mutex);
            auto ready = [this] {
                auto it = pending.find(nextToJoin);
                return it != pending.end() && it->second->done;
            };
            if (pending.size() > maxWaiting)
                partDone.wait(lock, ready);
            if (!ready())
                return;
            auto it = pending.find(nextToJoin);
            part = it->second;
            pending.erase(it);
            ++nextToJoin;
        }
        if (failed)
            continue;
        if (part->pdf.isEmpty()) {
            failed = true;
            error = QCoreApplication::translate("tlp::report::Output",
                                                "Die Datei %1 kann nicht geschrieben werden.")
                        .arg(fileName);
            continue;
        }
        if (!joiner.append(part->pdf, &error)) {
            failed = true;
            continue;
        }
        for (const QString& n : part->notes)
            if (!notes.contains(n))
                notes.append(n);
        if (options.onPageWritten)
            for (int i = 0; i < part->pageCount; ++i)
                options.onPageWritten(pagesWritten++);
    }
}

void PdfPageStream::Private::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    workAvailable.notify_all();
    for (std::thread& t : workers)
        t.join();
    workers.clear();
}

PdfPageStream::PdfPageStream(const QString& fileName, const PdfExportOptions& options)
    : d(std::make_unique<Private>(fileName, options))
{
}

PdfPageStream::~PdfPageStream()
{
    d->stopWorkers();
    if (!d->finished)
        d->joiner.discard();
}

bool PdfPageStream::addPage(PreparedPage&& page)
{
    if (d->failed)
        return false;
    d->gatheringItems += int(page.items.size());
    d->gathering.append(std::move(page));
    if (d->gathering.size() >= kPartPages || d->gatheringItems >= kPartItems) {
        d->submit();
        d->joinFinished(d->maxPending);
    }
    return !d->failed;
}

bool PdfPageStream::finish(QString* error)
{
    // A file of one part (a label or a few pages) is drawn right here: no
    // threads to start, no fonts to load a second time.
    d->submit(d->nextPart == 0);
    d->joinFinished(0);
    d->stopWorkers();
    bool ok = !d->failed;
    if (ok)
        ok = d->joiner.finish(&d->error);
    if (d->options.notes)
        d->options.notes->append(d->notes);
    if (!ok) {
        d->joiner.discard();
        if (error)
            *error = d->error;
        return false;
    }
    d->finished = true;
    return true;
}

} // namespace tlp::report
