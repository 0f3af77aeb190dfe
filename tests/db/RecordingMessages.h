#pragma once
// The recording message service, installed for the lifetime of the object.

#include "platform/RecordingMessageService.h"
#include "platform/System.h"

namespace tlp::test {

class RecordingMessages : public RecordingMessageService
{
public:
    RecordingMessages() : m_system(m_services) { setMessageService(this); }
    ~RecordingMessages() override { setMessageService(nullptr); }

    int beeps() const { return m_services.beeps; }

private:
    TestSystemServices m_services;
    SystemServicesGuard m_system;
};

} // namespace tlp::test
