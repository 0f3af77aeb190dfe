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
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) {
        st.message = QString::fromUtf8(cupsLastErrorString());
        return st;
    }
    st.reachable = true;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* message = cupsGetOption("printer-state-message", dest->num_options, dest->options);
    st.stopped = state && qstrcmp(state, "5") == 0;
    st.accepting = !accepting || qstricmp(accepting, "false") != 0;
    if (message)
        st.message = QString::fromUtf8(message).trimmed();
    cupsFreeDests(1, dest);
    return st;
}

QString lastPrintJobRefusal()
{
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    const QString text = QString::fromUtf8(cupsLastErrorString()).trimmed();
    return text.isEmpty() ? QString::fromLatin1(ippErrorString(status)) : text;
}

#else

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
