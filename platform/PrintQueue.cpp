/*
 * Talks to the CUPS spooler when built with it: it reports a queue's state and device properties
 * and hands over jobs either as a PDF file or as raw bytes streamed into a created job. Without
 * CUPS every function gives a fixed answer: queues count as reachable, device properties stay
 * default, and print jobs fail with "no print spooler". lastPrintJobRefusal() reads the status of
 * the last CUPS call on this thread, so it means something only right after a job was sent.
 */
#include "platform/PrintQueue.h"

#ifdef TLP_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace tlp {

#ifdef TLP_HAVE_CUPS

PrintQueueState printQueueState(const QString& queue)
{
    PrintQueueState st;
    const QByteArray name = queue.toLocal8Bit();
    // A null destination means CUPS does not know the queue or could not be reached; the result
    // then carries only CUPS's last error text.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) {
        st.message = QString::fromUtf8(cupsLastErrorString());
        return st;
    }
    st.reachable = true;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* message = cupsGetOption("printer-state-message", dest->num_options, dest->options);
    // CUPS gives printer-state as the IPP number in text, where "5" is stopped; a missing
    // printer-is-accepting-jobs option counts as accepting.
    st.stopped = state && qstrcmp(state, "5") == 0;
    st.accepting = !accepting || qstricmp(accepting, "false") != 0;
    if (message)
        st.message = QString::fromUtf8(message).trimmed();
    // Freed only after the option texts were copied into QStrings, since they point into the
    // destination.
    cupsFreeDests(1, dest);
    return st;
}

QString lastPrintJobRefusal()
{
    const ipp_status_t status = cupsLastError();
    // Statuses up to IPP_STATUS_OK_EVENTS_COMPLETE are the successful ones, so success gives an
    // empty text.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    const QString text = QString::fromUtf8(cupsLastErrorString()).trimmed();
    return text.isEmpty() ? QString::fromLatin1(ippErrorString(status)) : text;
}

PrintQueueDevice printQueueDevice(const QString& queue)
{
    PrintQueueDevice device;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-resolution-default", "color-supported"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return device;
    if (ipp_attribute_t* res = ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        ipp_res_t units = IPP_RES_PER_INCH;
        int y = 0;
        const int x = ippGetResolution(res, 0, &y, &units);
        // Only the horizontal resolution is used; dots per centimetre become dots per inch, so 118
        // gives qRound(299.72) = 300.
        device.dpi = units == IPP_RES_PER_CM ? qRound(x * 2.54) : x;
    }
    // A property the printer does not report leaves the device's default in place.
    if (ipp_attribute_t* color = ippFindAttribute(response, "color-supported", IPP_TAG_BOOLEAN))
        device.color = ippGetBoolean(color, 0) != 0;
    // cupsDoRequest frees the request itself, so only the response is deleted here.
    ippDelete(response);
    return device;
}

bool spoolerTakesPdf()
{
    return true;
}

bool sendPdfPrintJob(const QString& queue, const QString& title, const QString& pdfFile,
                     const QList<QPair<QByteArray, QByteArray>>& options, QString* error)
{
    // The entries borrow the caller's byte arrays without copying; these stay valid until
    // cupsPrintFile2 returns.
    QList<cups_option_t> list;
    list.reserve(options.size());
    for (const auto& [name, value] : options)
        list.append(cups_option_t{const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), pdfFile.toLocal8Bit().constData(),
                                   title.toLocal8Bit().constData(), int(list.size()), list.isEmpty() ? nullptr : list.data());
    // A job number alone is not taken as success; the last status must also be a successful one.
    if (job > 0 && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return true;
    if (error) {
        *error = lastPrintJobRefusal();
        if (error->isEmpty())
            *error = QString::fromUtf8(cupsLastErrorString()).trimmed();
    }
    return false;
}

bool sendRawPrintJob(const QString& queue, const QString& title, const QByteArray& data, QString* error)
{
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    auto fail = [&] {
        if (error)
            *error = QString::fromUtf8(cupsLastErrorString()).trimmed();
        return false;
    };
    // The steps run in order: create the job, start one raw document marked as the last, write the
    // bytes, finish; any failing step ends the call with CUPS's last error text.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    if (job <= 0)
        return fail();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE)
        return fail();
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), size_t(data.size())) != HTTP_STATUS_CONTINUE) {
        // After a failed write the started document is still finished before the call fails.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        return fail();
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK)
        return fail();
    return true;
}

#else

bool spoolerTakesPdf()
{
    return false;
}

bool sendPdfPrintJob(const QString&, const QString&, const QString&, const QList<QPair<QByteArray, QByteArray>>&,
                     QString* error)
{
    if (error)
        *error = QStringLiteral("no print spooler");
    return false;
}

PrintQueueDevice printQueueDevice(const QString&)
{
    return {};
}

bool sendRawPrintJob(const QString&, const QString&, const QByteArray&, QString* error)
{
    if (error)
        *error = QStringLiteral("no print spooler");
    return false;
}

// Without a spooler every queue counts as reachable; the other fields keep their defaults.
PrintQueueState printQueueState(const QString&)
{
    PrintQueueState st;
    st.reachable = true;
    return st;
}

QString lastPrintJobRefusal()
{
    return {};
}

#endif

} // namespace tlp
