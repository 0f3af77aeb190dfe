#pragma once
// The hourglass while database or file work runs: shown by the constructor,
// restored by the destructor, so every way out of a scope (return, exception)
// restores it. Guards nest. Without a QGuiApplication nothing happens.

namespace tlp {

class WaitCursor
{
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    bool m_active = false;
};

} // namespace tlp
